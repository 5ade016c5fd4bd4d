#pragma once

#include <string>
#include <string_view>

namespace engine {

// A float as the shortest text that reads back as the same float, and back, as the standard
// library's to_chars and from_chars do. The browser build's C++ library lacks those for floating
// point, so this spells them out where they are missing; the stored text is the same either way.
std::string floatText(float value);
// The whole text must be a number (no spaces, no leading '+'), as from_chars reads it.
bool readFloatText(std::string_view text, float& value);

// The hand-made forms, built everywhere so that they are tested against the library's.
std::string floatTextByHand(float value);
bool readFloatTextByHand(std::string_view text, float& value);

}  // namespace engine
