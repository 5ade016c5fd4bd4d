/*
 * Keeps one table from names to plain function pointers; a name must be added before it is made,
 * and adding it again replaces its maker.
 */
#include "scenes/SceneRegistry.h"

#include <map>

#include "engine/base/Log.h"

namespace {

std::map<std::string, SceneRegistry::Maker>& makers() {
    // Built at the first call, so add works however early it runs.
    static std::map<std::string, SceneRegistry::Maker> all;
    return all;
}

}  // namespace

void SceneRegistry::add(const std::string& name, Maker maker) {
    makers()[name] = maker;
}

engine::Scene* SceneRegistry::make(const std::string& name) {
    const auto found = makers().find(name);
    if (found == makers().end() || !found->second) {
        engine::reportProblem("no scene is made by the name \"" + name + "\"");
        return nullptr;
    }
    return found->second();
}
