#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/base/RefVector.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace engine {
class DrawNode;
}

// The route strip at the top of the HUD: the level's five islands on a black line, and a boat
// that sits on the island being played and glides towards the next one as the island's objects
// are served.
class Minimap : public engine::Node {
public:
    static constexpr int kIslandCount = 5;
    static constexpr float kBoatGlideSeconds = 0.5f;

    static Minimap* createMinimap();
    bool initMinimap();

    void updateCurrentIsland();
    // progress: the share of the island served, 0 to 1.
    void updateBoatPosition(float progress);
    void restart();
    // Wide enough for the route and half the boat and half a marker at its ends.
    engine::Size getContentSize() const;

    // The marker of an island (1 to 5); out-of-range numbers give the nearest end.
    engine::Sprite* markerOf(int island) const;

    std::int32_t currentIsland = 1;
    float routeHalfWidth = 0.0f;
    float islandSpacing = 0.0f;
    engine::DrawNode* routeLine = nullptr;
    engine::Sprite* targetIsland = nullptr;
    engine::Sprite* boat = nullptr;
    engine::RefVector<engine::Sprite> islandMarkers;

    Minimap() = default;
};
