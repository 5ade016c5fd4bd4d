/*
 * Creates enabled touch listeners, not yet bound to a node.
 */
#include "engine/input/TouchListener.h"

namespace engine {

TouchListener* TouchListener::create() {
    return createWith<TouchListener>([](TouchListener*) { return true; });
}

}  // namespace engine
