#pragma once

// What the island's stall watch may see and do of the serving of level objects: the wait before
// the next one, and the end of a wait on a kill or a pickup. The play scene implements it.
class IslandWait {
public:
    // Seconds before the next level object is served; 0 at the next frame, below 0 until a
    // kill or a pickup (or an empty field) ends the wait.
    virtual float spawnWaitSeconds() const = 0;
    // Ends a wait on a kill or a pickup, as a kill or a pickup would.
    virtual void endKillWait() = 0;

protected:
    ~IslandWait() = default;
};
