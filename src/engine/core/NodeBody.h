#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;
class Scene;

// What a node can carry besides its picture: the physics module's body implements this to
// join its scene's world while the node is in it, and leave it when the node goes.
class NodeBody : public Ref {
public:
    virtual void attachToNode(Node* node) { node_ = node; }
    virtual void detachFromNode() { node_ = nullptr; }
    // The node entered or left a scene (the scene is the root of its tree).
    virtual void nodeEntered(Scene* scene) {}
    virtual void nodeExited(Scene* scene) {}
    Node* getNode() const { return node_; }

protected:
    Node* node_ = nullptr;
};

// A scene's simulation, stepped once per tick after the actions.
class SceneWorld : public Ref {
public:
    virtual void step(float dt) = 0;
};

}  // namespace engine
