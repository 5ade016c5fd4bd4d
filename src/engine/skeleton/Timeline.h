#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// The value of a track at time t of a pass: before the first key the first key's value, after
// the last key the last key's value, in between the eased way from one key to the next.
// An empty track gives fallback.
float sampleTrack(const std::vector<ScalarKey>& keys, float t, float fallback);
Vec2 sampleTrack(const std::vector<PairKey>& keys, float t, Vec2 fallback);
// Picture tracks switch at their keys; fallback before the first key.
int sampleTrack(const std::vector<PictureKey>& keys, float t, int fallback);

}  // namespace engine
