#pragma once

// What the overlays of a run (the HUD, the pause menu, the game-over panel) may ask of it. The
// play scene implements it; the overlays never see the scene itself.
class RunControls {
public:
    // The captain attacks with the weapon in his hand.
    virtual void attack() = 0;
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
    // The run starts again on the island being played.
    virtual void restart() = 0;
    // Back to where the run was started from (the island map).
    virtual void leaveGame() = 0;

protected:
    ~RunControls() = default;
};
