/*
 * Each tick, update asks whether the run goes on, the captain cannot strike and a stayer stands on
 * the field. If one of these fails, the wait is filled up again, so only an unbroken spell of
 * helplessness counts. When it runs out, sendStayersAway makes them all withdraw.
 */
#include "game/StayerRetreat.h"

#include <vector>

#include "game/Captain.h"
#include "game/PlayFieldView.h"
#include "game/WeaponRescue.h"
#include "objects/enemies/BaseRangedEnemy.h"

using namespace engine;

namespace {

// An enemy that nothing but a kill removes, and that is still fighting.
BaseRangedEnemy* standingStayer(Node* node) {
    // One that is already withdrawing is left out, so it neither keeps the wait running nor is
    // sent away twice.
    auto* stayer = dynamic_cast<BaseRangedEnemy*>(node);
    if (!stayer || stayer->isKilled() || !stayer->canAttack() || stayer->withdrawing)
        return nullptr;
    return stayer;
}

}  // namespace

StayerRetreat* StayerRetreat::createStayerRetreat(PlayFieldView& field) {
    StayerRetreat* retreat = createWith<StayerRetreat>(
        [&field](StayerRetreat* node) { return node->initStayerRetreat(field); });
    if (retreat) retreat->scheduleUpdate();
    return retreat;
}

bool StayerRetreat::initStayerRetreat(PlayFieldView& field) {
    if (!init()) return false;
    field_ = &field;
    wait_ = kGiveUpSeconds;
    return true;
}

bool StayerRetreat::captainCanStrike() const {
    const Captain* captain = field_->getCaptain();
    if (!captain || captain->isDead()) return false;
    if (captain->canStrike()) return true;
    // The arm goes at two lives and comes back only with the fairy's healing.
    const bool armLeft = Captain::hasArmAt(captain->getLifesLeft());
    // A weapon on its way is no help without the arm to hold it, so both are required.
    return armLeft && WeaponRescue::weaponOnTheWay(field_->fieldNode());
}

bool StayerRetreat::stayerOnTheField() const {
    for (Node* child : field_->fieldNode().getChildren()) {
        if (standingStayer(child)) return true;
    }
    return false;
}

int StayerRetreat::sendStayersAway() {
    int sent = 0;
    // The loop walks over a copy of the child list, so a withdrawal that changes the scene's
    // children cannot disturb it.
    for (Node* child : std::vector<Node*>(field_->fieldNode().getChildren())) {
        if (BaseRangedEnemy* stayer = standingStayer(child)) {
            stayer->withdraw();
            ++sent;
        }
    }
    return sent;
}

void StayerRetreat::update(float dt) {
    if (field_->isGameOver() || captainCanStrike() || !stayerOnTheField()) {
        wait_ = kGiveUpSeconds;
        return;
    }
    wait_ -= dt;
    if (wait_ > 0.0f) return;
    wait_ = kGiveUpSeconds;
    sendStayersAway();
}
