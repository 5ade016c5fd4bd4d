#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Node.h"

namespace engine {
class Sprite;
}

// One layer of the sea: two copies of the same wave picture side by side, scrolled to the left
// forever. When the trailing copy has moved past the left edge of the node the two swap roles,
// so the strip never runs out.
class InfiniteWave : public engine::Node {
public:
    static constexpr float kScrollPerFrame = 2.0f;
    // The copies overlap by this much so that no seam shows between them.
    static constexpr float kOverlap = 2.0f;

    // Null when neither the level's picture nor the level 1 picture of this wave can be loaded.
    static InfiniteWave* createInfiniteWave(int waveNumber, int levelNumber);
    bool initInfiniteWave(int waveNumber, int levelNumber);

    // The size of the wave picture.
    engine::Size getContentSize() const;

    void update(float dt) override;

    engine::Sprite* leadPicture = nullptr;
    engine::Sprite* trailPicture = nullptr;

    InfiniteWave() = default;
};
