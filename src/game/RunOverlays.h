#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class GameOver;
class GUI;
class PauseMenu;
class RunControls;

// The overlays of a run: the HUD, the pause menu and the game-over panel, at the centre of the
// visible area above the play field. The run carries on without any that could not be made.
class RunOverlays {
public:
    // Makes the three and adds them to the scene; run: what their buttons ask for.
    RunOverlays(engine::Node& scene, RunControls& run, engine::Vec2 centre);

    GUI* getGUI() const { return gui; }
    PauseMenu* getPauseMenu() const { return pauseMenu; }
    GameOver* getGameOverPanel() const { return gameOverPanel; }

    // The window changed shape: the HUD and the pause menu keep to its edges.
    void followFrame(engine::Rect frame);
    void showPauseMenu(bool shown);
    // The last life is lost: the panel's first look, before it shows.
    void lose();
    // The lose panel with the run's score.
    void showLoseScreen(int score);
    // The lose panel is up: the run is over until a restart.
    bool isLosing() const;
    // A restart: the HUD as at the start, both panels hidden.
    void restart();

    // The lives on the HUD; a hurt that leaves two or fewer takes the attack button away, a
    // heal gives it back.
    void showLifes(int lives, bool healed);
    void updateEnergy(float fraction);
    void updateAmmo(float fraction);
    void updateBossLife(float fraction);
    void updateMinimap(float progress);
    void updateCurrentIsland();
    void failedJump();

private:
    GUI* gui = nullptr;
    PauseMenu* pauseMenu = nullptr;
    GameOver* gameOverPanel = nullptr;
};
