#pragma once

#include <cstdint>

#include "engine/render/Sprite.h"

// The base of every object a level puts into the game scene. Objects never remove themselves in
// the middle of a contact or their own step: they raise toDelete and the scene's sweep removes
// them, awarding the points still due in score.
class BaseGameObject : public engine::Sprite {
public:
    // Names the node "game_object" so that the scene's sweep and count see it.
    bool initBaseGameObject();
    void markToDelete();
    void setToDelete(bool value);
    // The most points this object can still give.
    virtual int getMaxScore();

    bool toDelete = false;
    bool moving = false;
    std::int32_t score = 0;
};
