#pragma once

#include <memory>
#include <string>

#include "engine/ui/InputHints.h"
#include "ui/ModalPanel.h"

namespace engine {
class ArmatureFactory;
class Button;
class Label;
}  // namespace engine

// "How to play", in pictures: where to touch to throw the captain, the parrot to touch for a
// weapon, the attack button (or its key) that strikes, and the rum bottles that fill the rum bar.
// Opened over the pause menu or the settings (centred on the frame), it dims what is below,
// takes every touch, and while it is open the navigation below hears no keys; Esc and its button
// close it.
class HowToPlayPage : public ModalPanel {
public:
    static HowToPlayPage* createHowToPlayPage();
    bool initHowToPlayPage();

    // Names the strike's key or button again when the player switches device.
    void update(float dt) override;

    engine::Label* title = nullptr;
    engine::Label* throwText = nullptr;
    engine::Label* parrotText = nullptr;
    engine::Label* strikeText = nullptr;
    engine::Label* rumText = nullptr;
    engine::Button* doneButton = nullptr;

    HowToPlayPage();
    ~HowToPlayPage() override;

private:
    // One of the four pictures with its caption, in a quarter of the panel.
    engine::Node* addCell(float fx, float fy, const std::string& caption, engine::Label*& text);
    void writeStrikeText();

    engine::InputHintWatch strikeKeyWatch_;
    std::unique_ptr<engine::ArmatureFactory> parrots_;
};
