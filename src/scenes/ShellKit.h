#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "ui/GameFont.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

// Small builders shared by the menu scenes. A missing picture is reported by the texture cache;
// the scenes then carry on with an empty stand-in instead of a null node.
namespace shell_kit {

inline constexpr const char* kButtonSound = "sounds/button.mp3";

// The picture, or an empty sprite when it is missing.
engine::Sprite* makeSprite(const std::string& path);
// A button with one picture for its normal, pressed and disabled looks; without the picture an
// empty button that nobody can hit.
engine::Button* makeButton(const std::string& path);
engine::Label* makeLabel(const std::string& text, float size);
// Calls action when a tap on the button ends.
void onTap(engine::Button* button, std::function<void()> action);
// A button that shrinks to 0.9 while held and acts when released on it.
void onPressAndRelease(engine::Button* button, std::function<void()> action);

}  // namespace shell_kit
