#pragma once

#include <string>

#include "engine/core/Node.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

class RunControls;

// The panel of a lost run: a title, the score line and two buttons, play again or back to the
// island map. Built once per game scene, hidden; the scene shows it a while after the last life.
class GameOver : public engine::Node {
public:
    static GameOver* create(RunControls* run);
    using engine::Node::init;
    bool init(RunControls* run);

    // The title turns to the losing text.
    void lose();
    // The score line shows the run's points.
    void showScore(int score);
    static std::string scoreText(int score);

    // The run the overlay belongs to, seen through what it may ask of it (null in tests).
    RunControls* gameScene = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Sprite* background = nullptr;

    // The buttons, for tests.
    engine::Button* restartButton = nullptr;
    engine::Button* homeButton = nullptr;

    GameOver() = default;
};
