/*
 * Gives tests a HUD whose layout rests on pictures of fixed sizes, so that positions and scales
 * can be checked with plain numbers. SetUp starts the engine and then files the pictures in the
 * texture cache; a test next sets the level, island or weapon it needs and calls addHud. That
 * order matters, because the HUD reads this state when it is created. The scene and the stage come
 * from GuiTestStage, and labelsShowing searches the HUD afterwards for what it displays.
 */
#pragma once

#include <cstdio>
#include <string>

#include "GuiTestStage.h"
#include "engine/render/Label.h"
#include "ui/GUI.h"

// The HUD on plain pictures of known sizes, placed as the game scene places it.
class HudTest : public GuiTestStage {
protected:
    // The engine has to be running before textures can be filed in its cache.
    void SetUp() override {
        GuiTestStage::SetUp();
        fileHudPictures();
    }

    // The cache is keyed by path, so these strings must match the ones the HUD asks for.
    static void fileHudPictures() {
        placeholder("images/UI/scoreBackground.png", 400, 120);
        placeholder("images/UI/coin_bag.png", 100, 100);
        placeholder("images/UI/WeaponButton/buttonBg.png", 200, 200);
        for (int code = 0; code <= 5; ++code) {
            char path[64];
            // The longest path built in these buffers has 36 characters; snprintf would silently
            // cut one that didn't fit in 64.
            std::snprintf(path, sizeof path, "images/Store/Items/item_%d.png", code);
            placeholder(path, 300, 300);
        }
        placeholder("images/UI/WeaponButton/barBG.png", 200, 30);
        placeholder("images/UI/WeaponButton/bar.png", 190, 20);
        placeholder("images/UI/LifeBar/lifeBarBackground.png", 400, 60);
        placeholder("images/UI/LifeBar/lifeIcon.png", 80, 80);
        placeholder("images/UI/LifeBar/lifeBar.png", 380, 40);
        placeholder("images/UI/pause.png", 120, 120);
        placeholder("images/UI/EnergyBar/energyBarBackground.png", 400, 60);
        placeholder("images/UI/EnergyBar/rumIcon.png", 80, 80);
        placeholder("images/UI/EnergyBar/energyBar.png", 380, 40);
        placeholder("images/UI/BossLife/bossLifeBackground.png", 60, 400);
        for (int level = 1; level <= 3; ++level) {
            char path[64];
            std::snprintf(path, sizeof path, "images/UI/BossLife/boss%dFace.png", level);
            placeholder(path, 100, 100);
            for (int island = 1; island <= 5; ++island) {
                std::snprintf(path, sizeof path, "images/UI/LevelSelection/isle%d-%d.png", level,
                              island);
                placeholder(path, 200, 200);
            }
        }
        placeholder("images/UI/BossLife/life.png", 40, 380);
        placeholder("images/GameElements/coin.png", 50, 50);
        placeholder("images/UI/minimap_boat.png", 80, 60);
    }

    // A HUD as the game scene adds it: at the centre of the visible area, z 7.
    GUI* addHud() {
        GUI* gui = GUI::createGUI(nullptr);
        // Callers get null when creation fails and must check for it before using the HUD.
        if (!gui) return nullptr;
        gui->setPosition(centre());
        scene->addChild(gui, 7);
        return gui;
    }

    // The children of the HUD that are labels showing the text.
    static std::vector<engine::Label*> labelsShowing(engine::Node* parent,
                                                     const std::string& text) {
        // Looks at direct children only and needs the exact text. The pointers are borrowed: one
        // is no longer valid once its label has been removed and freed.
        std::vector<engine::Label*> found;
        for (engine::Node* child : parent->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getString() == text) found.push_back(label);
        }
        return found;
    }
};
