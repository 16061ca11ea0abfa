/// The whole game with a player in its menus, who goes everywhere by pointer.
#pragma once

#include "hunt/progress/vel_game_setting.h"
#include "shell/setup/custom_info_level_loader.h"
#include "support/game_test.h"

namespace support {

class MenuTest : public GameTest {
protected:
    static int Gold() { return hunt::VelGameSetting::Money(); }

    /// Clicks one thing after another, and lets each page slide or fade in.
    void Follow(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Click(name);
            Step(16);
        }
    }

    /// Until the main page is there, with the free prize's dialog out of the way.
    void AwaitMenu() {
        ASSERT_TRUE(Reaches("MainMenu"));
        Step(16);
        if (IsShown("Free prize/close")) Click("Free prize/close");
    }

    /// Until the progress loader has handed the scene over.
    void AwaitHunt(std::string_view scene) {
        ASSERT_TRUE(Reaches(scene));
        ASSERT_TRUE(StepUntil([] { return !shell::CustomInfoLevelLoader::instance; }));
        Step();
    }

    /// Drags the slider in that row to a share of its length.
    void Slide(const std::string& row, float share) {
        const engine::Rect bar = engine::Widget::Of(*FindShown(row + "/Travel")).ScreenBounds();
        Drag(bar.Centre(), bar.Centre() + engine::Vec2((share - 0.5f) * bar.Size().x, 0));
    }
};

}  // namespace support
