// Writes the weapon table (kWeaponRows in src/data/WeaponCode.h) as JSON for the art tools and the
// soak tool, which draw and name every weapon from it: weapons_json FILE. The file is rewritten
// only when its text changes, so the pictures built from it stay up to date.
#include <nlohmann/json.hpp>
#include <string>

#include "TableExport.h"
#include "data/WeaponCode.h"

namespace {

const char* makerName(WeaponMaker maker) {
    switch (maker) {
        case WeaponMaker::Sword:
            return "Sword";
        case WeaponMaker::Pistol:
            return "Pistol";
        case WeaponMaker::Chainsaw:
            return "Chainsaw";
        case WeaponMaker::FlameThrower:
            return "FlameThrower";
        case WeaponMaker::ToiletPump:
            break;
    }
    return "ToiletPump";
}

nlohmann::json describe(const WeaponRow& row) {
    return {{"code", row.code},
            {"key", row.key},
            {"price", row.price},
            {"requiredLevel", row.requiredLevel},
            {"damage", row.damage},
            {"scoreMultiplier", row.scoreMultiplier},
            {"shots", row.shots},
            {"rechargeSeconds", row.rechargeSeconds},
            {"ranged", row.shots > 0},
            {"picture", row.picture},
            {"shotPicture", row.shotPicture},
            {"storePicture", "images/Store/Items/item_" + std::to_string(row.code) + ".png"},
            {"sound", row.sound},
            {"maker", makerName(row.maker)}};
}

}  // namespace

int main(int argc, char** argv) {
    nlohmann::json weapons = nlohmann::json::array();
    for (const WeaponRow& row : weaponRows()) weapons.push_back(describe(row));
    return exportTable(argc, argv, "weapons_json", nlohmann::json{{"weapons", weapons}});
}
