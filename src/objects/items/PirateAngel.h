#pragma once

#include <memory>

#include "engine/core/Node.h"

namespace engine {
class ArmatureDisplay;
class ArmatureFactory;
}  // namespace engine

// The captain's ghost, rising from him when his last life is lost. The game scene places it,
// sends it up and lets it remove itself.
class PirateAngel : public engine::Node {
public:
    static PirateAngel* createPirateAngel();
    bool initPirateAngel();

    engine::ArmatureDisplay* armatureDisplay = nullptr;
    // Held by pointer so that the skeleton headers stay out of this one.
    std::unique_ptr<engine::ArmatureFactory> factory;

    PirateAngel();

protected:
    ~PirateAngel() override;
};
