#include "engine/ui/Button.h"

#include <algorithm>
#include <vector>

#include "engine/input/ListenerOrder.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// The engine has no font of its own: until the program names one, titles use the system's
// fallback font (and the font cache says so).
std::string& defaultTitleFont() {
    static std::string font;
    return font;
}
constexpr Color3B kGreyed{150, 150, 150};
// The focus ring: a gold line on a dark one, so that it shows on light and dark pictures.
constexpr Color4F kRingGold{1.0f, 0.84f, 0.3f, 1.0f};
constexpr Color4F kRingShadow{0.1f, 0.05f, 0.0f, 0.7f};
constexpr float kRingMargin = 12.0f;  // with half the shadow's line: kFocusRingReach
constexpr float kRingCorner = 28.0f;
}  // namespace

// Buttons copy this font when they are initialised, so a change reaches later buttons and leaves
// existing ones as they are.
void Button::setDefaultTitleFont(const std::string& fontPath) {
    defaultTitleFont() = fontPath;
}

Button* Button::create(const std::string& normalPicture, const std::string& pressedPicture,
                       const std::string& disabledPicture) {
    return createWith<Button>([&](Button* b) {
        return b->initWithPictures(normalPicture, pressedPicture, disabledPicture);
    });
}

bool Button::initWithPictures(const std::string& normalPicture, const std::string& pressedPicture,
                              const std::string& disabledPicture) {
    if (!init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    titleFont_ = defaultTitleFont();
    picture_ = Sprite::create(normalPicture);
    if (!picture_) return false;
    addChild(picture_, 0);
    if (!loadPictures(normalPicture, pressedPicture, disabledPicture)) return false;
    listener_ = TouchListener::create();
    if (!listener_) return false;
    // Returning true claims the touch, and the moved, ended and cancelled callbacks below then
    // follow it. A touch that starts outside, or on a disabled button, is refused and emits
    // nothing.
    listener_->onTouchBegan = [this](const Touch& touch) {
        if (!enabled_ || !hitTest(touch.getLocation())) return false;
        setHighlighted(true);
        emit(ButtonEvent::Began);
        return true;
    };
    // Sliding off the button drops the pressed look and sliding back restores it; the touch stays
    // claimed either way.
    listener_->onTouchMoved = [this](const Touch& touch) {
        setHighlighted(enabled_ && hitTest(touch.getLocation()));
        emit(ButtonEvent::Moved);
    };
    listener_->onTouchEnded = [this](const Touch& touch) {
        // Decided before any callback runs. A button disabled while the finger is down therefore
        // gives Cancelled, even when the finger lifts on it.
        bool acts = enabled_ && hitTest(touch.getLocation());
        setHighlighted(false);
        emit(acts ? ButtonEvent::Ended : ButtonEvent::Cancelled);
    };
    listener_->onTouchCancelled = [this](const Touch&) {
        setHighlighted(false);
        emit(ButtonEvent::Cancelled);
    };
    listen();
    return true;
}

bool Button::loadPictures(const std::string& normalPicture, const std::string& pressedPicture,
                          const std::string& disabledPicture) {
    // Tested before any member changes, so that a failed load leaves the old pictures in use.
    if (!TextureCache::instance().addImage(normalPicture)) return false;
    normalPicture_ = normalPicture;
    // A missing pressed or disabled picture is reported by the cache; the button then shows
    // the normal picture grown or greyed instead.
    auto usable = [](const std::string& path) {
        return !path.empty() && TextureCache::instance().addImage(path) ? path : std::string();
    };
    // An empty path stands for "no picture of its own" from here on; refreshLook() tests for it to
    // choose growing or greying.
    pressedPicture_ = usable(pressedPicture);
    disabledPicture_ = usable(disabledPicture);
    Texture* normal = TextureCache::instance().addImage(normalPicture_);
    setContentSize(normal->getSize());
    picture_->setPosition(normal->getSize().width * 0.5f, normal->getSize().height * 0.5f);
    if (focused_) drawFocusRing();
    if (title_) title_->setPosition(picture_->getPosition());
    refreshLook();
    return true;
}

// Called both at initialisation and on entering a scene; the node check keeps the listener from
// being registered twice.
void Button::listen() {
    if (listener_ && listener_->getNode() != this) {
        TouchDispatcher::instance().addListener(listener_.get(), this);
    }
}

void Button::onEnter() {
    // Removing a button with cleanup drops its listener; a button added again listens again.
    listen();
    Node::onEnter();
}

void Button::setFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    // Losing the focus only hides the ring. The node stays a child and is drawn again at the next
    // focus, since the size may have changed meanwhile.
    if (!focused_) {
        if (focusRing_) focusRing_->setVisible(false);
        return;
    }
    if (!focusRing_) {
        focusRing_ = DrawNode::create();
        if (!focusRing_) return;
        addChild(focusRing_, 2);
    }
    drawFocusRing();
    focusRing_->setVisible(true);
}

