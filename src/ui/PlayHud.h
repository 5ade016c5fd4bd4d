#pragma once

#include "engine/base/Geometry.h"

// What the contact rules show on the HUD: points where they were scored, coins flying to the
// bag, the weapon buttons after a pickup. The HUD (GUI) implements it.
class PlayHud {
public:
    // position: where the points were scored, in screen coordinates.
    virtual void displayPoints(int points, engine::Vec2 position, float duration) = 0;
    // scenePoint: where the coins come from, in the play scene's coordinates.
    virtual void addCoinsFrom(int count, engine::Vec2 scenePoint) = 0;
    virtual void refreshWeaponControls() = 0;

protected:
    ~PlayHud() = default;
};
