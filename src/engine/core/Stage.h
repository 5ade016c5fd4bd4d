#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/ViewFit.h"

namespace engine {

class Node;
class Renderer;
class Scene;

// The stage owns the scene stack and runs the fixed logic tick. One tick, in order:
//   1. platform events (delivered by the platform layer before it calls tick)
//   2. per-frame steps of the running scene's nodes, in scene-graph order
//   3. actions, in the same order
//   4. the running scene's world (physics)
//   5. the scene change asked for during the tick, if any; release of unretained objects
// The view is always kDesignWidth units wide; its height follows the frame's aspect ratio, up to
// 4:3: a taller frame shows a 4:3 view between bars.
class Stage {
public:
    static constexpr float kDesignWidth = 1920.0f;
    static constexpr float kDesignHeight = 1080.0f;
    // The tallest view, as its height over its width.
    static constexpr float kTallestAspect = 0.75f;

    static Stage& instance();

    // --- view
    // Design resolution with the width fixed: the visible area is always designWidth wide.
    void setDesignResolution(float designWidth, float designHeight);
    Size getDesignResolution() const { return designSize_; }
    // The drawable size in pixels; the visible height follows it.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    Size getVisibleSize() const { return visibleSize_; }
    // The size the running scene was laid out for: its visible size when it was made. It differs
    // from the visible size only after the frame changed shape while the scene was running.
    Size getLayoutSize() const;
    // How the running scene's layout maps onto the frame's pixels.
    ViewFit getViewFit() const { return ViewFit::compute(frameSize_, getLayoutSize()); }
    Vec2 getVisibleOrigin() const { return {0.0f, 0.0f}; }
    // Pixels per design unit.
    float getContentScale() const;
    bool hasView() const { return !viewName_.empty(); }
    void setViewName(const std::string& name) { viewName_ = name; }
    const std::string& getViewName() const { return viewName_; }

    // --- frame loop
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double getFrameInterval() const { return frameInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    std::uint64_t getTickCount() const { return ticks_; }

    // --- scene stack; every change takes effect at the end of the current tick
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const;
    std::size_t getSceneCount() const { return stack_.size(); }
    // Applies pending scene changes now (the tick does this; tests and start-up may too).
    void applySceneChanges();
    // Asks the platform loop to end after this tick.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // --- the tick
    void tick();
    // Work to run in every tick after the steps and actions (for example the touch dispatcher's
    // housekeeping). Returns a handle for removeTickHook.
    int addTickHook(std::function<void(float)> hook);
    void removeTickHook(int handle);

    // --- drawing
    void drawScene(Renderer& renderer);
    // Grows whenever something may have changed what is drawn: a tick in which an action ran,
    // a scene change, an event from outside (noteActivity). A loop that draws only on change
    // compares it with the value at its last frame.
    std::uint64_t getActivity() const { return activity_; }
    void noteActivity() { ++activity_; }

    // Drops every scene and pending change, and resets the tick count (tests start clean).
    void reset();

private:
    Stage() = default;
    struct Change {
        enum Kind { Run, Replace, Push, Pop } kind;
        RefPtr<Scene> scene;
    };

    void applyChange(const Change& change);

    Size designSize_{kDesignWidth, kDesignHeight};
    Size frameSize_{kDesignWidth, kDesignHeight};
    Size visibleSize_{kDesignWidth, kDesignHeight};
    std::string viewName_;
    double frameInterval_ = 1.0 / 120.0;
    bool animating_ = true;
    bool ended_ = false;
    std::uint64_t ticks_ = 0;
    std::uint64_t activity_ = 0;
    std::vector<RefPtr<Scene>> stack_;
    std::vector<Change> pending_;
    std::vector<std::pair<int, std::function<void(float)>>> hooks_;
    int nextHook_ = 1;
    std::vector<Node*> walk_;
};

}  // namespace engine
