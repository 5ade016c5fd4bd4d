#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/input/TouchListener.h"

namespace engine {

class DrawNode;
class Label;
class Sprite;

enum class ButtonEvent { Began, Moved, Ended, Cancelled };

// A push button: a picture for each state (normal, pressed, disabled) and an optional title.
// It acts (Ended) when a touch that began on it ends on it; a touch released elsewhere gives
// Cancelled. It claims every touch that begins on it, so nothing below it (the play field)
// hears that touch. A button that is disabled, invisible, below an invisible node, paused or not
// in the running scene takes no touch. Anchored at its centre; its size is the normal picture's.
class Button : public Node {
public:
    using TouchCallback = std::function<void(Button*, ButtonEvent)>;
    using ClickCallback = std::function<void(Button*)>;

    // Null when the normal picture is missing. Without a pressed picture the normal one grows a
    // little while pressed; without a disabled picture the normal one is greyed.
    static Button* create(const std::string& normalPicture, const std::string& pressedPicture = "",
                          const std::string& disabledPicture = "");
    bool initWithPictures(const std::string& normalPicture, const std::string& pressedPicture,
                          const std::string& disabledPicture);
    // Changes the pictures (a sound on/off toggle, say); false, and nothing changes, when the
    // normal picture is missing.
    bool loadPictures(const std::string& normalPicture, const std::string& pressedPicture = "",
                      const std::string& disabledPicture = "");
    bool loadTextures(const std::string& normalPicture, const std::string& pressedPicture = "",
                      const std::string& disabledPicture = "") {
        return loadPictures(normalPicture, pressedPicture, disabledPicture);
    }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Whether a touch is held on the button.
    bool isHighlighted() const { return highlighted_; }

    // --- keyboard
    // How far the focus ring reaches past the button's edges: a button by the screen's edge
    // keeps this much room, so that its ring is not cut.
    static constexpr float kFocusRingReach = 20.0f;
    // The button the keyboard acts on draws a ring around itself.
    void setFocused(bool focused);
    bool isFocused() const { return focused_; }
    // Whether a key could press it now: enabled, shown, running and not paused (as for a touch).
    bool canTakeFocus() const;
    // Acts as a tap on it would (Began, then Ended), when it could take a touch; returns
    // whether it acted.
    bool press();

    // The callback for every touch event (one callback; setting another replaces it), and the
    // one for a tap (Ended) alone.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // --- title, centred on the button
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& fontPath);
    const std::string& getTitleFontName() const { return titleFont_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleSize_; }
    void setTitleColor(Color4B color);
    Color4B getTitleColor() const { return titleColor_; }
    // Null until a title is set.
    Label* getTitleLabel() const { return title_; }
    static void setDefaultTitleFont(const std::string& fontPath);

    // How much the normal picture grows while pressed when there is no pressed picture.
    void setZoomScale(float scale);
    float getZoomScale() const { return zoomScale_; }

    // The least a touch area measures across, in design units: 48 CSS pixels (9 mm on a
    // 6-inch phone) on a phone's 915 x 412 view, where the view is 1920 units wide. A button
    // drawn smaller hears touches a little past its picture, on both sides alike.
    static constexpr float kMinimumTouchExtent = 101.0f;
    // Whether a point in world (design) space lies on the button's touch area.
    bool hitTest(Vec2 worldPoint) const;
    // The touch area in the button's own space: its picture's box, grown to
    // kMinimumTouchExtent on the screen where the picture is smaller (to twice the picture's
    // size at most).
    Rect getTouchBox() const;
    // The picture shown now.
    Sprite* getPictureSprite() const { return picture_; }
    TouchListener* getTouchListener() const { return listener_.get(); }

    void onEnter() override;

    Button() = default;

private:
    void listen();
    void setHighlighted(bool highlighted);
    void refreshLook();
    void emit(ButtonEvent event);
    Label* ensureTitle();
    void drawFocusRing();

    std::string normalPicture_;
    std::string pressedPicture_;
    std::string disabledPicture_;
    Sprite* picture_ = nullptr;  // child
    Label* title_ = nullptr;     // child
    std::string titleFont_;
    float titleSize_ = 36.0f;
    Color4B titleColor_{255, 255, 255, 255};
    bool enabled_ = true;
    bool highlighted_ = false;
    bool focused_ = false;
    DrawNode* focusRing_ = nullptr;  // child while focused
    float zoomScale_ = 0.1f;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    RefPtr<TouchListener> listener_;
};

}  // namespace engine
