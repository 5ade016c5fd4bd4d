/*
 * Notices when an island stands still and gets it moving again. Each frame update takes a snapshot
 * of the field and compares it with the last one; a change, or a moment when the island is not
 * waiting, starts the quiet time over. Once the quiet time reaches kStallSeconds, releaseWait
 * reports the stall and then either ends the kill wait or sends the remaining objects away. The
 * watch holds plain pointers to the field, the wait and the run, so all three must outlive it.
 */
#include "game/IslandStallWatch.h"

#include <map>
#include <string>
#include <vector>

#include "data/IslandInfo.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/FormatPath.h"
#include "engine/base/Invariant.h"
#include "engine/base/Log.h"
#include "game/Captain.h"
#include "game/IslandWait.h"
#include "game/PlayFieldView.h"
#include "game/RunProgress.h"
#include "objects/BaseGameObject.h"
#include "objects/GameTags.h"
#include "objects/enemies/BaseEnemy.h"
#include "objects/enemies/BaseRangedEnemy.h"
#include "objects/items/PirateParrot.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 1.0f;

BaseGameObject* fieldObject(Node* node) {
    if (node->getName() != kGameObjectName) return nullptr;
    return dynamic_cast<BaseGameObject*>(node);
}

// What the report calls an object on the field.
std::string nameOf(const BaseGameObject* object) {
    if (const auto* enemy = dynamic_cast<const BaseEnemy*>(object)) return enemy->kindName();
    if (dynamic_cast<const PirateParrot*>(object)) return "parrot";
    if (object->getTag() == TagRumBottle) return "bottle";
    if (object->getTag() == TagCoinItem) return "chest";
    return "object";
}

// Off the field, harmless on the way: a stayer withdraws the way it came, anything else fades.
void sendAway(BaseGameObject* object) {
    // withdraw() may leave the flag unset; such a stayer is disarmed and faded like the rest.
    if (auto* stayer = dynamic_cast<BaseRangedEnemy*>(object)) {
        stayer->withdraw();
        if (stayer->withdrawing) return;
    }
    if (auto* enemy = dynamic_cast<BaseEnemy*>(object)) enemy->disarm();
    // The object is marked only after the fade, so it still counts as on the field until then. The
    // action runs on the object itself, which is why the callback can hold a bare pointer.
    object->runAction(Sequence::create(
        {FadeOut::create(kFadeSeconds), CallFunc::create([object] { object->markToDelete(); })}));
}

}  // namespace

IslandStallWatch* IslandStallWatch::createIslandStallWatch(PlayFieldView& field, IslandWait& wait,
                                                           const RunProgress& run) {
    IslandStallWatch* watch = createWith<IslandStallWatch>(
        [&](IslandStallWatch* node) { return node->initIslandStallWatch(field, wait, run); });
    if (watch) watch->scheduleUpdate();
    return watch;
}

bool IslandStallWatch::initIslandStallWatch(PlayFieldView& field, IslandWait& wait,
                                            const RunProgress& run) {
    if (!init()) return false;
    field_ = &field;
    wait_ = &wait;
    run_ = &run;
    // look() reads through field_, so the pointers must be set first.
    last_ = look();
    return true;
}

IslandStallWatch::Signs IslandStallWatch::look() const {
    Signs signs;
    signs.island = field_->getIslandInfo();
    signs.served = signs.island ? signs.island->getAdvancePercent() : 0.0f;
    signs.onField = field_->gameObjectsCount();
    signs.lives = field_->getCaptain() ? field_->getCaptain()->getLifesLeft() : 0;
    return signs;
}

// A wait that only something on the field can end: a wait on a kill or a pickup, or the end of
// an island with nothing left to serve (a wait of 0 that serves nothing for so long).
bool IslandStallWatch::isWaiting() const {
    if (field_->isGameOver() || !field_->getCaptain() || !field_->getIslandInfo()) return false;
    return wait_->spawnWaitSeconds() <= 0.0f && field_->gameObjectsCount() > 0;
}

// Counts by name, in alphabetical order: two parrots and a chest give "chest, 2 parrot".
std::string IslandStallWatch::fieldText() const {
    std::map<std::string, int> counts;
    for (Node* child : field_->fieldNode().getChildren()) {
        if (const BaseGameObject* object = fieldObject(child)) ++counts[nameOf(object)];
    }
    std::string text;
    for (const auto& [name, count] : counts) {
        if (!text.empty()) text += ", ";
        text += count > 1 ? std::to_string(count) + " " + name : name;
    }
    return text;
}

void IslandStallWatch::tell(const std::string& wait, const std::string& outcome) {
    const std::string island = formatPath("%d-%d", run_->getLevel(), run_->getIsland());
    // One report per island and kind of wait; a repeated stall is still released, but silently.
    if (!told_.insert(island + " " + wait).second) return;
    reportProblem("island " + island + " stood still for " +
                  std::to_string(static_cast<int>(kStallSeconds)) + " s " + wait +
                  " (on the field: " + fieldText() + "); " + outcome);
}

void IslandStallWatch::releaseWait() {
    BRINEHOOK_ASSERT(isWaiting(), "a wait is released only while the island waits");
    ++releases_;
    // Below 0 is a kill wait. After the assertion only 0 is left for the code further down.
    if (wait_->spawnWaitSeconds() < 0.0f) {
        tell("waiting on a kill or a pickup", "the island goes on");
        wait_->endKillWait();
        return;
    }
    tell("with nothing left to serve", "what is left leaves the field");
    // Walks a copy of the child list, so that a change to the list while objects are sent away
    // cannot upset the loop.
    for (Node* child : std::vector<Node*>(field_->fieldNode().getChildren())) {
        if (BaseGameObject* object = fieldObject(child); object && !object->isMarkedToDelete()) {
            sendAway(object);
        }
    }
}

void IslandStallWatch::update(float dt) {
    const Signs now = look();
    if (!(now == last_) || !isWaiting()) {
        last_ = now;
        quiet_ = 0.0f;
        return;
    }
    quiet_ += dt;
    if (quiet_ < kStallSeconds) return;
    // Starting from zero gives the release a full kStallSeconds to show an effect before the next
    // one.
    quiet_ = 0.0f;
    releaseWait();
}
