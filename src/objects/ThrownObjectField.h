#pragma once

namespace engine {
class Node;
}

// Where what an enemy throws goes: the play field, among the level objects. The play scene
// implements it and hands it to each thrower it makes, so that no thrower looks for the scene
// that runs.
class ThrownObjectField {
public:
    // Adds a thrown object to the play field, where level objects live.
    virtual void addThrownObject(engine::Node* thrown) = 0;

protected:
    ~ThrownObjectField() = default;
};
