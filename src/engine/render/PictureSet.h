#pragma once

#include <string>
#include <vector>

namespace engine {

// The art is exported in sets of one scale each: the full set at the design size (one pixel a
// design unit) under "images/" and "animations/", and others beside it under the same folder
// names with the scale after an "@": "images@0.5x/", "images@2x/". A set is used when its
// folder is in the asset tree; a picture missing from it is taken from the full set.
//
// The set in use decides which file decodePicture reads for an asset path; textures keep their
// size in design units whichever set their pixels come from.
class PictureSet {
public:
    // The scales the art pipeline can export, smallest first.
    static const std::vector<float>& knownScales();
    // The scales whose folders are in the asset tree (the full set always counts), smallest
    // first; looked for again after the asset root changes.
    static std::vector<float> availableScales();
    // The set for a frame of pixelsPerUnit pixels a design unit: the smallest available one at
    // or above it, else the largest.
    static float chooseScale(float pixelsPerUnit, const std::vector<float>& available);

    // The set decodePicture reads from (1 until told otherwise).
    static float current();
    static void use(float scale);

    // The asset path of a picture in the set of this scale: "images/boat.png" at 2 is
    // "images@2x/boat.png". Paths outside the scaled folders, and the full set, are unchanged.
    static std::string pathInSet(const std::string& assetPath, float scale);
    // The folder name's suffix of a set: "" for the full set, "@0.5x", "@2x".
    static std::string suffix(float scale);
};

}  // namespace engine
