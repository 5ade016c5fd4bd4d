#include "ui/ModalPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "ui/GameFont.h"
#include "ui/ShellKit.h"

using namespace engine;

namespace {
constexpr const char* kDim = "images/UI/PauseMenu/colorLayer.png";
constexpr const char* kTextButton = "images/Store/buyButton.png";
}  // namespace

bool ModalPanel::initModalPanel(const std::string& backdropPicture) {
    if (!init()) return false;
    const Size visible = Stage::instance().getVisibleSize();
    dim_ = shell_kit::makeSprite(kDim);
    addChild(dim_, -1);

    backdrop_ = shell_kit::makeSprite(backdropPicture);
    // Never taller than the screen, with a little room above and below.
    const float height = backdrop_->getContentSize().height;
    if (height > 0.0f) backdrop_->setScale(std::min(1.0f, 0.94f * visible.height / height));
    addChild(backdrop_);

    navigation_ = KeyboardNavigation::create();
    if (!navigation_) return false;
    navigation_->setBackAction([this] { close(); });
    addChild(navigation_);

    blocker_ = TouchListener::create();
    if (!blocker_) return false;
    // The panel's buttons are above this node and hear their touches first; the rest stops here.
    blocker_->onTouchBegan = [](const Touch&) { return true; };
    return true;
}

Button* ModalPanel::makeTextButton(const std::string& title, std::function<void()> action) {
    Button* button = shell_kit::makeButton(kTextButton);
    shell_kit::onPressAndRelease(button, std::move(action));
    button->setTitleFontName(kGameFont);
    button->setTitleFontSize(64.0f);
    button->setTitleText(title);
    return button;
}

void ModalPanel::open(Node* parent, KeyboardNavigation* below, int z) {
    if (!parent || isOpen()) return;
    // Over a scene: centred where the scene was laid out, and the dimming covers the whole
    // window, also the bars beside a scene laid out before the window changed shape. Over an
    // overlay (or when asked): centred on the running scene's frame, which the dimming covers.
    auto* scene = dynamic_cast<Scene*>(parent);
    const bool overScene = scene != nullptr && !centredOnFrame_;
    if (!scene) scene = Stage::instance().getRunningScene();
    const Size laidOut = parent->getContentSize();
    const Rect frame =
        scene ? scene->getFrameRect() : Rect{{0.0f, 0.0f}, Stage::instance().getVisibleSize()};
    const Vec2 frameMiddle = frame.origin + Vec2{frame.size.width, frame.size.height} * 0.5f;
    if (overScene) {
        setPosition(0.5f * laidOut.width, 0.5f * laidOut.height);
    } else {
        setPosition(parent->convertToNodeSpace(scene ? scene->convertToWorldSpace(frameMiddle)
                                                     : frameMiddle));
    }
    // A panel scaled as a whole keeps its dimming the size of the frame.
    const float scale = getScale() > 0.0f ? getScale() : 1.0f;
    const Size dimSize = dim_->getContentSize();
    if (dimSize.width > 0 && dimSize.height > 0) {
        dim_->setScaleX(frame.size.width / dimSize.width / scale);
        dim_->setScaleY(frame.size.height / dimSize.height / scale);
        if (overScene) dim_->setPosition((frameMiddle - getPosition()) * (1.0f / scale));
    }
    below_ = below;
    if (below_) below_->setEnabled(false);
    parent->addChild(this, z);
    // Whatever was focused when it last closed, it opens on the same button: Enter right after
    // opening always means the same thing.
    navigation_->focus(openingFocus_ ? openingFocus_ : navigation_->getMainButton());
    TouchDispatcher::instance().addListener(blocker_.get(), this);
}

void ModalPanel::close() {
    if (!isOpen()) return;
    RefPtr<ModalPanel> keep(this);
    TouchDispatcher::instance().removeListener(blocker_.get());
    removeFromParent();
    if (below_) below_->setEnabled(true);
    below_ = nullptr;
    if (onClosed) onClosed();
}
