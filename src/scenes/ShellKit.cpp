/*
 * Makes sprites, buttons and labels with common defaults and ties actions to buttons. The action
 * moves into a listener held by the button, so whatever it captures must stay valid for as long as
 * the button can be touched.
 */
#include "scenes/ShellKit.h"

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

void onTap(Button* button, std::function<void()> action) {
    button->addTouchEventListener([action = std::move(action)](Button*, ButtonEvent event) {
        if (event == ButtonEvent::Ended) action();
    });
}

// Sets the scale to 0.9 and back to 1 outright, so it suits buttons whose resting scale is 1; one
// with another scale would lose it at the first press and should use onTap.
void onPressAndRelease(Button* button, std::function<void()> action) {
    button->addTouchEventListener([action = std::move(action)](Button* self, ButtonEvent event) {
        switch (event) {
            case ButtonEvent::Began:
                self->setScale(0.9f);
                break;
            case ButtonEvent::Ended:
                // Restored before the action runs, because the action may remove the button from
                // its scene.
                self->setScale(1.0f);
                action();
                break;
            case ButtonEvent::Cancelled:
                self->setScale(1.0f);
                break;
            case ButtonEvent::Moved:
                break;
        }
    });
}

}  // namespace shell_kit
