/*
 * Translates between keys, actions and the text of on-screen hints, using two constant tables, one
 * for menus and one for a run. Input goes from key to action through a first-match search. Hints
 * go the other way, from action to keys to the first key's name, unless a controller is in use,
 * when a fixed switch picks a button label instead. Nothing is stored here: which device is in use
 * is asked of GamepadDispatcher on each call.
 */
#include "engine/ui/InputHints.h"

#include <algorithm>
#include <array>

#include "engine/input/GamepadDispatcher.h"

namespace engine {

namespace {

struct Binding {
    Key key;
    InputAction action;
};

// In the order a hint prefers them: an action's first key is the one it shows.
constexpr std::array kMenuBindings{
    Binding{Key::Enter, InputAction::Press},    Binding{Key::Space, InputAction::Press},
    Binding{Key::Tab, InputAction::Next},       Binding{Key::BackTab, InputAction::Previous},
    Binding{Key::Down, InputAction::RowDown},   Binding{Key::Up, InputAction::RowUp},
    Binding{Key::Right, InputAction::Increase}, Binding{Key::Left, InputAction::Decrease},
    Binding{Key::Escape, InputAction::Back},    Binding{Key::Backspace, InputAction::Back},
};

// Kept apart from the menu table because the same key can mean different things: Space is Press
// there and Strike here, Escape is Back there and Pause here. Escape stands before P, so the hint
// for Pause reads "Esc".
constexpr std::array kPlayBindings{
    Binding{Key::Space, InputAction::Strike},
    Binding{Key::Escape, InputAction::Pause},
    Binding{Key::P, InputAction::Pause},
};

// A template because the two tables differ in length and so in type. Only a key's first entry in a
// table counts; a key without one gives None.
template <typename Table>
InputAction lookUp(const Table& table, Key key) {
    const auto at = std::find_if(table.begin(), table.end(),
                                 [key](const Binding& binding) { return binding.key == key; });
    return at == table.end() ? InputAction::None : at->action;
}

}  // namespace

InputAction InputHints::menuActionFor(Key key) {
    return lookUp(kMenuBindings, key);
}

InputAction InputHints::playActionFor(Key key) {
    return lookUp(kPlayBindings, key);
}

// Keeps table order, since hintFor shows the front key: Press gives Enter, then Space. An action
// in neither table, such as None, gives an empty list.
std::vector<Key> InputHints::keysFor(InputAction action) {
    std::vector<Key> keys;
    for (const Binding& binding : kPlayBindings) {
        if (binding.action == action) keys.push_back(binding.key);
    }
    for (const Binding& binding : kMenuBindings) {
        if (binding.action == action) keys.push_back(binding.key);
    }
    return keys;
}

std::string InputHints::keyName(Key key) {
    switch (key) {
        case Key::Space:
            return "Space";
        case Key::Escape:
            return "Esc";
        case Key::Enter:
            return "Enter";
        case Key::Backspace:
            return "Backspace";
        case Key::Tab:
            return "Tab";
        case Key::BackTab:
            return "Shift+Tab";
        case Key::Left:
            return "\u2190";
        case Key::Right:
            return "\u2192";
        case Key::Up:
            return "\u2191";
        case Key::Down:
            return "\u2193";
        case Key::P:
            return "P";
        case Key::M:
            return "M";
        case Key::R:
            return "R";
        // There is no default case, so a compiler can warn when a new Key has no name here.
        case Key::Other:
            break;
    }
    return "";
}

std::string InputHints::padHintFor(InputAction action) {
    switch (action) {
        case InputAction::Press:
            return gamepadButtonLabel(GamepadButton::A);
        case InputAction::Next:
            return gamepadButtonLabel(GamepadButton::RightShoulder);
        case InputAction::Previous:
            return gamepadButtonLabel(GamepadButton::LeftShoulder);
        case InputAction::RowDown:
            return gamepadButtonLabel(GamepadButton::DpadDown);
        case InputAction::RowUp:
            return gamepadButtonLabel(GamepadButton::DpadUp);
        case InputAction::Increase:
            return gamepadButtonLabel(GamepadButton::DpadRight);
        case InputAction::Decrease:
            return gamepadButtonLabel(GamepadButton::DpadLeft);
        case InputAction::Back:
            return gamepadButtonLabel(GamepadButton::B);
        case InputAction::Strike:
            return gamepadButtonLabel(GamepadButton::X);
        case InputAction::Pause:
            return gamepadButtonLabel(GamepadButton::Start);
        case InputAction::None:
            break;
    }
    return "";
}

unsigned InputHints::revision() {
    return GamepadDispatcher::instance().inUseChanges();
}

// With a controller in use there is no fallback to a key name. The empty check must come before
// front(), which is undefined on an empty vector.
std::string InputHints::hintFor(InputAction action) {
    if (GamepadDispatcher::instance().isInUse()) return padHintFor(action);
    const std::vector<Key> keys = keysFor(action);
    return keys.empty() ? std::string() : keyName(keys.front());
}

}  // namespace engine
