/*
 * Sets island markers at even steps along a line centred on the node's origin and moves a boat
 * over them. The island being played is read from LevelManager into currentIsland, and the boat's
 * place follows from that and the progress passed in. So updateCurrentIsland must run after the
 * island changes and before progress on the new one is reported.
 */
#include "ui/Minimap.h"

#include <algorithm>

#include "data/LevelManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/FormatPath.h"
#include "engine/core/Stage.h"
#include "engine/files/Device.h"
#include "engine/render/DrawNode.h"

namespace {

// A missing picture leaves an empty sprite in its place, so the layout and the boat still work.
engine::Sprite* pictureOrPlaceholder(const std::string& path) {
    if (engine::Sprite* sprite = engine::Sprite::create(path)) return sprite;
    return engine::Sprite::create();
}

}  // namespace

Minimap* Minimap::createMinimap() {
    return engine::createWith<Minimap>([](Minimap* minimap) { return minimap->initMinimap(); });
}

bool Minimap::initMinimap() {
    updateCurrentIsland();
    const float W = engine::Stage::instance().getVisibleSize().width;
    // The two shares belong together: four gaps of 0.1 make the route's full 0.4. At a width of
    // 1920 the markers stand at -384, -192, 0, 192 and 384, the ends of the line.
    routeHalfWidth = 0.2f * W;
    islandSpacing = 0.1f * W;

    const int level = LevelManager::getCurrentLevel();
    for (int k = 1; k <= kIslandCount; ++k) {
        engine::Sprite* marker = pictureOrPlaceholder(
            engine::formatPath("images/UI/LevelSelection/isle%d-%d.png", level, k));
        if (!marker) return false;
        marker->setPosition((k - 1) * islandSpacing - routeHalfWidth, 0.0f);
        marker->setScale(0.25f);
        addChild(marker);
        islandMarkers.pushBack(marker);
    }
    // The last island has no next one, so it is its own target.
    targetIsland = markerOf(currentIsland < kIslandCount ? currentIsland + 1 : kIslandCount);

    boat = pictureOrPlaceholder("images/UI/minimap_boat.png");
    if (!boat) return false;
    boat->setScale(0.5f);
    boat->setPosition(markerOf(currentIsland)->getPosition());
    addChild(boat);

    routeLine = engine::DrawNode::create();
    if (!routeLine) return false;
    // As thick on a small phone as on a big screen: 5 pixels for every 800 of the frame's width.
    routeLine->setLineWidth(
        static_cast<float>(static_cast<int>(engine::Device::frameWidth() / 800.0f * 5.0f)));
    routeLine->drawLine({-routeHalfWidth, 0.0f}, {routeHalfWidth, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    // The negative order puts the line behind the markers and the boat, although it is added last.
    addChild(routeLine, -1);
    return true;
}

engine::Sprite* Minimap::markerOf(int island) const {
    if (islandMarkers.empty()) return nullptr;
    // Clamped before the step to a zero-based index: 0 gives the first marker, 9 the last.
    const int index = std::clamp(island, 1, static_cast<int>(islandMarkers.size())) - 1;
    return islandMarkers[static_cast<std::size_t>(index)];
}

void Minimap::updateCurrentIsland() {
    currentIsland = LevelManager::getCurrentIsland();
    // The call that opens initMinimap comes before the boat and markers exist. Later on, a glide
    // still running would carry the boat away from its new place, so it is stopped first.
    if (boat) {
        boat->stopAllActions();
        boat->setPosition(markerOf(currentIsland)->getPosition());
    }
}

void Minimap::updateBoatPosition(float progress) {
    if (currentIsland >= kIslandCount || !boat) return;
    // Measured from the island's marker and not from the boat, so repeated calls do not add up: at
    // a width of 1920, island 2 with progress 0.5 gives -192 + 96 = -96.
    const float x = markerOf(currentIsland)->getPositionX() + progress * islandSpacing;
    boat->stopAllActions();
    boat->runAction(engine::MoveTo::create(kBoatGlideSeconds, {x, 0.0f}));
}

void Minimap::restart() {
    updateCurrentIsland();
    if (boat) boat->setPosition(markerOf(currentIsland)->getPosition());
}

engine::Size Minimap::getContentSize() const {
    if (!boat || !targetIsland) return {2.0f * routeHalfWidth, 0.0f};
    const engine::Size boatSize = boat->getContentSize();
    const engine::Size targetSize = targetIsland->getContentSize();
    // A route of 768, a boat 100 wide at scale 0.5 and a marker 200 wide at 0.25 give 768 + 25 +
    // 25 = 818.
    return {2.0f * routeHalfWidth + boatSize.width / 2.0f * boat->getScaleX() +
                targetSize.width / 2.0f * targetIsland->getScaleX(),
            targetSize.height * targetIsland->getScaleY()};
}
