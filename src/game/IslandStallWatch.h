#pragma once

#include <set>
#include <string>

#include "engine/core/Node.h"

class IslandInfo;
class IslandWait;
class PlayFieldView;
class RunProgress;

// The last guard against an island that waits for ever. An island waits on a kill or a pickup
// (a negative wait in its table), or for its field to empty before it ends; the rules see to it
// that what it waits for can happen, and this watch catches what they miss. When the island
// waits and for kStallSeconds of play nothing was served, nothing came onto the field or left
// it, the captain was neither hurt nor healed and the run did not move on, the watch releases
// the wait: a wait on a kill or a pickup ends, or, when nothing is left to serve, what is still
// on the field leaves it. It says so on stderr, once for each island and kind of wait. Lives as a
// child of the play scene, so that a paused run is not counted as a stalled one.
class IslandStallWatch : public engine::Node {
public:
    // Far longer than any wait of the tables, and than a boss takes between two throws.
    static constexpr float kStallSeconds = 45.0f;

    // run: the level and island a report names.
    static IslandStallWatch* createIslandStallWatch(PlayFieldView& field, IslandWait& wait,
                                                    const RunProgress& run);
    bool initIslandStallWatch(PlayFieldView& field, IslandWait& wait, const RunProgress& run);

    void update(float dt) override;

    // Seconds of play for which the island has waited with no sign of life.
    float getQuietSeconds() const { return quiet_; }
    // How many waits the watch has released in this run.
    int getReleases() const { return releases_; }

    IslandStallWatch() = default;

private:
    // What changes whenever the island is alive.
    struct Signs {
        const IslandInfo* island = nullptr;
        float served = 0.0f;
        int onField = 0;
        int lives = 0;
        bool operator==(const Signs&) const = default;
    };
    Signs look() const;
    bool isWaiting() const;
    void releaseWait();
    // Reports a release on stderr, the first time this island stalls in this way.
    void tell(const std::string& wait, const std::string& outcome);
    std::string fieldText() const;

    PlayFieldView* field_ = nullptr;  // the parent
    IslandWait* wait_ = nullptr;      // the parent's serving of objects
    const RunProgress* run_ = nullptr;
    Signs last_;
    float quiet_ = 0.0f;
    int releases_ = 0;
    std::set<std::string> told_;
};
