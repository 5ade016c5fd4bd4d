#pragma once

#include <string>

#include "objects/BaseGameObject.h"

// A bullet or fireball of the captain. It is not a counted game object: it removes itself at the
// end of its flight, or shortly after a hit.
class Projectile : public BaseGameObject {
public:
    static Projectile* createProjectile(const std::string& picture);
    bool initProjectile(const std::string& picture);
    // From now on its body grows and shrinks with its picture: a fireball that swells as it
    // flies hits only where it is drawn.
    void scaleBodyWithPicture();
};
