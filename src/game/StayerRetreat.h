#pragma once

#include "engine/core/Node.h"

class PlayFieldView;

// An enemy that stands its ground until it is killed (the Skimo on his floe) holds up the wait
// on a kill that may follow it and the island's end. A captain with no way to strike (no weapon
// in hand and none on its way, or the weapon's arm lost) could never get past one. Once the
// captain has had no way to strike for a while with such an enemy on the field, every such enemy
// withdraws. Bosses are not among them: the weapon rescue and the fairy's healing arm the
// captain against a boss. Lives as a child of the play scene, so that pausing the run pauses it
// too.
class StayerRetreat : public engine::Node {
public:
    // How long an unbeatable stayer stands, throwing, before it gives up.
    static constexpr float kGiveUpSeconds = 8.0f;

    static StayerRetreat* createStayerRetreat(PlayFieldView& field);
    bool initStayerRetreat(PlayFieldView& field);

    void update(float dt) override;

    // Whether the captain has a way to strike now or soon: a weapon in hand with the arm to use
    // it, or a weapon on its way while he still has that arm.
    bool captainCanStrike() const;
    // Sends every stayer on the field away; returns how many went.
    int sendStayersAway();

    float getWait() const { return wait_; }

    StayerRetreat() = default;

private:
    bool stayerOnTheField() const;

    PlayFieldView* field_ = nullptr;  // the parent
    float wait_ = kGiveUpSeconds;
};
