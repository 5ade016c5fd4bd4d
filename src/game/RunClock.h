#pragma once

// The play scene's clocks and whether the run is lost: the wait before the level's next object
// comes, the interval of the sweep that takes marked objects off the field, and the countdown to
// the boss stage's healing. The scene asks it what is due and tells it what happened; each clock
// counts down to exactly 0, never past it.
class RunClock {
public:
    // How often the sweep runs, in seconds.
    static constexpr float kSweepInterval = 0.2f;
    // From the captain losing his arm on a boss stage to the healing, in seconds.
    static constexpr float kBossMagicDelay = 5.0f;
    // The boss magic's countdown when no healing is on its way.
    static constexpr float kBossMagicIdle = -1.0f;

    // Every clock runs on by dt seconds (dt >= 0); 0 and the waits below 0 stay put.
    void tick(float dt);

    // The last life is lost: the run waits for its lose panel or a restart.
    bool isGameOver() const { return gameOver_; }
    void setGameOver(bool lost) { gameOver_ = lost; }

    // The wait before the next object, in seconds: above 0 a timed wait, 0 the next object is
    // due, below 0 a wait for a kill or a pickup.
    float spawnWaitSeconds() const { return spawnWait_; }
    bool isSpawnDue() const { return spawnWait_ == 0.0f; }
    void setSpawnWait(float seconds) { spawnWait_ = seconds; }
    // The next object comes at once.
    void spawnNow() { spawnWait_ = 0.0f; }
    // A wait for a kill or a pickup ends (a timed wait runs on).
    void endKillWait() { spawnWait_ = spawnWait_ < 0.0f ? 0.0f : spawnWait_; }

    // Whether the sweep is due now; a due sweep starts the next interval.
    bool takeSweep();
    float sweepSeconds() const { return sweepTimer_; }
    void setSweepSeconds(float seconds) { sweepTimer_ = seconds; }

    // The healing's countdown: idle, running, or run out (due).
    float bossMagicSeconds() const { return bossMagicCountdown_; }
    void setBossMagicSeconds(float seconds) { bossMagicCountdown_ = seconds; }
    bool isBossMagicIdle() const { return bossMagicCountdown_ == kBossMagicIdle; }
    bool isBossMagicDue() const { return bossMagicCountdown_ == 0.0f; }
    void startBossMagic() { bossMagicCountdown_ = kBossMagicDelay; }
    void idleBossMagic() { bossMagicCountdown_ = kBossMagicIdle; }

private:
    bool gameOver_ = false;
    float sweepTimer_ = 0.0f;
    float bossMagicCountdown_ = kBossMagicIdle;
    float spawnWait_ = 0.0f;
};
