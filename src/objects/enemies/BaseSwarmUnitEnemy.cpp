#include "objects/enemies/BaseSwarmUnitEnemy.h"

#include "engine/audio/SoundPlayer.h"
#include "objects/enemies/BaseSwarmEnemy.h"

bool BaseSwarmUnitEnemy::initBaseSwarmUnitEnemy() {
    initBaseEnemy();
    arm();
    setEmptyPhysicsBody();
    addBodyParts();
    return true;
}

void BaseSwarmUnitEnemy::attackCaptain(AttackTarget&) {
    disarm();
    if (inSwarm) {
        // The swarm's own kind decides what stopping means (a bat flock stops its bats).
        if (auto* swarm = dynamic_cast<BaseSwarmEnemy*>(getParent())) swarm->setCanAttack(false);
    }
    engine::SoundPlayer::instance().playEffect("sounds/bite2.mp3");
}
