#pragma once

#include <cstdint>

#include "engine/render/Sprite.h"

// The base of every object a level puts into the game scene. Objects never remove themselves in
// the middle of a contact or their own step: they are marked to delete and the scene's sweep
// removes them, awarding the points still due.
class BaseGameObject : public engine::Sprite {
public:
    // Names the node "game_object" so that the scene's sweep and count see it.
    bool initBaseGameObject();
    void markToDelete();
    void setToDelete(bool value);
    // Whether the next sweep takes it off the field.
    bool isMarkedToDelete() const { return toDelete; }
    // The most points this object can still give.
    virtual int getMaxScore();

    // The points the sweep awards when it takes the object off the field (0 once they are paid
    // or forfeited).
    std::int32_t getPointsDue() const { return score; }
    void setPointsDue(std::int32_t points) { score = points; }

    // Whether it drifts with the sea (a level's "moving" object) rather than staying placed.
    bool isMoving() const { return moving; }
    void setMoving(bool value) { moving = value; }

protected:
    // Each kind sets its own points and drift when it is made.
    bool moving = false;
    std::int32_t score = 0;

private:
    bool toDelete = false;
};
