#pragma once

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/core/NodeBody.h"

namespace engine {

// The root of a tree the stage shows. Its content size is the visible size, and it may own a
// simulation world (the physics module's), stepped once per tick.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    void setWorld(SceneWorld* world) { world_ = world; }
    SceneWorld* getWorld() const { return world_.get(); }

    // Called when the scene comes (back) into view: after run, replace, push, and after the
    // scene above it was popped.
    void onEnter() override;

    // The whole frame in this scene's units. It is the scene's own rectangle, unless the window
    // changed shape after the scene was laid out: then the scene is shown whole between bars and
    // the frame reaches past it (below 0 or beyond its size) on two sides.
    Rect getFrameRect() const;
    // The frame changed shape while this scene runs; overlays that belong at the frame's edges
    // follow it here. Does nothing unless a scene says otherwise.
    virtual void onFrameResized(Rect frame) { (void)frame; }
    // The window lost the focus while this scene runs (the player went to another program).
    // A scene with a run under way pauses it here; the others go on.
    virtual void onFocusLost() {}

    // A still screen (a menu) needs few frames: the window draws it, and a paused scene, at a
    // calm rate instead of the display's.
    void setStill(bool still) { still_ = still; }
    bool isStill() const { return still_; }
    // Whether the window may draw this scene at the calm rate now.
    bool isCalm() const { return still_ || isPaused(); }

protected:
    Scene* asScene() final { return this; }

private:
    RefPtr<SceneWorld> world_;
    bool still_ = false;
};

}  // namespace engine
