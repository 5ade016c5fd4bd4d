#pragma once

namespace engine {
class Button;
class KeyboardNavigation;
class Node;
}  // namespace engine

namespace autoplay {

// How the built-in player gets through a menu screen without knowing which screen it is: it
// reads what the screen declared to its keyboard navigation (the topmost one that hears keys, a
// panel's while one is open). It presses the first of the suggested buttons that can be pressed
// (the main button when the screen suggests none), and waits while the screen suggests nothing or
// its main button does not show yet. A screen whose suggestions lead nowhere that can be pressed
// gets its rightmost button, and so does a screen without a navigation, after a while.
class MenuWalker {
public:
    // A screen that keeps suggesting (the store's pages and offers) is left through its main
    // button at this many taps.
    static constexpr int kTapLimit = 20;
    // How long the player looks at a screen that declares nothing before pressing something.
    static constexpr long long kUnknownSceneWait = 240;

    // The button to press on the scene now, null for none. sceneTicks: the ticks since the scene
    // came; taps: the buttons pressed on it since.
    static engine::Button* choose(engine::Node* scene, long long sceneTicks, int taps);

    // The navigation that hears the keys now: enabled, shown and running, the last drawn when
    // there are several; null when there is none.
    static engine::KeyboardNavigation* findActiveNavigation(engine::Node* root);
};

}  // namespace autoplay
