/*
 * Takes the engine's shared objects down one after another, users before what they use: the stage
 * and listeners let go first, so the pool and caches can then release their objects while the
 * renderer is still open.
 */
#include "engine/platform/EngineShutdown.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Stage.h"
#include "engine/input/GamepadDispatcher.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"

namespace engine {

void shutDownEngine(const std::function<void()>& closeRenderer) {
    Stage::instance().reset();
    TouchDispatcher::instance().removeAllListeners();
    KeyboardDispatcher::instance().removeAllListeners();
    GamepadDispatcher::instance().removeAllListeners();
    AutoreleasePool::drain();
    TextureCache::instance().removeAll();
    FontCache::instance().clear();
    RenderDevice::instance().detach();
    // May be empty; the sound player is shut down either way.
    if (closeRenderer) closeRenderer();
    SoundPlayer::instance().shutdown();
}

}  // namespace engine
