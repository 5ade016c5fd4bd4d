#include "game/RunClock.h"

#include "engine/base/Invariant.h"

namespace {

// A timer that runs counts down to exactly 0, never past it; 0 and the idle -1 stay put.
void countDown(float& value, float dt) {
    BRINEHOOK_ASSERT(dt >= 0.0f, "time runs forwards");
    if (value <= 0.0f) return;
    value = value > dt ? value - dt : 0.0f;
}

}  // namespace

void RunClock::tick(float dt) {
    countDown(spawnWait_, dt);
    countDown(bossMagicCountdown_, dt);
    countDown(sweepTimer_, dt);
}

bool RunClock::takeSweep() {
    if (sweepTimer_ != 0.0f) return false;
    sweepTimer_ = kSweepInterval;
    return true;
}
