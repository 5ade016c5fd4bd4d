/*
 * Makes a floating egg: the explosive base does all the set-up, then per-frame updates begin.
 */
#include "objects/enemies/EggCroc.h"

using namespace engine;

EggCroc* EggCroc::createEggCroc() {
    EggCroc* egg =
        createWith<EggCroc>([](EggCroc* made) { return made->initBaseExplosiveEnemy(); });
    if (egg) egg->scheduleUpdate();
    return egg;
}
