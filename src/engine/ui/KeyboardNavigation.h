#pragma once

#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/input/Key.h"

namespace engine {

class Button;
class KeyboardListener;

// The keyboard's way through a screen of buttons. A scene (or a panel) adds one and declares
// its buttons, alone or in rows: Tab and Shift+Tab move the focus among those that can be pressed
// now, Up and Down from row to row, Enter and Space press the focused one (the main button when
// none is focused), Left and Right change the focused row's value when it has one, else press
// the page buttons, else move along the row, and Esc or Backspace run the back action. The keys
// of each of these come from InputHints. The focused button draws a ring. Keys go through the
// keyboard dispatcher like any other listener's, and the navigation hears them only while it is
// shown, running and enabled; a panel on top of a scene disables the scene's navigation while it is
// open. Mouse and touch are not affected.
class KeyboardNavigation : public Node {
public:
    static KeyboardNavigation* create();
    bool init() override;

    // The buttons in the order Tab walks them (a button added twice keeps its first place); a
    // button added alone is a row of its own.
    void addButton(Button* button);
    // Buttons side by side: Up and Down come to the one nearest the column they left. With
    // adjust, Left and Right on the row call it with -1 and 1 (a volume) instead of moving.
    void addRow(const std::vector<Button*>& buttons, std::function<void(int)> adjust = {});
    void clearButtons();
    const std::vector<Button*>& getButtons() const { return buttons_; }
    // The button of the screen's main action: it takes the focus first, and Enter or Space
    // press it when no other button is focused. Added to the buttons when it is not there yet.
    void setMainButton(Button* button);
    Button* getMainButton() const { return main_; }
    // Left and Right press these (either may be null).
    void setPageButtons(Button* previous, Button* next);
    // What Esc and Backspace do; without one they are left to listeners below.
    void setBackAction(std::function<void()> action) { back_ = std::move(action); }
    // For whoever goes through the screen without reading it (a demo player, a test): the
    // buttons worth pressing now to get on, best first. The screen answers from its state each
    // time it is asked; an empty answer means that nothing is to be pressed now (something is
    // on its way). A screen that declares none has its main button as the way on.
    void setSuggestedButtons(std::function<std::vector<Button*>()> suggest) {
        suggest_ = std::move(suggest);
    }
    // The screen's answer, or the main button alone (nothing without one) when it gave no way
    // to ask.
    std::vector<Button*> getSuggestedButtons() const;
    bool hasSuggestedButtons() const { return static_cast<bool>(suggest_); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The focused button, if it can still be pressed, else null.
    Button* getFocusedButton() const;
    // Moves the focus (null clears it).
    void focus(Button* button);
    // The next (step 1) or previous (step -1) button that can be pressed, wrapping around.
    void moveFocus(int step);
    // The row under (step 1) or above (step -1) the focused one that has a button that can be
    // pressed, wrapping around.
    void moveRow(int step);

    // What a key press does; true when it was used.
    bool handleKey(Key key);

    // Each time it comes into a scene or is shown again, the focus starts on the main button
    // (the first when there is none).
    void onEnter() override;
    // Keeps the ring on a button that can be pressed: a button that shows only later (a Next
    // that appears when loading ends) gets it as soon as it shows.
    void update(float dt) override;

    KeyboardNavigation() = default;

private:
    bool pressFocusedOrMain();
    void focusFirst();
    bool changeValueOrPage(int step);
    int indexOf(const Button* button) const;
    // The button of the row nearest to column, that can be pressed, or null.
    Button* inRow(int row, int column) const;
    int columnOf(int index) const;
    // Puts the focus on the main button (or the first that can be pressed) when the focused one
    // went away (hidden, disabled).
    void settleFocus();

    std::vector<Button*> buttons_;                  // not owned: they belong to the scene graph
    std::vector<int> rowOf_;                        // beside buttons_
    std::vector<std::function<void(int)>> adjust_;  // one a row
    std::vector<RefPtr<Button>> kept_;
    Button* main_ = nullptr;
    Button* previous_ = nullptr;
    Button* next_ = nullptr;
    Button* focused_ = nullptr;
    std::function<void()> back_;
    std::function<std::vector<Button*>()> suggest_;
    bool enabled_ = true;
    bool shown_ = false;
    RefPtr<KeyboardListener> listener_;
};

}  // namespace engine
