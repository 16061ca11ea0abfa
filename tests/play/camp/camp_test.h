/// A hunt in the forest, seen from the camp: its cells, its quests and its gold.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/items/catalogue.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/inventory/cell.h"
#include "hunt/inventory/inventory.h"
#include "hunt/progress/first_start.h"
#include "hunt/progress/vel_game_setting.h"
#include "hunt/quests/quest_card.h"
#include "hunt/quests/tent.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/n_game_menu.h"
#include "support/hunt_test.h"

namespace support {

class CampTest : public HuntTest {
protected:
    using Stacks = std::vector<std::string>;

    static hunt::Inventory& Pack() { return *hunt::Inventory::Instance; }
    /// 0 and the last are the weapon cells.
    static hunt::Cell& PackCell(int index) { return *Pack().InventoryCellMobile.at(index); }
    static hunt::VelGameLogics& Logics() { return *hunt::VelGameLogics::instance; }
    static int Gold() { return hunt::VelGameSetting::Money(); }
    static void Give(std::string_view id, int count) { Pack().AddItem(content::ItemOf(id), count); }

    /// "meat 3" for each stack, and "" for an empty cell.
    static Stacks Contents(const hunt::Inventory::Cells& cells = Pack().InventoryCellMobile) {
        Stacks stacks;
        for (const auto& cell : cells) {
            const hunt::ItemRecord& item = cell->ItemSlot();
            stacks.push_back(item ? fmt::format("{} {}", item->IdItem, cell->CountItems()) : "");
        }
        return stacks;
    }

    /// A first start-up wipes the save, so a test can only write to it afterwards.
    void SetUp() override {
        HuntTest::SetUp();
        ASSERT_TRUE(Reaches("MainMenu"));
    }

    /// Past the tutorial and its gift, with empty cells.
    void OpenAsVeteran() {
        foundation::KeystashHelper::SetBool(hunt::firstStartKey, true);
        Open("Location01");
    }

    void KillAndStartAgain() {
        KillAndRestart();
        Open("Location01");
    }

    /// A counted task, under the words that the game has for its key.
    static hunt::TaskDescription Task(std::string key, int count) {
        return {.key = key, .description = "task_" + key, .count = count};
    }

    /// Clears the board for a quest of the test's own, and takes that.
    hunt::QuestCard& Take(std::vector<hunt::TaskDescription> tasks, int minutes = 5) {
        hunt::QuestCard& card = PinUp(std::make_shared<hunt::Quest>(
            hunt::Quest{.mission = {std::move(tasks)}, .parametersLevel = {minutes, 300}}));
        card.getQuestButton->clicked.Raise();
        return card;
    }

    /// Clears the board and puts that quest alone on it, not yet taken.
    static hunt::QuestCard& PinUp(std::shared_ptr<hunt::Quest> quest) {
        // One that nobody takes would otherwise be its twin, and share its fate.
        Logics().numberOfQuest = 1;
        const auto stale = Logics().Board();
        const auto others = std::exchange(Logics().allQuests, {std::move(quest)});
        for (const auto& card : stale) card->TimeOver();
        Logics().allQuests = others;
        return *Logics().Board().front();
    }
};

}  // namespace support
