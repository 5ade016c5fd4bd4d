/*
 * Registers a maker for the story, the map and the store, so that code can ask for these scenes by
 * name. The lambdas turn each scene into a plain engine::Scene*.
 */
#include "app/ShellScenes.h"

#include "scenes/IntroScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StoreScene.h"

void registerShellScenes() {
    SceneRegistry::add(scene_names::kStory,
                       []() -> engine::Scene* { return IntroScene::createIntroScene(); });
    SceneRegistry::add(scene_names::kMap, []() -> engine::Scene* {
        return LevelSelectionScene::createLevelSelectionScene();
    });
    SceneRegistry::add(scene_names::kStore,
                       []() -> engine::Scene* { return StoreScene::createStoreScene(); });
}