void Button::drawFocusRing() {
    if (!focusRing_) return;
    const Size size = getContentSize();
    const float m = kRingMargin;
    // The radius may not exceed half the ring's shorter side, or the corners would overlap. A 20
    // by 20 button has a ring 44 high, so r is 10 + 12 = 22; a 100 by 60 one allows 42 and gets
    // the full 28.
    const float r = std::min(kRingCorner, 0.5f * std::min(size.width, size.height) + m);
    const float left = -m, bottom = -m, right = size.width + m, top = size.height + m;
    // A rounded rectangle: four sides and four quarter curves.
    std::vector<Vec2> points;
    auto corner = [&](Vec2 from, Vec2 control, Vec2 to) {
        // Each corner is a quadratic Bézier curve sampled at seven points. The four give 28
        // points, and repeating the first closes the line; the straight sides are simply the gaps
        // between corners.
        constexpr int kSteps = 6;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            const float u = 1.0f - t;
            points.push_back(from * (u * u) + control * (2.0f * u * t) + to * (t * t));
        }
    };
    corner({left, top - r}, {left, top}, {left + r, top});
    corner({right - r, top}, {right, top}, {right, top - r});
    corner({right, bottom + r}, {right, bottom}, {right - r, bottom});
    corner({left + r, bottom}, {left, bottom}, {left, bottom + r});
    points.push_back(points.front());
    focusRing_->clear();
    // The dark line goes first and is twice as wide, so 3.5 units of it show on either side of the
    // gold.
    focusRing_->setLineWidth(14.0f);
    focusRing_->drawPolyline(points, kRingShadow);
    focusRing_->setLineWidth(7.0f);
    focusRing_->drawPolyline(points, kRingGold);
}

bool Button::canTakeFocus() const {
    return enabled_ && isNodeListening(this);
}

// Emits directly, without passing through the highlight, so a key press shows no pressed look.
bool Button::press() {
    if (!canTakeFocus()) return false;
    emit(ButtonEvent::Began);
    emit(ButtonEvent::Ended);
    return true;
}

void Button::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Cleared here so that a button disabled under a finger does not look pressed when it is
    // enabled again.
    if (!enabled_) highlighted_ = false;
    refreshLook();
}

void Button::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    refreshLook();
}

// Disabled wins over highlighted. Scale and tint start from neutral on each call, so nothing of
// the previous state lingers: with the default zoom a pressed button without its own picture is
// drawn at 1.1 and returns to 1.0.
void Button::refreshLook() {
    if (!picture_) return;
    const std::string* path = &normalPicture_;
    float scale = 1.0f;
    Color3B tint = Color3B::white();
    if (!enabled_) {
        if (!disabledPicture_.empty()) {
            path = &disabledPicture_;
        } else {
            tint = kGreyed;
        }
    } else if (highlighted_) {
        if (!pressedPicture_.empty()) {
            path = &pressedPicture_;
        } else {
            scale = 1.0f + zoomScale_;
        }
    }
    if (Texture* texture = TextureCache::instance().addImage(*path)) picture_->setTexture(texture);
    picture_->setScale(scale);
    picture_->setColor(tint);
    if (title_) {
        title_->setScale(scale);
        title_->setColor(tint);
    }
}

void Button::emit(ButtonEvent event) {
    // The callbacks may remove the button or replace themselves: hold both for the call.
    RefPtr<Button> keep(this);
    TouchCallback touch = touchCallback_;
    if (touch) touch(this, event);
    if (event == ButtonEvent::Ended) {
        ClickCallback click = clickCallback_;
        if (click) click(this);
    }
}

bool Button::hitTest(Vec2 worldPoint) const {
    return getTouchBox().contains(convertToNodeSpace(worldPoint));
}

Rect Button::getTouchBox() const {
    const Size size = getContentSize();
    // Without a picture there is nothing to grow from: such a button takes no touch.
    if (size.width <= 0.0f || size.height <= 0.0f) return {0, 0, size.width, size.height};
    const AffineTransform world = nodeToWorldTransform();
    // Design units per unit of the button's own space, along each of its axes.
    const float unitsX = world.applyToVector({1.0f, 0.0f}).length();
    const float unitsY = world.applyToVector({0.0f, 1.0f}).length();
    // It grows to twice its size at most: a button shrunk to nothing (popping in, say) does
    // not catch taps around a point.
    auto pad = [](float units, float extent) {
        if (units <= 0.0f) return 0.0f;
        return std::clamp(kMinimumTouchExtent / units - extent, 0.0f, extent);
    };
    const float padX = pad(unitsX, size.width);
    const float padY = pad(unitsY, size.height);
    return {-0.5f * padX, -0.5f * padY, size.width + padX, size.height + padY};
}

void Button::setZoomScale(float scale) {
    zoomScale_ = scale;
    refreshLook();
}

// The label is made on demand from the stored font, size and colour, which is why the title
// setters work before there is any text.
Label* Button::ensureTitle() {
    if (title_) return title_;
    title_ = Label::create("", titleFont_, titleSize_);
    if (!title_) return nullptr;
    title_->setAlignment(TextAlignment::Center);
    title_->setTextColor(titleColor_);
    title_->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    addChild(title_, 1);
    refreshLook();
    return title_;
}

void Button::setTitleText(const std::string& text) {
    if (!title_ && text.empty()) return;
    if (Label* label = ensureTitle()) label->setString(text);
}

std::string Button::getTitleText() const {
    return title_ ? title_->getString() : std::string();
}

void Button::setTitleFontName(const std::string& fontPath) {
    titleFont_ = fontPath;
    if (!title_) return;
    // A label's font is chosen when it is made: make the title again with the new one.
    std::string text = title_->getString();
    removeChild(title_);
    title_ = nullptr;
    // When the old text was empty this makes no label; the next text that is not empty creates it
    // with the new font.
    setTitleText(text);
}

void Button::setTitleFontSize(float size) {
    titleSize_ = size;
    if (title_) title_->setFontSize(size);
}

void Button::setTitleColor(Color4B color) {
    titleColor_ = color;
    if (title_) title_->setTextColor(color);
}

}  // namespace engine
