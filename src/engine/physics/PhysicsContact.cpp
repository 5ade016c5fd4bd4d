/*
 * Resolves a contact's shapes to their bodies and nodes afresh on each call, giving null as soon
 * as a link in that chain is missing, and makes listeners that start without a callback.
 */
#include "engine/physics/PhysicsContact.h"

#include "engine/physics/PhysicsBody.h"

namespace engine {

PhysicsBody* PhysicsContact::getBodyA() const {
    return shapeA_ ? shapeA_->getBody() : nullptr;
}
PhysicsBody* PhysicsContact::getBodyB() const {
    return shapeB_ ? shapeB_->getBody() : nullptr;
}

Node* PhysicsContact::getNodeA() const {
    PhysicsBody* body = getBodyA();
    return body ? body->getNode() : nullptr;
}

Node* PhysicsContact::getNodeB() const {
    PhysicsBody* body = getBodyB();
    return body ? body->getNode() : nullptr;
}

PhysicsContactListener* PhysicsContactListener::create() {
    return createWith<PhysicsContactListener>([](PhysicsContactListener*) { return true; });
}

}  // namespace engine
