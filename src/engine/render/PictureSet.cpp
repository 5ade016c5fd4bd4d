/*
 * Maps a scale to the folder its pictures are read from and holds the one scale in use for the
 * whole process. The scales found on disk feed chooseScale, use() stores a pick, and pathInSet
 * rewrites paths with the same suffix the disk check looks for.
 */
#include "engine/render/PictureSet.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/files/AssetFiles.h"

namespace engine {

namespace {

// Folders whose pictures come in sets.
constexpr const char* kScaledFolders[] = {"images/", "animations/"};

// Atomic because decoding threads may read the scale while another thread sets it.
std::atomic<float>& currentScale() {
    static std::atomic<float> scale{1.0f};
    return scale;
}

bool isFull(float scale) {
    return std::abs(scale - 1.0f) < 1e-4f;
}

}  // namespace

const std::vector<float>& PictureSet::knownScales() {
    static const std::vector<float> scales{0.5f, 1.0f, 2.0f};
    return scales;
}

std::vector<float> PictureSet::availableScales() {
    std::vector<float> available;
    for (float scale : knownScales()) {
        std::error_code error;
        // The full set skips the disk check; with the error argument, a failed lookup counts as
        // absent instead of throwing.
        if (isFull(scale) ||
            std::filesystem::is_directory(AssetFiles::fullPath("images" + suffix(scale)), error)) {
            available.push_back(scale);
        }
    }
    return available;
}

float PictureSet::chooseScale(float pixelsPerUnit, const std::vector<float>& available) {
    if (available.empty()) return 1.0f;
    // Needs ascending order, as the first match wins: with 0.5, 1 and 2, a frame of 1.3 gets 2,
    // and 3 falls through to the last, 2.
    for (float scale : available) {
        // Within a hair of a set is that set (a window a pixel short of 1920 wide).
        if (scale >= pixelsPerUnit * 0.999f) return scale;
    }
    return available.back();
}

float PictureSet::current() {
    return currentScale().load(std::memory_order_relaxed);
}

void PictureSet::use(float scale) {
    // Zero, negative and NaN scales all fall back to 1.
    currentScale().store(scale > 0.0f ? scale : 1.0f, std::memory_order_relaxed);
}

std::string PictureSet::suffix(float scale) {
    if (isFull(scale)) return "";
    char text[32];
    // %g drops trailing zeros, so 2.0f gives "@2x", matching the folder name.
    std::snprintf(text, sizeof text, "@%gx", static_cast<double>(scale));
    return text;
}

std::string PictureSet::pathInSet(const std::string& assetPath, float scale) {
    if (isFull(scale)) return assetPath;
    for (const char* folder : kScaledFolders) {
        const std::string prefix = folder;
        if (assetPath.compare(0, prefix.size(), prefix) == 0) {
            // The prefix loses its slash so the suffix joins the folder name; a result such as
            // "images@2x/boat.png" no longer matches "images/", so a second pass leaves it alone.
            return prefix.substr(0, prefix.size() - 1) + suffix(scale) + "/" +
                   assetPath.substr(prefix.size());
        }
    }
    return assetPath;
}

}  // namespace engine
