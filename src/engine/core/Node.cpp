/*
 * Keeps a tree of retained nodes and carries transforms, opacity, steps and actions through it.
 * Entering and leaving the screen runs down the tree: insertChild and detachChild trigger it when
 * the parent is running, and onEnter and onExit pass it on to the children and the physics body.
 * Children are sorted lazily, so changes only set childrenDirty_ and getChildren does the work.
 * Callbacks may alter the tree while it is being walked, so the walks that run them retain what
 * they touch, work on copies, or mark entries and sweep them later.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/NodeBody.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Numbers start at 1 and are not reused, so siblings with equal z never tie. A child that is
// removed and added again gets a new number and goes behind them.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// A plain array so that it outlives every node, also during static destruction at exit.
constexpr int kMaxRemovalObservers = 8;
Node::RemovalObserver* removalObservers[kMaxRemovalObservers] = {};
int removalObserverCount = 0;

void notifyRemoval(Node* node) {
    for (int i = 0; i < removalObserverCount; ++i) removalObservers[i]->nodeRemoved(node);
}
}  // namespace

// Null, a repeated observer and a ninth one are ignored without a report.
void Node::addRemovalObserver(RemovalObserver* observer) {
    if (!observer || removalObserverCount == kMaxRemovalObservers) return;
    for (int i = 0; i < removalObserverCount; ++i) {
        if (removalObservers[i] == observer) return;
    }
    removalObservers[removalObserverCount++] = observer;
}

void Node::removeRemovalObserver(RemovalObserver* observer) {
    for (int i = 0; i < removalObserverCount; ++i) {
        if (removalObservers[i] == observer) {
            // The last observer fills the gap, so order is not kept: removing A from A, B, C
            // leaves C, B.
            removalObservers[i] = removalObservers[--removalObserverCount];
            return;
        }
    }
}

Node* Node::create() {
    return createWith<Node>([](Node* n) { return n->init(); });
}

Node::~Node() {
    // By now the derived parts of the node are already destroyed, so observers can rely on the
    // pointer only as an identity.
    if (watchedForRemoval_) notifyRemoval(this);
    for (Action* action : actions_) {
        action->stop();
        action->release();
    }
    actions_.clear();
    for (Node* child : children_) {
        // A child that someone else retains outlives this node and must not keep a pointer to it.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // The body may be retained elsewhere too, so it is detached before body_ gives up its
    // reference.
    if (body_) body_->detachFromNode();
}

// --- transform

void Node::setPosition(Vec2 position) {
    position_ = position;
}
void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}
void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
}
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}
void Node::setScaleX(float sx) {
    scaleX_ = sx;
}
void Node::setScaleY(float sy) {
    scaleY_ = sy;
}
void Node::setContentSize(Size size) {
    contentSize_ = size;
}

AffineTransform Node::nodeToParentTransform() const {
    // T(position) * R(clockwise) * S(scale) * T(-anchor in points)
    AffineTransform r = AffineTransform::rotationClockwise(rotation_);
    // Scale multiplies the rotated axes, x into a and b, y into c and d, so uneven scaling follows
    // the node's own axes rather than the parent's.
    AffineTransform m{r.a * scaleX_, r.b * scaleX_, r.c * scaleY_, r.d * scaleY_, 0.0f, 0.0f};
    Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The translation puts the anchor on position_. Unrotated, with size 40x20, anchor (0.5, 0.5),
    // scale 2 and position (100, 50), the shift is (40, 20) and the lower-left corner lands at
    // (60, 30).
    Vec2 shifted = m.applyToVector(anchorPoints);
    m.tx = position_.x - shifted.x;
    m.ty = position_.y - shifted.y;
    return m;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through this node's transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::getWorldPosition() const {
    // position_ is already in the parent's space, so this node's own rotation and scale play no
    // part.
    return parent_ ? parent_->convertToWorldSpace(position_) : position_;
}

Rect Node::getBoundingBox() const {
    AffineTransform t = nodeToParentTransform();
    // All four corners are needed because rotation or a negative scale can make any of them the
    // extreme one: 40x20 turned by 90 degrees gives a box 20 wide and 40 high. Children do not
    // count.
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                       t.apply({0, contentSize_.height}),
                       t.apply({contentSize_.width, contentSize_.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// --- looks

std::uint8_t Node::getDisplayedOpacity() const {
    if (parent_ && parent_->cascadeOpacity_) {
        // The product is computed as int and rounded down: 128 under a displayed 128 gives 16384 /
        // 255 = 64. visit uses the same formula from the top down, so the two must change
        // together.
        return static_cast<std::uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
    }
    return opacity_;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    // Only marks the order as stale. The arrival number stays, so among equal z the node sorts by
    // when it was added, not by when its z changed.
    if (parent_) parent_->childrenDirty_ = true;
}

// --- hierarchy

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZ) {
    // A child that still has a parent is refused, not moved: remove it from there first.
    if (!child || child->parent_ || child == this) return;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, int tag) {
    if (!child || child->parent_ || child == this) return;
    // Set only after the checks, so a refused child keeps its old tag.
    child->tag_ = tag;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (!child || child->parent_ || child == this) return;
    child->name_ = name;
    insertChild(child, localZ);
}

void Node::insertChild(Node* child, int localZ) {
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZ;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    childrenDirty_ = true;
    // Comes last, so that onEnter sees the finished link to the parent. Under a parent that is not
    // running, the child enters later, with the parent's own onEnter.
    if (running_) child->onEnter();
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        return l->localZ_ != r->localZ_ ? l->localZ_ < r->localZ_ : l->arrival_ < r->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

// onExit runs while parent_ is still set, so that getScene can still reach the scene. The release
// comes last because it may destroy the child.
void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    detachChild(static_cast<std::size_t>(found - children_.begin()), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Taking the last child each time means no others have to shift.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // Removes only the first match in draw order; others with the same tag stay.
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return const_cast<Node*>(root)->asScene();
}

// --- life cycle

void Node::onEnter() {
    // Set before the children are walked: a sibling added by a child's onEnter is missing from the
    // snapshot, but insertChild then enters it at once.
    running_ = true;
    if (body_) body_->nodeEntered(getScene());
    // A child's onEnter may add or remove siblings: walk a retained copy.
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot) {
        // Skips children that were removed meanwhile, or removed and added again and so already
        // entered.
        if (c->parent_ == this && !c->running_) c->onEnter();
        c->release();
    }
}

void Node::onExit() {
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot) {
        if (c->parent_ == this && c->running_) c->onExit();
        c->release();
    }
    // The reverse of onEnter: children leave first, then the body, and running_ falls last.
    if (body_) body_->nodeExited(getScene());
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    if (watchedForRemoval_) notifyRemoval(this);
    for (Node* child : children_) child->cleanup();
}

// --- per-frame steps

void Node::scheduleUpdate() {
    updateScheduled_ = true;
}
void Node::unscheduleUpdate() {
    updateScheduled_ = false;
}

void Node::schedule(StepCallback callback, const std::string& key, float interval) {
    // The old entry is only cancelled and the new one goes to the end, so a replaced callback
    // loses its place in the order and its elapsed time.
    unschedule(key);
    scheduled_.push_back({key, std::move(callback), interval, 0.0f, false, false});
}

void Node::scheduleOnce(StepCallback callback, float delay, const std::string& key) {
    unschedule(key);
    scheduled_.push_back({key, std::move(callback), delay, 0.0f, true, false});
}

void Node::unschedule(const std::string& key) {
    for (Scheduled& s : scheduled_) {
        // Marked, not erased: runSteps may be walking scheduled_ by index, and erasing would shift
        // the entries under it.
        if (s.key == key) s.cancelled = true;
    }
}

void Node::unscheduleAll() {
    updateScheduled_ = false;
    for (Scheduled& s : scheduled_) s.cancelled = true;
}

bool Node::isScheduled(const std::string& key) const {
    // Cancelled entries can linger until the next runSteps sweep, so they must not count.
    return std::any_of(scheduled_.begin(), scheduled_.end(),
                       [&](const Scheduled& s) { return s.key == key && !s.cancelled; });
}

void Node::pause() {
    paused_ = true;
}
void Node::resume() {
    paused_ = false;
}

void Node::runSteps(float dt) {
    if (paused_ || !running_) return;
    retain();  // a step may remove this node from its parent
    if (updateScheduled_) update(dt);
    // Callbacks may schedule more; new ones wait for the next tick.
    std::size_t count = scheduled_.size();
    // Indexes, not iterators, because a callback that schedules can reallocate the vector. Pausing
    // or removing the node ends the pass at once.
    for (std::size_t i = 0; i < count && running_ && !paused_; ++i) {
        if (scheduled_[i].cancelled) continue;
        scheduled_[i].elapsed += dt;
        // The margin absorbs float rounding in the summed ticks. Any excess is not carried over:
        // with interval 0.5 and ticks of 0.2, the callback runs on the third tick, is handed 0.6
        // and counts from 0 again.
        if (scheduled_[i].elapsed + 1e-6f < scheduled_[i].interval) continue;
        float elapsed = scheduled_[i].elapsed;
        scheduled_[i].elapsed = 0.0f;
        // Cancelled before the call, so that the callback can schedule the same key anew without
        // its new entry being struck out.
        if (scheduled_[i].once) scheduled_[i].cancelled = true;
        StepCallback callback = scheduled_[i].callback;  // the callback may unschedule itself
        callback(elapsed);
    }
    std::erase_if(scheduled_, [](const Scheduled& s) { return s.cancelled; });
    // May destroy this node, so no member may be touched after it.
    release();
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    action->retain();
    actions_.push_back(action);
    action->startWithTarget(this);
    return action;
}

void Node::stopAllActions() {
    std::vector<Action*> old;
    // Emptying the list first lets stop() start or stop actions on this node without disturbing
    // the loop.
    old.swap(actions_);
    for (Action* action : old) {
        action->stop();
        action->release();
    }
}

void Node::stopAction(Action* action) {
    auto found = std::find(actions_.begin(), actions_.end(), action);
    if (found == actions_.end()) return;
    // Erased before stop(), so that a nested stopAction for the same action finds nothing and does
    // not release it twice.
    actions_.erase(found);
    action->stop();
    action->release();
}

void Node::stopActionByTag(int tag) {
    if (Action* a = getActionByTag(tag)) stopAction(a);
}

Action* Node::getActionByTag(int tag) const {
    for (Action* a : actions_) {
        if (a->getTag() == tag) return a;
    }
    return nullptr;
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(actions_.size());
}

void Node::runActions(float dt) {
    if (paused_ || !running_ || actions_.empty()) return;
    retain();
    // An action's callback may stop actions or start new ones: step a retained copy, and only
    // those still owned by this node.
    std::vector<Action*> snapshot = actions_;
    for (Action* a : snapshot) a->retain();
    for (Action* a : snapshot) {
        if (paused_ || !running_) break;
        if (std::find(actions_.begin(), actions_.end(), a) == actions_.end()) continue;
        a->step(dt);
        // If the step already stopped the action, stopAction no longer finds it and does nothing.
        if (a->isDone()) stopAction(a);
    }
    for (Action* a : snapshot) a->release();
    release();
}

// --- physics

void Node::setPhysicsBody(NodeBody* body) {
    // The old body leaves the scene before it is detached, and the new one is attached before it
    // enters. Null just removes the body.
    if (body_ && running_) body_->nodeExited(getScene());
    if (body_) body_->detachFromNode();
    body_ = body;
    if (body_) {
        body_->attachToNode(this);
        if (running_) body_->nodeEntered(getScene());
    }
}

// --- drawing and traversal

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                 bool parentCascades) {
    if (!visible_) return;
    AffineTransform world = parentWorld * nodeToParentTransform();
    std::uint8_t opacity =
        parentCascades ? static_cast<std::uint8_t>(opacity_ * parentOpacity / 255) : opacity_;
    const std::vector<Node*>& kids = getChildren();
    std::size_t i = 0;
    // The children are sorted by z, so the negative ones come first; i then carries on after this
    // node's own picture.
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) {
        kids[i]->visit(renderer, world, opacity, cascadeOpacity_);
    }
    draw(renderer, world, opacity);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, world, opacity, cascadeOpacity_);
}

void Node::collectSubtree(std::vector<Node*>& out) {
    // The parent comes before all its children, even those with negative z, unlike in visit. The
    // pointers are not retained here.
    out.push_back(this);
    for (Node* child : getChildren()) child->collectSubtree(out);
}

}  // namespace engine
