#pragma once

#include "ui/ModalPanel.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// "Leave the game?" with yes and no, over the island map: Esc on the map opens it with no
// focused, so Enter goes back to the map, as do Esc again and no; yes ends the game.
class QuitConfirmation : public ModalPanel {
public:
    static QuitConfirmation* createQuitConfirmation();
    bool initQuitConfirmation();

    engine::Label* question = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;

    QuitConfirmation() = default;
};
