#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/core/NodeBody.h"  // complete, so that nodes can be built outside Node.cpp

namespace engine {

class Action;
class NodeBody;
class Renderer;
class Scene;

// The scene-graph node. Conventions:
// - position is where the anchor point sits in the parent's space; a parent's space has its
//   origin at the parent's lower-left corner (a plain node has no size, so that is its position);
// - rotation is in degrees, clockwise positive, y up;
// - children are ordered by local z, then by the order in which they were added; children with
//   negative z are drawn before their parent's own picture;
// - pausing stops this node's own actions and steps, not its children's.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    using StepCallback = std::function<void(float)>;

    static Node* create();
    virtual bool init() { return true; }

    // Services that bind things to nodes without owning them (the input dispatchers' listeners)
    // are told when a node they watch is cleaned up or destroyed, so that nothing dangles.
    class RemovalObserver {
    public:
        virtual void nodeRemoved(Node* node) = 0;

    protected:
        ~RemovalObserver() = default;
    };
    static void addRemovalObserver(RemovalObserver* observer);
    static void removeRemovalObserver(RemovalObserver* observer);
    // Marks this node as watched: observers hear of its cleanup and destruction.
    void setWatchedForRemoval() { watchedForRemoval_ = true; }

    // --- transform
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setScale(float scale);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    float getScale() const { return scaleX_; }  // the x scale; equal to y unless set apart
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }

    // Local (node) space to parent space.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    // Where the node's anchor is in world space.
    Vec2 getWorldPosition() const;
    // The axis-aligned box of the content in parent space.
    Rect getBoundingBox() const;

    // --- looks
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // The opacity the node is drawn with: its own, times its parent's displayed opacity when the
    // parent cascades.
    std::uint8_t getDisplayedOpacity() const;
    void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible and every ancestor visible.
    bool isVisibleInTree() const;

    // --- identity
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }

    // --- hierarchy
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    void addChild(Node* child, int localZ, const std::string& name);
    // Removal is safe at any time, also from the child's own step or action; cleanup stops the
    // child's actions and steps (and its subtree's).
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in draw order (z, then order of arrival).
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // The scene at the root of this node's tree, if the root is a scene.
    Scene* getScene() const;

    // --- life cycle: a node is running while it is in a scene that is on screen.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and steps of this node and its subtree.
    virtual void cleanup();

    // --- per-frame steps
    void scheduleUpdate();  // calls update(dt) every tick
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateScheduled_; }
    virtual void update(float dt) {}
    // Calls callback every interval seconds (every tick for 0) until unscheduled; the callback
    // is handed the time since it last ran. A key that is already scheduled is replaced.
    void schedule(StepCallback callback, const std::string& key, float interval = 0.0f);
    void scheduleOnce(StepCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- actions (the node retains its actions)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // --- physics body (retained)
    void setPhysicsBody(NodeBody* body);
    NodeBody* getPhysicsBody() const { return body_.get(); }

    // --- drawing
    // Draws this node's own picture; world maps node space to design space.
    virtual void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity) {}
    void visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
               bool parentCascades);

    // --- per-tick work, called by the stage
    void runSteps(float dt);
    void runActions(float dt);
    // Appends this node and its subtree in scene-graph order.
    void collectSubtree(std::vector<Node*>& out);

    Node() = default;  // use create(); public so that factories can allocate

protected:
    ~Node() override;
    // This node as a scene, if it is one. getScene asks the root of every node the stage steps,
    // twice a tick, and a dynamic_cast down a class with many interfaces costs far more.
    virtual Scene* asScene() { return nullptr; }

private:
    struct Scheduled {
        std::string key;
        StepCallback callback;
        float interval = 0.0f;
        float elapsed = 0.0f;
        bool once = false;
        bool cancelled = false;
    };

    void insertChild(Node* child, int localZ);
    void sortChildrenIfNeeded() const;
    void detachChild(std::size_t index, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    float rotation_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    Size contentSize_;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    bool visible_ = true;
    int tag_ = kInvalidTag;
    std::string name_;
    int localZ_ = 0;
    std::uint64_t arrival_ = 0;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;  // retained
    mutable bool childrenDirty_ = false;

    bool running_ = false;
    bool paused_ = false;
    bool updateScheduled_ = false;
    std::vector<Scheduled> scheduled_;
    std::vector<Action*> actions_;  // retained
    RefPtr<NodeBody> body_;
    bool watchedForRemoval_ = false;
};

}  // namespace engine
