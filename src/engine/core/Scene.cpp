/*
 * Sizes a scene to the stage's visible area in init, and later works out where the frame's edges
 * lie in the scene's own units.
 */
#include "engine/core/Scene.h"

#include "engine/core/Stage.h"

namespace engine {

Scene* Scene::create() {
    return createWith<Scene>([](Scene* s) { return s->init(); });
}

bool Scene::init() {
    setContentSize(Stage::instance().getVisibleSize());
    return true;
}

void Scene::onEnter() {
    Node::onEnter();
}

Rect Scene::getFrameRect() const {
    const Size laidOut = getContentSize();
    const ViewFit fit = ViewFit::compute(Stage::instance().getFrameSize(), laidOut);
    if (fit.scale <= 0.0f) return {0.0f, 0.0f, laidOut.width, laidOut.height};
    // The frame's corners, in design units: top left and bottom right.
    const Size frame = Stage::instance().getFrameSize();
    const Vec2 topLeft = fit.pixelToDesign({0.0f, 0.0f});
    const Vec2 bottomRight = fit.pixelToDesign({frame.width, frame.height});
    // A 1920 x 1080 layout in a 1920 x 1200 frame has 60-pixel bars, so this gives {0, -60, 1920,
    // 1200}.
    return {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

}  // namespace engine
