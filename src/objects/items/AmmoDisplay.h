#pragma once

// What a weapon may ask of the run it is used in: to show how ready it is. The play scene
// implements it and hands the fraction to the HUD's ammunition bar.
class AmmoDisplay {
public:
    // fraction: 0 empty, 1 ready (or full).
    virtual void updateAmmo(float fraction) = 0;

protected:
    ~AmmoDisplay() = default;
};
