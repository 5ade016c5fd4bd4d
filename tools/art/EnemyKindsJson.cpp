// Writes the enemy table (src/objects/enemies/EnemyKinds.cpp) as JSON for the art tools, which
// draw every guide at its kind's size and outline its bodies: enemy_kinds_json FILE. The file
// is rewritten only when its text changes, so the pictures built from it stay up to date.
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "TableExport.h"
#include "objects/GameTags.h"
#include "objects/enemies/EnemyKind.h"

namespace {

const char* familyName(EnemyFamily family) {
    switch (family) {
        case EnemyFamily::Explosive:
            return "explosive";
        case EnemyFamily::Stalker:
            return "stalker";
        case EnemyFamily::Bouncing:
            return "bouncing";
        case EnemyFamily::Flying:
            return "flying";
        case EnemyFamily::Ranged:
            return "ranged";
        case EnemyFamily::SwarmUnit:
            return "swarm unit";
        case EnemyFamily::Swarm:
            return "swarm";
        case EnemyFamily::Boss:
            return "boss";
        case EnemyFamily::Other:
            break;
    }
    return "other";
}

const char* attackName(AttackKind attack) {
    switch (attack) {
        case AttackBite:
            return "bite";
        case AttackSwarmBite:
            return "swarm bite";
        case AttackElectric:
            return "electric";
        case AttackExplode:
            return "explode";
        case AttackNone:
            break;
    }
    return "none";
}

// A fraction as the table means it (1/3, not 0.3333333432674408).
double fraction(float value) {
    return std::round(static_cast<double>(value) * 1e6) / 1e6;
}

// What a box does, as the art tools colour it: "weapon" hurts, "weak" is where a hit kills.
const char* roleName(int tag) {
    return tag == TagEnemyWeapon ? "weapon" : "weak";
}

nlohmann::json describe(const EnemyKind& kind) {
    nlohmann::json bodies = nlohmann::json::array();
    for (const BodyBox& box : kind.bodies) {
        bodies.push_back({{"role", roleName(box.tag)},
                          {"size", {fraction(box.size.x), fraction(box.size.y)}},
                          {"centre", {fraction(box.centre.x), fraction(box.centre.y)}}});
    }
    return {{"name", kind.name},
            {"type", kind.type},
            {"family", familyName(kind.family)},
            {"attack", attackName(kind.attack)},
            {"guide", kind.guide},
            {"guideSize", {kind.guideSize.width, kind.guideSize.height}},
            {"bodies", bodies},
            {"pictureCentre", {fraction(kind.pictureCentre.x), fraction(kind.pictureCentre.y)}},
            {"armature",
             {{"file", kind.armature.file},
              {"name", kind.armature.name},
              {"firstAnimation", kind.armature.firstAnimation}}}};
}

}  // namespace

int main(int argc, char** argv) {
    nlohmann::json kinds = nlohmann::json::array();
    for (const EnemyKind& kind : enemyKinds()) kinds.push_back(describe(kind));
    return exportTable(argc, argv, "enemy_kinds_json", nlohmann::json{{"kinds", kinds}});
}
