/*
 * Builds a wait whose update does nothing, so only the clock in ActionInterval::advance runs it
 * down.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return createWith<DelayTime>([&](DelayTime* a) {
        a->setDuration(duration);
        return true;
    });
}

DelayTime* DelayTime::clone() const {
    return create(getDuration());
}

}  // namespace engine
