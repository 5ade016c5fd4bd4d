#pragma once

#include <string>

namespace engine {
class Scene;
}

// The names the menu scenes are made by.
namespace scene_names {
inline constexpr const char* kStory = "story";
inline constexpr const char* kMap = "map";
inline constexpr const char* kStore = "store";
}  // namespace scene_names

// Menu scenes made by name, so that the story, the map and the store, which lead to one another,
// need not include one another. The app adds the makers at start (app/ShellScenes.cpp), as it
// hands the play scene its level end's maker.
class SceneRegistry {
public:
    using Maker = engine::Scene* (*)();

    // Adds or replaces the maker of a name.
    static void add(const std::string& name, Maker maker);
    // The scene of a name; null (and reported) for a name nothing was added for, or when making
    // it failed.
    static engine::Scene* make(const std::string& name);
};
