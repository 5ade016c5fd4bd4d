#include "objects/enemies/BaseSwarmUnitEnemy.h"

#include "objects/GameTags.h"

bool BaseSwarmUnitEnemy::initBaseSwarmUnitEnemy() {
    initBaseEnemy();
    canAttack = true;
    attackKind = AttackSwarmBite;
    setEmptyPhysicsBody();
    addBodyPart(TagEnemyWeapon, {1.0f, 1.0f}, {0.0f, 0.0f}, true);
    return true;
}
