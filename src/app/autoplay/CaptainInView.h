#pragma once

#include <string>

class GameScene;

namespace autoplay {

// Counts, tick by tick, how long the captain's centre is outside the screen while he plays, for
// the run's summary: the share of play a person would not see him.
class CaptainInView {
public:
    // Looks once at a running play scene; nothing when he is not playing (dead, a game over, the
    // pause menu up).
    void look(const GameScene* game);
    // As JSON members, without braces: "captain_ticks": N, "captain_off_screen_ticks": N, ...
    std::string summary() const;

private:
    // Further out than this past an edge counts as far off, as well as off.
    static constexpr float kFarBeyond = 50.0f;
    long long ticks_ = 0;
    long long offScreen_ = 0;
    long long farOff_ = 0;
    float lowestX_ = 0.0f;
    float highestX_ = 0.0f;
    float lowestY_ = 0.0f;
    float highestY_ = 0.0f;
};

}  // namespace autoplay
