#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

// What a player can press: the buttons of a scene that are shown, enabled and would hear a
// touch now, and where their centres are on the screen.
namespace autoplay {

std::vector<engine::Button*> findPressableButtons(engine::Node* root);
// The pressable button furthest right (a Next is there on most screens), null when none.
engine::Button* rightmostPressableButton(engine::Node* root);
bool isPressable(const engine::Button* button);
engine::Vec2 screenCentreOf(const engine::Button* button);

}  // namespace autoplay
