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

// Small builders shared by the menu scenes and the panels over them. A missing picture is reported
// by the texture cache; the scenes then carry on with an empty stand-in instead of a null node.
namespace shell_kit {

inline constexpr const char* kButtonSound = "sounds/button.mp3";

// The picture, or an empty sprite when it is missing.
engine::Sprite* makeSprite(const std::string& path);
// A button with one picture for its normal, pressed and disabled looks; without the picture an
// empty button that nobody can hit.
engine::Button* makeButton(const std::string& path);
engine::Label* makeLabel(const std::string& text, float size);
// The part of a screen of the given size that a picture centred on it (or placed on the scene)
// covers: in a window taller than the picture (a portrait window) the corner buttons go to its
// corners rather than the screen's, so that they stay on the menu they belong to.
engine::Rect shownPart(const engine::Sprite* picture, engine::Size screen);
// Calls action when a tap on the button ends.
void onTap(engine::Button* button, std::function<void()> action);
// A button that shrinks to 0.9 while held and acts when released on it.
void onPressAndRelease(engine::Button* button, std::function<void()> action);

}  // namespace shell_kit
