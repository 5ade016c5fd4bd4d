#pragma once

#include "objects/PlayLayer.h"

// Drawing order of the play scene's children, back to front.
namespace play_layers {
inline constexpr int kBackground = 0;
inline constexpr int kBackWave = 3;
inline constexpr int kBoat = 4;
inline constexpr int kPlay = kPlayLayerZ;
inline constexpr int kFront = 6;
inline constexpr int kOverlay = 7;
}  // namespace play_layers
