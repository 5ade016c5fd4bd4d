#include "objects/enemies/EggCroc.h"

#include <new>

using namespace engine;

EggCroc* EggCroc::createEggCroc() {
    auto* egg = new (std::nothrow) EggCroc();
    if (!egg) return nullptr;
    if (!egg->initWithFile(egg->kind().guidePath())) {
        egg->release();
        return nullptr;
    }
    egg->autorelease();
    egg->initBaseExplosiveEnemy();
    egg->scheduleUpdate();
    return egg;
}
