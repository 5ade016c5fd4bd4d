/*
 * Creates a mine through the explosive base's set-up and schedules its updates.
 */
#include "objects/enemies/Mine.h"

Mine* Mine::createMine() {
    Mine* mine =
        engine::createWith<Mine>([](Mine* made) { return made->initBaseExplosiveEnemy(); });
    if (mine) mine->scheduleUpdate();
    return mine;
}
