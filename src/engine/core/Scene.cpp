#include "engine/core/Scene.h"

#include "engine/core/Stage.h"

namespace engine {

Scene* Scene::create() {
    return createWith<Scene>([](Scene* s) { return s->init(); });
}

bool Scene::init() {
    setContentSize(Stage::instance().getVisibleSize());
    return true;
}

void Scene::onEnter() {
    Node::onEnter();
}

}  // namespace engine
