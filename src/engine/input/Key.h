#pragma once

namespace engine {

// The keys the game reacts to; the platform layer maps everything else to Other.
enum class Key {
    Space,
    Escape,
    Enter,
    Backspace,  // also the Android back button
    Tab,
    BackTab,  // Shift+Tab
    Left,
    Right,
    Up,
    Down,
    P,
    M,
    R,
    Other,
};

}  // namespace engine
