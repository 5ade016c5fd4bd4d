#pragma once

// Adds the menu scenes' makers to the SceneRegistry under their scene_names; the app does it at
// start, and the tests before they run.
void registerShellScenes();
