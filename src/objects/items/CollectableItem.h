#pragma once

#include "objects/BaseGameObject.h"

// A pickup in the sea or hanging from a parrot. Placed by itself it bobs and, if moving, drifts
// left with the sea; carried, it keeps still and moves with its parrot.
class CollectableItem : public BaseGameObject {
public:
    // Bobbing, drifting and the off-screen mark; the frame time is not used.
    void update(float dt) override;

    bool placed = false;

protected:
    // The box of the picture that tells the captain's body he touched it; it pushes nothing.
    void setupCollectableBody();
    void stepCollectable();
};
