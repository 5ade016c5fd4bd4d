#pragma once

namespace engine {
class Node;
}  // namespace engine

class Captain;
class IslandInfo;

// What the play scene's rule nodes (the weapon rescue, the stayers' retreat, the island's stall
// watch) see of the run: the field whose children are the level objects, the captain on it, the
// island being served and whether the run is lost. The play scene implements it and hands it to
// each of them when it makes them.
class PlayFieldView {
public:
    // The node the level objects are children of; a rule node adds to it or sends from it.
    virtual engine::Node& fieldNode() = 0;
    virtual Captain* getCaptain() const = 0;
    virtual IslandInfo* getIslandInfo() const = 0;
    // The last life is lost: the run waits for its lose panel or a restart.
    virtual bool isGameOver() const = 0;
    // The level objects on the field now.
    virtual int gameObjectsCount() const = 0;

protected:
    ~PlayFieldView() = default;
};
