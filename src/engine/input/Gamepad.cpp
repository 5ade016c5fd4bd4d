/*
 * Maps each GamepadButton to its recorded name and its hint label through one table indexed by the
 * enum's value. A new button therefore needs its row at the same position in kNames.
 */
#include "engine/input/Gamepad.h"

#include <array>
#include <cstring>

namespace engine {

namespace {

struct ButtonNames {
    const char* name;
    const char* label;
};

// In the order of GamepadButton.
constexpr std::array<ButtonNames, static_cast<std::size_t>(GamepadButton::Count)> kNames{{
    {"a", "A"},
    {"b", "B"},
    {"x", "X"},
    {"y", "Y"},
    {"back", "Back"},
    {"start", "Start"},
    {"lb", "LB"},
    {"rb", "RB"},
    {"up", "D-pad \u2191"},
    {"down", "D-pad \u2193"},
    {"left", "D-pad \u2190"},
    {"right", "D-pad \u2192"},
    {"lt", "LT"},
    {"rt", "RT"},
}};

}  // namespace

const char* gamepadButtonName(GamepadButton button) {
    const auto index = static_cast<std::size_t>(button);
    // Count equals the table's size, so it gives an empty string.
    return index < kNames.size() ? kNames[index].name : "";
}

GamepadButton gamepadButtonNamed(const char* name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The comparison is case-sensitive: "a" finds A, while "A" matches nothing. name must not
        // be null.
        if (std::strcmp(kNames[i].name, name) == 0) return static_cast<GamepadButton>(i);
    }
    return GamepadButton::Count;
}

const char* gamepadButtonLabel(GamepadButton button) {
    const auto index = static_cast<std::size_t>(button);
    return index < kNames.size() ? kNames[index].label : "";
}

}  // namespace engine
