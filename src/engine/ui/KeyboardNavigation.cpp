/*
 * Moves a focus ring through a list of buttons by key and presses them for the player. Keys arrive
 * in handleKey(), which first settles the focus on something pressable and then acts; update()
 * repairs the focus between keys when buttons appear, hide or are disabled. The focused button is
 * remembered even while it cannot be pressed, so code that needs a usable one asks
 * getFocusedButton(). The raw button pointers stay valid because registered buttons are also held
 * by reference until clearButtons().
 */
#include "engine/ui/KeyboardNavigation.h"

#include <algorithm>

#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/KeyboardListener.h"
#include "engine/ui/Button.h"

namespace engine {

KeyboardNavigation* KeyboardNavigation::create() {
    return createWith<KeyboardNavigation>([](KeyboardNavigation* n) { return n->init(); });
}

bool KeyboardNavigation::init() {
    if (!Node::init()) return false;
    listener_ = KeyboardListener::create();
    if (!listener_) return false;
    listener_->onKeyPressed = [this](Key key) { return handleKey(key); };
    scheduleUpdate();
    return true;
}

void KeyboardNavigation::onEnter() {
    Node::onEnter();
    // Guards against a second registration when the node enters a scene again.
    if (listener_ && listener_->getNode() != this) {
        KeyboardDispatcher::instance().addListener(listener_.get(), this);
    }
    settleFocus();
}

void KeyboardNavigation::update(float) {
    if (!enabled_) return;
    Button* focused = getFocusedButton();
    if (focused && focused->isFocused()) return;
    // With no focus at all, only a pressable main button draws it here, so a focus cleared by
    // focus(nullptr) returns to the main button at the next update. Without one, nothing is
    // focused until a key, enabling or entering settles it.
    if (!focused && !focused_) {
        if (!main_ || !main_->canTakeFocus()) return;
    }
    settleFocus();
}

void KeyboardNavigation::addButton(Button* button) {
    if (!button || std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end()) return;
    buttons_.push_back(button);
    kept_.emplace_back(button);
}

// The focus is cleared first, while the references in kept_ still hold the button whose ring is
// removed.
void KeyboardNavigation::clearButtons() {
    focus(nullptr);
    buttons_.clear();
    kept_.clear();
    main_ = previous_ = next_ = nullptr;
}

void KeyboardNavigation::setMainButton(Button* button) {
    addButton(button);
    main_ = button;
    if (!getFocusedButton()) focus(button);
}

void KeyboardNavigation::setPageButtons(Button* previous, Button* next) {
    previous_ = previous;
    next_ = next;
    if (previous) kept_.emplace_back(previous);
    if (next) kept_.emplace_back(next);
}

void KeyboardNavigation::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (listener_) listener_->setEnabled(enabled);
    // A disabled navigation shows no ring: the keys belong to someone else meanwhile.
    if (focused_) focused_->setFocused(enabled);
    if (enabled) settleFocus();
}

Button* KeyboardNavigation::getFocusedButton() const {
    return focused_ && focused_->canTakeFocus() ? focused_ : nullptr;
}

void KeyboardNavigation::focus(Button* button) {
    if (focused_ == button) {
        if (focused_) focused_->setFocused(enabled_);
        return;
    }
    if (focused_) focused_->setFocused(false);
    focused_ = button;
    if (focused_) focused_->setFocused(enabled_);
}

void KeyboardNavigation::moveFocus(int step) {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) return;
    auto at = std::find(buttons_.begin(), buttons_.end(), getFocusedButton());
    // With no usable focus the walk starts just outside the list: of four buttons, step 1 goes
    // from -1 to 0 and step -1 from 4 to 3.
    int index =
        at == buttons_.end() ? (step > 0 ? -1 : count) : static_cast<int>(at - buttons_.begin());
    for (int tried = 0; tried < count; ++tried) {
        // The added count keeps the remainder from going negative: from 0 with step -1 and four
        // buttons, (-1 + 4) % 4 is 3. The last try comes back to the starting button.
        index = ((index + step) % count + count) % count;
        if (buttons_[index]->canTakeFocus()) {
            focus(buttons_[index]);
            return;
        }
    }
}

void KeyboardNavigation::settleFocus() {
    if (getFocusedButton()) {
        focus(focused_);  // shows the ring again after the navigation was disabled
        return;
    }
    if (main_ && main_->canTakeFocus()) {
        focus(main_);
        return;
    }
    for (Button* button : buttons_) {
        if (button->canTakeFocus()) {
            focus(button);
            return;
        }
    }
    // Nothing can be pressed now: the focus stays where it was and shows again when it can.
    if (focused_) focused_->setFocused(false);
}

bool KeyboardNavigation::pressFocusedOrMain() {
    Button* target = getFocusedButton();
    if (!target && main_ && main_->canTakeFocus()) target = main_;
    if (!target) return false;
    target->press();
    return true;
}

bool KeyboardNavigation::handleKey(Key key) {
    if (!enabled_) return false;
    // Done before the key acts, so the first Tab on a screen without focus settles on the main
    // button and then moves one further.
    settleFocus();
    switch (key) {
        case Key::Enter:
        case Key::Space:
            return pressFocusedOrMain();
        case Key::Tab:
        case Key::Down:
            moveFocus(1);
            return true;
        case Key::BackTab:
        case Key::Up:
            moveFocus(-1);
            return true;
        case Key::Left:
            // The page button's callback may have hidden or disabled the focused button, so the
            // focus is settled again. The key counts as used even with no page button.
            if (previous_ && previous_->press()) settleFocus();
            return true;
        case Key::Right:
            if (next_ && next_->press()) settleFocus();
            return true;
        case Key::Escape:
        case Key::Backspace:
            if (!back_) return false;
            back_();
            return true;
        default:
            return false;
    }
}

}  // namespace engine
