#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// One named picture of an atlas, in pixels of the atlas picture (origin top-left, y down).
// A trimmed picture keeps the size of its untrimmed frame and where the stored part sat in it,
// so that it is placed as if it had never been trimmed.
struct AtlasPicture {
    std::string name;
    Rect region;       // the stored pixels
    Vec2 frameOffset;  // left/top of the stored pixels inside the frame
    Size frameSize;    // the untrimmed picture
};

// The contents of one NAME_tex.json.
struct TextureAtlasData {
    std::string name;
    std::string imagePath;  // asset path of the atlas picture
    float width = 0.0f;     // declared size of the atlas picture in pixels
    float height = 0.0f;
    float pixelsPerUnit = 1.0f;  // how finely the pictures were drawn
    std::vector<AtlasPicture> pictures;
    std::unordered_map<std::string, int> index;

    const AtlasPicture* findPicture(const std::string& pictureName) const;
};

}  // namespace engine
