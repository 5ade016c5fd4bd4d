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

private:
    RefPtr<SceneWorld> world_;
};

}  // namespace engine
