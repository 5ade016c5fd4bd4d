/*
 * Makes sprites, buttons and labels for the menu screens and connects buttons to the actions they
 * run. The two picture builders try the path first and then fall back to an empty node, so callers
 * such as ModalPanel use the result without a null check. The touch helpers move the action into a
 * listener held by the button, so whatever the action captures must live as long as the button can
 * be pressed.
 */
#include "ui/ShellKit.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace shell_kit {

Sprite* makeSprite(const std::string& path) {
    if (Sprite* sprite = Sprite::create(path)) return sprite;
    return Sprite::create();
}

Button* makeButton(const std::string& path) {
    if (Button* button = Button::create(path, path, path)) return button;
    return createWith<Button>([](Button* button) { return button->init(); });
}

Label* makeLabel(const std::string& text, float size) {
    Label* label = Label::create(text, kGameFont, size);
    label->setAlignment(TextAlignment::Center);
    return label;
}

Rect shownPart(const Sprite* picture, Size screen) {
    // One scale serves both axes. A 1920 by 1080 picture centred in a 1080 by 1920 screen gives x
    // 0 to 1080 and y 420 to 1500.
    const Size size = picture->getContentSize() * picture->getScale();
    const Vec2 at = picture->getPosition();
    const float left = std::max(0.0f, at.x - 0.5f * size.width);
    const float right = std::min(screen.width, at.x + 0.5f * size.width);
    const float bottom = std::max(0.0f, at.y - 0.5f * size.height);
    const float top = std::min(screen.height, at.y + 0.5f * size.height);
    // A picture of no size, or one wholly off the screen, counts as covering the whole screen.
    if (right <= left || top <= bottom) return {0.0f, 0.0f, screen.width, screen.height};
    return {left, bottom, right - left, top - bottom};
}

void onTap(Button* button, std::function<void()> action) {
    button->addTouchEventListener([action = std::move(action)](Button*, ButtonEvent event) {
        if (event == ButtonEvent::Ended) action();
    });
}

void onPressAndRelease(Button* button, std::function<void()> action) {
    button->addTouchEventListener([action = std::move(action)](Button* self, ButtonEvent event) {
        switch (event) {
            case ButtonEvent::Began:
                self->setScale(0.9f);
                break;
            case ButtonEvent::Ended:
                // Full size comes back before the action, which may close the panel the button is
                // on.
                self->setScale(1.0f);
                action();
                break;
            // Without this case a press that is called off would leave the button at 0.9.
            case ButtonEvent::Cancelled:
                self->setScale(1.0f);
                break;
            case ButtonEvent::Moved:
                break;
        }
    });
}

}  // namespace shell_kit
