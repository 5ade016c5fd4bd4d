#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace engine {
class Button;
class KeyboardNavigation;
class Sprite;
class TouchListener;
}  // namespace engine

// A panel shown over a menu scene: it dims the whole screen, takes every touch that its own
// buttons do not, and while it is open the scene's keyboard navigation is put aside for its
// own. Esc (and its own close button) close it. Each time it opens the focus starts on the same
// button, with its ring shown. Subclasses build their rows on the backdrop.
class ModalPanel : public engine::Node {
public:
    // Opens the panel over the running scene at its centre; the navigation of the scene below
    // (may be null) hears no keys until the panel closes.
    void open(engine::Node* scene, engine::KeyboardNavigation* below, int z);
    void close();
    bool isOpen() const { return getParent() != nullptr; }
    // Called once the panel has left the scene.
    std::function<void()> onClosed;

    engine::Sprite* getBackdrop() const { return backdrop_; }
    engine::KeyboardNavigation* getNavigation() const { return navigation_; }

protected:
    // The button the focus starts on whenever the panel opens (the main button when unset).
    void setOpeningFocus(engine::Button* button) { openingFocus_ = button; }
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
    engine::RefPtr<engine::TouchListener> blocker_;
};
