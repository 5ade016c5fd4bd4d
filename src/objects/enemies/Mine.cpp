#include "objects/enemies/Mine.h"

#include <new>

Mine* Mine::createMine() {
    auto* mine = new (std::nothrow) Mine();
    if (!mine) return nullptr;
    if (!mine->initWithFile(mine->kind().guidePath())) {
        mine->release();
        return nullptr;
    }
    mine->autorelease();
    mine->initBaseExplosiveEnemy();
    mine->scheduleUpdate();
    return mine;
}
