#include "engine/ui/KeyboardNavigation.h"

#include <algorithm>
#include <cstdlib>

#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/KeyboardListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputHints.h"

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
    if (listener_ && listener_->getNode() != this) {
        KeyboardDispatcher::instance().addListener(listener_.get(), this);
    }
    // A panel taken off its scene was cleaned up, which ends every node's step: it needs its
    // step again each time it comes back.
    scheduleUpdate();
    shown_ = isVisibleInTree();
    focusFirst();
}

void KeyboardNavigation::focusFirst() {
    // The buttons beside this node may come into the scene after it, so they are not asked
    // whether they can take the focus yet: the step moves it on if the first cannot.
    Button* first = main_ ? main_ : (buttons_.empty() ? nullptr : buttons_.front());
    if (first) focus(first);
}

void KeyboardNavigation::update(float) {
    // Each time the navigation is shown again (a pause menu) the focus starts on the main
    // button, whatever it was left on: Enter right after opening always means the same.
    const bool shown = isVisibleInTree();
    if (shown && !shown_) focusFirst();
    shown_ = shown;
    if (!enabled_) return;
    Button* focused = getFocusedButton();
    if (focused && focused->isFocused()) return;
    if (!focused && !focused_) {
        if (!main_ || !main_->canTakeFocus()) return;
    }
    settleFocus();
}

void KeyboardNavigation::addButton(Button* button) {
    addRow({button});
}

void KeyboardNavigation::addRow(const std::vector<Button*>& buttons,
                                std::function<void(int)> adjust) {
    const int row = static_cast<int>(adjust_.size());
    bool added = false;
    for (Button* button : buttons) {
        if (!button || indexOf(button) >= 0) continue;
        buttons_.push_back(button);
        rowOf_.push_back(row);
        kept_.emplace_back(button);
        added = true;
    }
    if (added) adjust_.push_back(std::move(adjust));
}

int KeyboardNavigation::indexOf(const Button* button) const {
    const auto at = std::find(buttons_.begin(), buttons_.end(), button);
    return at == buttons_.end() ? -1 : static_cast<int>(at - buttons_.begin());
}

int KeyboardNavigation::columnOf(int index) const {
    int column = 0;
    for (int i = index - 1; i >= 0 && rowOf_[i] == rowOf_[index]; --i) ++column;
    return column;
}

Button* KeyboardNavigation::inRow(int row, int column) const {
    Button* best = nullptr;
    int bestDistance = 0;
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        if (rowOf_[i] != row || !buttons_[i]->canTakeFocus()) continue;
        const int distance = std::abs(columnOf(i) - column);
        if (!best || distance < bestDistance) {
            best = buttons_[i];
            bestDistance = distance;
        }
    }
    return best;
}

void KeyboardNavigation::clearButtons() {
    focus(nullptr);
    buttons_.clear();
    rowOf_.clear();
    adjust_.clear();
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

std::vector<Button*> KeyboardNavigation::getSuggestedButtons() const {
    if (suggest_) return suggest_();
    if (main_) return {main_};
    return {};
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

void KeyboardNavigation::moveRow(int step) {
    const int index = indexOf(getFocusedButton());
    const int rows = static_cast<int>(adjust_.size());
    if (index < 0 || rows == 0) {
        moveFocus(step);
        return;
    }
    const int column = columnOf(index);
    int row = rowOf_[index];
    for (int tried = 0; tried < rows; ++tried) {
        row = ((row + step) % rows + rows) % rows;
        if (Button* target = inRow(row, column)) {
            focus(target);
            return;
        }
    }
}

void KeyboardNavigation::settleFocus() {
    if (getFocusedButton()) {
        focus(focused_);  // shows the ring again after the navigation was disabled
        return;
    }
    // A button that went away (the volume's minus at nought) hands the ring to its row's
    // neighbour, so that the keys go on where the player is.
    if (const int index = indexOf(focused_); index >= 0) {
        if (Button* neighbour = inRow(rowOf_[index], columnOf(index))) {
            focus(neighbour);
            return;
        }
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

bool KeyboardNavigation::changeValueOrPage(int step) {
    const int index = indexOf(getFocusedButton());
    if (index >= 0 && adjust_[rowOf_[index]]) {
        adjust_[rowOf_[index]](step);
        settleFocus();
        return true;
    }
    Button* page = step > 0 ? next_ : previous_;
    if (page) {
        if (page->press()) settleFocus();
        return true;
    }
    if (index >= 0) {
        if (Button* beside = inRow(rowOf_[index], columnOf(index) + step);
            beside && beside != buttons_[index]) {
            focus(beside);
        }
    }
    return true;
}

bool KeyboardNavigation::handleKey(Key key) {
    if (!enabled_) return false;
    settleFocus();
    switch (InputHints::menuActionFor(key)) {
        case InputAction::Press:
            return pressFocusedOrMain();
        case InputAction::Next:
            moveFocus(1);
            return true;
        case InputAction::Previous:
            moveFocus(-1);
            return true;
        case InputAction::RowDown:
            moveRow(1);
            return true;
        case InputAction::RowUp:
            moveRow(-1);
            return true;
        case InputAction::Increase:
            return changeValueOrPage(1);
        case InputAction::Decrease:
            return changeValueOrPage(-1);
        case InputAction::Back:
            if (!back_) return false;
            back_();
            return true;
        default:
            return false;
    }
}

}  // namespace engine
