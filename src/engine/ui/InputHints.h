#pragma once

#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace engine {

// What a player's input does, in one place: the menus' keyboard navigation reads its keys here,
// and a hint on screen names the keys of an action from here ("Space" beside the attack button),
// so that a changed binding or another device (a gamepad) changes both at once.
enum class InputAction {
    Press,     // the focused (or main) button
    Next,      // the next button in reading order
    Previous,  // the previous one
    RowDown,   // the row under the focused one
    RowUp,     // the row above
    Increase,  // the focused row's value up, or the next page
    Decrease,  // the focused row's value down, or the previous page
    Back,      // leave the panel or screen
    Strike,    // in a run: the weapon's attack
    Pause,     // in a run: pause or resume
    None,
};

class InputHints {
public:
    // The action a key stands for in the menus (Space and Enter press, the arrows move...).
    static InputAction menuActionFor(Key key);
    // The action a key stands for during a run (Space strikes, Esc and P pause).
    static InputAction playActionFor(Key key);
    // The keys of an action, the first being the one a hint shows.
    static std::vector<Key> keysFor(InputAction action);
    // A key's name as printed on the keyboard ("Space", "Esc"); the same in every language.
    static std::string keyName(Key key);
    // The name of the action's first key, or "" when no key does it; while the player plays with
    // a game controller, the name of its button for the action instead ("X", "Start").
    static std::string hintFor(InputAction action);
    // The controller's button name for an action ("A"), or "" when none does it.
    static std::string padHintFor(InputAction action);
    // Changes whenever hintFor would name another device's keys or buttons than before.
    static unsigned revision();
};

// Tells a hint on screen when its text is due again: made with the text, it answers true once
// after each switch between the keyboard and a controller (a comparison, cheap every frame).
class InputHintWatch {
public:
    InputHintWatch() : seen_(InputHints::revision()) {}
    bool changed() {
        const unsigned now = InputHints::revision();
        if (now == seen_) return false;
        seen_ = now;
        return true;
    }

private:
    unsigned seen_;
};

}  // namespace engine
