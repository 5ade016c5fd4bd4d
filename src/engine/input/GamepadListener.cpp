/*
 * Creates controller listeners through createWith, passing a callback that always returns true.
 */
#include "engine/input/GamepadListener.h"

namespace engine {

GamepadListener* GamepadListener::create() {
    return createWith<GamepadListener>([](GamepadListener*) { return true; });
}

}  // namespace engine
