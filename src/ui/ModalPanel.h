#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace engine {
class Button;
class KeyboardNavigation;
class Sprite;
class TouchListener;
}  // namespace engine

// A panel shown over a menu scene or an overlay of one: it dims the whole screen, takes every
// touch that its own buttons do not, and while it is open the keyboard navigation below is put
// aside for its own. Esc (and its own close button) close it. Each time it opens the focus
// starts on the same button, with its ring shown. Subclasses build their rows on the backdrop.
class ModalPanel : public engine::Node {
public:
    // Opens the panel over parent: a scene, at the centre it was laid out for, or a node of the
    // running scene (an overlay), at the centre of the scene's frame. The navigation below (may
    // be null) hears no keys until the panel closes.
    void open(engine::Node* parent, engine::KeyboardNavigation* below, int z);
    void close();
    bool isOpen() const { return getParent() != nullptr; }
    // Called once the panel has left the scene.
    std::function<void()> onClosed;

    engine::Sprite* getBackdrop() const { return backdrop_; }
    engine::KeyboardNavigation* getNavigation() const { return navigation_; }

protected:
    // The button the focus starts on whenever the panel opens (the main button when unset).
    void setOpeningFocus(engine::Button* button) { openingFocus_ = button; }
    // Centred on the running scene's frame also when opened over a scene.
    void setCentredOnFrame() { centredOnFrame_ = true; }
    // The dim layer, the backdrop picture and the panel's navigation.
    bool initModalPanel(const std::string& backdropPicture);
    // A button with a title in the game's font, in the store's wooden sign style.
    engine::Button* makeTextButton(const std::string& title, std::function<void()> action);

private:
    engine::Sprite* dim_ = nullptr;
    engine::Sprite* backdrop_ = nullptr;
    engine::KeyboardNavigation* navigation_ = nullptr;
    engine::KeyboardNavigation* below_ = nullptr;
    engine::Button* openingFocus_ = nullptr;
    bool centredOnFrame_ = false;
    engine::RefPtr<engine::TouchListener> blocker_;
};
