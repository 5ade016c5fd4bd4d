/*
 * Keeps the view's size, a stack of scenes and a queue of changes to it. Requests only join the
 * queue; applySceneChanges later carries them out in the order they were made, and the top of the
 * stack is the running scene. A tick drives that scene's nodes, world and hooks first and touches
 * the stack last, so the scene being stepped is not swapped halfway. Without a scene a tick still
 * applies the queue, which is how the first one starts.
 */
#include "engine/core/Stage.h"

#include <algorithm>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/NodeBody.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"

namespace engine {

Stage& Stage::instance() {
    static Stage stage;
    return stage;
}

void Stage::setDesignResolution(float designWidth, float designHeight) {
    designSize_ = {designWidth, designHeight};
    setFrameSize(frameSize_);
}

void Stage::setFrameSize(Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return;
    const bool changed = pixels.width != frameSize_.width || pixels.height != frameSize_.height;
    // For a design width of 1920, a 1000x500 frame gives a height of 960; a 1000x1000 frame would
    // give 1920 and is held at 1440.
    frameSize_ = pixels;
    // A frame taller than the tallest view (a desktop window stood on end) shows that view
    // whole between bars, as a run does when its window is turned after it was laid out.
    visibleSize_ = {designSize_.width, std::min(designSize_.width * pixels.height / pixels.width,
                                                designSize_.width * kTallestAspect)};
    // A new design resolution comes through here with the same frame, so it updates the visible
    // size without telling the scene.
    if (!changed) return;
    ++activity_;
    if (Scene* scene = getRunningScene()) scene->onFrameResized(scene->getFrameRect());
}

Size Stage::getLayoutSize() const {
    if (Scene* scene = getRunningScene()) {
        Size laidOut = scene->getContentSize();
        if (laidOut.width > 0 && laidOut.height > 0) return laidOut;
    }
    return visibleSize_;
}

float Stage::getContentScale() const {
    return frameSize_.width / designSize_.width;
}

void Stage::runWithScene(Scene* scene) {
    pending_.push_back({Change::Run, scene});
}
void Stage::replaceScene(Scene* scene) {
    pending_.push_back({Change::Replace, scene});
}
void Stage::pushScene(Scene* scene) {
    pending_.push_back({Change::Push, scene});
}
void Stage::popScene() {
    pending_.push_back({Change::Pop, nullptr});
}

Scene* Stage::getRunningScene() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

void Stage::applyChange(const Change& change) {
    Scene* top = getRunningScene();
    switch (change.kind) {
        case Change::Run:
            if (top || !change.scene) return;
            stack_.push_back(change.scene);
            change.scene->onEnter();
            return;
        case Change::Replace:
            if (!change.scene) return;
            if (top) {
                top->onExit();
                top->cleanup();
                stack_.pop_back();
            }
            stack_.push_back(change.scene);
            change.scene->onEnter();
            return;
        case Change::Push:
            if (!change.scene) return;
            // Exit without cleanup: the covered scene stays on the stack and is entered again when
            // this one is popped.
            if (top) top->onExit();
            stack_.push_back(change.scene);
            change.scene->onEnter();
            return;
        case Change::Pop:
            if (!top) return;
            top->onExit();
            top->cleanup();
            stack_.pop_back();
            if (Scene* below = getRunningScene()) {
                below->onEnter();
            } else {
                ended_ = true;  // popping the last scene ends the game
            }
            return;
    }
}

void Stage::applySceneChanges() {
    std::vector<Change> changes;
    // Changes asked for by onEnter or onExit land in the emptied queue and wait for the next call,
    // so the loop's vector never grows under it.
    changes.swap(pending_);
    if (!changes.empty()) ++activity_;
    for (const Change& change : changes) applyChange(change);
}

int Stage::addTickHook(std::function<void(float)> hook) {
    hooks_.emplace_back(nextHook_, std::move(hook));
    return nextHook_++;
}

void Stage::removeTickHook(int handle) {
    std::erase_if(hooks_, [&](const auto& h) { return h.first == handle; });
}

void Stage::tick() {
    const float dt = static_cast<float>(frameInterval_);
    if (Scene* scene = getRunningScene()) {
        RefPtr<Scene> keep(scene);
        // Walk a retained snapshot so that removals during a step are safe; nodes added during
        // the walk start stepping next tick.
        auto walk = [&](auto&& visitNode) {
            walk_.clear();
            scene->collectSubtree(walk_);
            for (Node* n : walk_) n->retain();
            for (Node* n : walk_) {
                // An earlier node's step may have taken this one out of the scene; the retain
                // keeps it alive, and this test skips it.
                if (n->isRunning() && n->getScene() == scene) visitNode(n);
            }
            for (Node* n : walk_) n->release();
            walk_.clear();
        };
        walk([&](Node* n) { n->runSteps(dt); });
        walk([&](Node* n) {
            // Counted before the actions run, since one that finishes now still changes the
            // picture.
            if (n->getNumberOfRunningActions() > 0 && !n->isPaused()) ++activity_;
            n->runActions(dt);
        });
        if (SceneWorld* world = scene->getWorld()) {
            RefPtr<SceneWorld> keepWorld(world);
            world->step(dt);
        }
        // Hooks may add or remove hooks while running; the copy makes that count from the next
        // tick.
        auto hooks = hooks_;
        for (auto& hook : hooks) hook.second(dt);
    }
    applySceneChanges();
    AutoreleasePool::drain();
    ++ticks_;
}

void Stage::drawScene(Renderer& renderer) {
    if (Scene* scene = getRunningScene()) {
        scene->visit(renderer, AffineTransform::identity(), 255, false);
    }
}

void Stage::reset() {
    pending_.clear();
    while (!stack_.empty()) {
        stack_.back()->onExit();
        stack_.back()->cleanup();
        stack_.pop_back();
    }
    // The handle counter is not reset, so an old handle cannot remove a newer hook.
    hooks_.clear();
    ticks_ = 0;
    ended_ = false;
    animating_ = true;
    AutoreleasePool::drain();
}

}  // namespace engine
