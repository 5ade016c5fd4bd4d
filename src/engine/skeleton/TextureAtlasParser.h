#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/TextureAtlasData.h"

namespace engine {

// Reads the text of a NAME_tex.json (see docs/skeleton-format.md). The atlas picture's path is
// relative to the folder of the atlas file, which is given as folder ("animations" for
// "animations/Bat_tex.json"). A file with any fault is refused: null, and error says why.
std::shared_ptr<TextureAtlasData> parseTextureAtlasData(const std::string& text,
                                                        const std::string& folder,
                                                        std::string& error);

}  // namespace engine
