#pragma once

// The drawing order of the play field among the play scene's children: the captain, his rope,
// the level objects and all they throw live on it.
inline constexpr int kPlayLayerZ = 5;
