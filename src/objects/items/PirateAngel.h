#pragma once

#include "engine/core/Node.h"
#include "engine/skeleton/ArmatureFactory.h"

namespace engine {
class ArmatureDisplay;
}

// The captain's ghost, rising from him when his last life is lost. The game scene places it,
// sends it up and lets it remove itself.
class PirateAngel : public engine::Node {
public:
    static PirateAngel* createPirateAngel();
    bool initPirateAngel();

    engine::ArmatureDisplay* armatureDisplay = nullptr;
    engine::ArmatureFactory factory;

    PirateAngel() = default;
};
