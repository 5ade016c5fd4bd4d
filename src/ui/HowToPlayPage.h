#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/ui/InputHints.h"

namespace engine {
class ArmatureFactory;
class Button;
class KeyboardNavigation;
class Label;
class Sprite;
class TouchListener;
}  // namespace engine

// "How to play", in pictures: where to touch to throw the captain, the parrot to touch for a
// weapon, the attack button (or its key) that strikes, and the rum bottles that fill the rum bar.
// Opened over the pause menu or the settings, it dims what is below, takes every touch, and
// while it is open the navigation below hears no keys; Esc and its button close it.
class HowToPlayPage : public engine::Node {
public:
    static HowToPlayPage* createHowToPlayPage();
    bool initHowToPlayPage();

    // Opens over parent (a scene or an overlay of one), centred on the frame; below (may be
    // null) is the navigation to put aside meanwhile.
    void open(engine::Node* parent, engine::KeyboardNavigation* below, int z);
    void close();
    bool isOpen() const { return getParent() != nullptr; }
    // Names the strike's key or button again when the player switches device.
    void update(float dt) override;
    std::function<void()> onClosed;

    engine::Label* title = nullptr;
    engine::Label* throwText = nullptr;
    engine::Label* parrotText = nullptr;
    engine::Label* strikeText = nullptr;
    engine::Label* rumText = nullptr;
    engine::Button* doneButton = nullptr;
    engine::KeyboardNavigation* getNavigation() const { return navigation_; }

    HowToPlayPage();
    ~HowToPlayPage() override;

private:
    // One of the four pictures with its caption, in a quarter of the panel.
    engine::Node* addCell(float fx, float fy, const std::string& caption, engine::Label*& text);
    void writeStrikeText();

    engine::Sprite* dim_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::KeyboardNavigation* navigation_ = nullptr;
    engine::KeyboardNavigation* below_ = nullptr;
    engine::InputHintWatch strikeKeyWatch_;
    engine::RefPtr<engine::TouchListener> blocker_;
    std::unique_ptr<engine::ArmatureFactory> parrots_;
};
