/*
 * Writes the running scene, the captain and the touch counts as one line of JSON, and in the
 * browser build exports it as a C function. The text is built afresh on each call from the
 * engine's singletons, and nothing is stored in the game.
 */
#include "app/PageState.h"

#include <sstream>

#include "engine/core/Stage.h"
#include "engine/input/TouchDispatcher.h"
#include "game/Captain.h"
#include "game/GameScene.h"
#include "scenes/LevelSelectionScene.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

const char* sceneName(engine::Scene* scene) {
    if (!scene) return "none";
    if (dynamic_cast<GameScene*>(scene)) return "play";
    if (dynamic_cast<LevelSelectionScene*>(scene)) return "map";
    return "other";
}

}  // namespace

std::string describePageState() {
    engine::Scene* running = engine::Stage::instance().getRunningScene();
    const engine::TouchDispatcher::Counts& touches =
        engine::TouchDispatcher::instance().getCounts();
    std::ostringstream out;
    out << "{\"scene\":\"" << sceneName(running) << "\"";
    // The keys vary with the scene: "paused" comes only in play, and "captain" only if there is
    // one, so a reader must expect either to be absent.
    if (auto* game = dynamic_cast<GameScene*>(running)) {
        out << ",\"paused\":" << (game->isPaused() ? "true" : "false");
        if (const Captain* captain = game->getCaptain()) {
            out << ",\"captain\":{\"x\":" << captain->getPositionX()
                << ",\"y\":" << captain->getPositionY() << ",\"rum\":" << captain->getEnergy()
                << "}";
        }
    }
    // The first closing brace ends "touches", the second the whole object.
    out << ",\"touches\":{\"began\":" << touches.began << ",\"ended\":" << touches.ended
        << ",\"cancelled\":" << touches.cancelled << "}}";
    return out.str();
}

#ifdef __EMSCRIPTEN__
// Called from the page's script; the text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* brinehook_page_state() {
    static std::string text;
    text = describePageState();
    return text.c_str();
}
#endif
