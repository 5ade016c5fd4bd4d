#pragma once

#include "engine/core/Node.h"

class PlayFieldView;

// A boss can only be hurt with a weapon, and on a boss island the fairy keeps the captain alive:
// a captain who missed every weapon of the level could neither win nor lose. While a boss is on
// the field and the captain holds nothing, a parrot brings him the toilet pump and hovers within
// reach of the rope until he takes it. Lives as a child of the play scene, so that pausing the
// run pauses it too.
class WeaponRescue : public engine::Node {
public:
    // How long the captain stands empty-handed before a boss before the parrot sets off.
    static constexpr float kDelaySeconds = 3.0f;

    static WeaponRescue* createWeaponRescue(PlayFieldView& field);
    bool initWeaponRescue(PlayFieldView& field);

    void update(float dt) override;

    // Whether the captain faces a boss with no weapon and no weapon on its way to him.
    bool isNeeded() const;
    // Sends the parrot now; false when it cannot be made.
    bool bringWeapon();

    float getWait() const { return wait_; }

    // Whether a weapon to pick up is on the field or carried in by a parrot.
    static bool weaponOnTheWay(const engine::Node& scene);

    WeaponRescue() = default;

private:
    PlayFieldView* field_ = nullptr;  // the parent
    float wait_ = kDelaySeconds;
};
