/*
 * Creates enabled key listeners, not yet bound to a node.
 */
#include "engine/input/KeyboardListener.h"

namespace engine {

KeyboardListener* KeyboardListener::create() {
    return createWith<KeyboardListener>([](KeyboardListener*) { return true; });
}

}  // namespace engine
