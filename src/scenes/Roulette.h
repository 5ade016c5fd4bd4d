#pragma once

#include "engine/render/Sprite.h"

// The bravery dial of the level end: a half-round face with a needle pivoting at the middle of
// its bottom edge (0 degrees points left, 180 right). The needle swings until told where to stop.
class Roulette : public engine::Sprite {
public:
    static constexpr const char* kFace = "images/UI/LevelEndScreen/roulette.png";
    static constexpr const char* kHand = "images/UI/LevelEndScreen/hand.png";

    static Roulette* createRoulette();
    bool initRoulette();

    // Stops the swing and turns the needle to the angle in 0.5 s.
    void rotateHandToAngle(float degrees);

    engine::Sprite* hand = nullptr;
};
