/*
 * Checks which listeners hear a key, in what order, and what stops it on its way. SetUp puts an
 * empty scene on the stage, listen() hangs a named listener on a new node in it, and handleKey()
 * plays the part of the platform. Each listener writes to one shared log, so a single comparison
 * covers both who heard the key and the order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/input/KeyboardDispatcher.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

class KeyboardDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        Stage::instance().reset();
        KeyboardDispatcher::instance().removeAllListeners();
        scene = Scene::create();
        Stage::instance().runWithScene(scene);
        Stage::instance().applySceneChanges();
    }
    void TearDown() override {
        // The stage and the dispatcher are shared by all tests. The listeners also capture this
        // fixture, so they must be gone before it is destroyed.
        Stage::instance().reset();
        KeyboardDispatcher::instance().removeAllListeners();
        AutoreleasePool::drain();
    }
    // The z order decides who hears a key first, and the value of uses is what the press handler
    // returns: true keeps the press from the listeners below.
    Node* listen(int z, const std::string& name, bool uses) {
        Node* node = Node::create();
        scene->addChild(node, z);
        KeyboardListener* listener = KeyboardListener::create();
        listener->onKeyPressed = [this, name, uses](Key key) {
            log.push_back(name + (key == Key::Escape ? ":escape" : ":key"));
            return uses;
        };
        listener->onKeyReleased = [this, name](Key) { log.push_back(name + ":up"); };
        KeyboardDispatcher::instance().addListener(listener, node);
        return node;
    }
    Scene* scene = nullptr;
    Log log;
};

TEST_F(KeyboardDispatch, TopmostHearsFirstAndAUsedKeyStops) {
    listen(0, "game", true);
    listen(5, "menu", true);
    listen(9, "hud", false);
    KeyboardDispatcher::instance().handleKey(Key::Escape, true);
    KeyboardDispatcher::instance().handleKey(Key::Escape, false);
    // The hud at 9 lets the press pass, the menu at 5 uses it, and the game at 0 never hears it.
    // The release is not stopped and reaches all three.
    EXPECT_EQ(log, (Log{"hud:escape", "menu:escape", "hud:up", "menu:up", "game:up"}));
}

TEST_F(KeyboardDispatch, HeldKeyIsPressedOnceUntilReleased) {
    listen(0, "game", true);
    KeyboardDispatcher::instance().handleKey(Key::Space, true);
    // A second press without a release, as key repeat sends it, is swallowed.
    KeyboardDispatcher::instance().handleKey(Key::Space, true);
    EXPECT_TRUE(KeyboardDispatcher::instance().isKeyDown(Key::Space));
    KeyboardDispatcher::instance().handleKey(Key::Space, false);
    KeyboardDispatcher::instance().handleKey(Key::Space, true);
    EXPECT_EQ(log, (Log{"game:key", "game:up", "game:key"}));
}

TEST_F(KeyboardDispatch, HiddenPausedAndRemovedNodesHearNothing) {
    Node* hidden = listen(1, "hidden", true);
    Node* paused = listen(2, "paused", true);
    Node* removed = listen(3, "removed", true);
    listen(0, "game", false);
    hidden->setVisible(false);
    paused->pause();
    removed->removeFromParent();
    KeyboardDispatcher::instance().handleKey(Key::P, true);
    EXPECT_EQ(log, (Log{"game:key"}));
    // Removing a node takes its listener along, so four become three; hidden and paused nodes stay
    // registered and are only passed over.
    EXPECT_EQ(KeyboardDispatcher::instance().getListenerCount(), 3u);
}

TEST_F(KeyboardDispatch, ListenerMayRemoveNodesWhileKeysAreDelivered) {
    Node* below = listen(0, "below", false);
    Node* top = listen(1, "top", false);
    KeyboardListener* l = KeyboardListener::create();
    l->onKeyPressed = [&](Key) {
        below->removeFromParent();
        top->removeFromParent();
        return false;
    };
    // While this listener on the top node runs, the one below is still due to hear the key. Its
    // node is removed in the middle of the delivery, so it must not be called any more.
    KeyboardDispatcher::instance().addListener(l, top);
    KeyboardDispatcher::instance().handleKey(Key::Space, true);
    AutoreleasePool::drain();
    EXPECT_EQ(log, (Log{"top:key"}));
    EXPECT_EQ(KeyboardDispatcher::instance().getListenerCount(), 0u);
}

}  // namespace
