#pragma once

#include "objects/BaseGameObject.h"

// What the snowman throws: it hurts the captain whenever it begins to touch him and flies on.
class Snowball : public BaseGameObject {
public:
    static Snowball* createSnowball();
    bool initSnowball();
    void update(float dt) override;
};
