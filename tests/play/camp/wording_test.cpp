/*
 * Leads through the mission, the tent, the shop, the inventory and the achievements, once in each
 * language listed at the end, and checks that the texts can be read whole. ExpectToFit judges only
 * what is shown at that moment, so it is called again after each change of card, page or panel.
 * The quests and shop rows are read from the game's own content, so new ones are covered without a
 * change here.
 */
#include "camp_test.h"
#include "content/achievements/achievements.h"
#include "content/hunt/quests/quest_book.h"
#include "content/items/shop_rows.h"
#include "content/theme/theme.h"
#include "foundation/localisation/localizator.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/progress/achivements_controll.h"

namespace {

using namespace engine;
using namespace hunt;

class CampWordingTest : public support::CampTest,
                        public testing::WithParamInterface<SystemLanguage> {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the language is set before the
    // test opens a scene.
    CampWordingTest() { settings.device.language = GetParam(); }

    /// No text below it is cut off, and nothing reaches beyond the screen.
    void ExpectToFit(std::string_view screen) {
        Step(2);
        // Ends this call before the missing screen is searched for texts; the calling test goes on
        // to its next screen.
        ASSERT_TRUE(IsShown(screen)) << screen;
        for (Text* text : FindShown(screen)->FindAllInChildren<Text>()) {
            support::ExpectToRead(*text);
            const Rect bounds = Widget::Of(text->Object()).ScreenBounds();
            EXPECT_TRUE(bounds.min.y >= 0 && bounds.max.y <= float(settings.height)) << text->text;
        }
    }
};

TEST_P(CampWordingTest, FitsOnEveryCardPageAndPanel) {
    Open("Location03");
    for (const ItemRecord& item : content::AllItems()) {
        EXPECT_TRUE(foundation::Localizator::HasString(item->NameItem, GetParam())) << item->IdItem;
    }
    ExpectToFit("Mission");
    Tent::Instance->OpenTent();
    ExpectToFit("TentScreen");
    Click("quest_hand_in");

    for (const auto& quest : content::QuestsOf("valley")) {
        // With a single quest to draw from, the card that follows the one timed out has to be this
        // quest's.
        Logics().allQuests = {quest};
        Logics().Board().front()->TimeOver();
        ExpectToFit("TentScreen");
    }

    // Enough to buy from row after row, so that the pages are also seen with their wording after a
    // purchase.
    VelGameSetting::SetMoney(99999);
    Click("shop");
    const content::ShopRows shop = content::ShopRows::Load();
    for (const auto& [tab, rows] : {std::pair{"shop_weapons", shop.weapons},
                                    {"shop_bags", shop.bags},
                                    {"shop_food", shop.food},
                                    {"shop_other", shop.other}}) {
        Click(tab);
        for (const content::ShopRow& row : rows) {
            // The rows have Show buttons only where a tab holds more than one.
            if (rows.size() > 1) Click("Show " + row.key);
            ExpectToFit("TentScreen");
            if (!row.IsOwned()) Click(row.key + "/buy");
            ExpectToFit("TentScreen");
        }
    }
    Click("plus");
    ExpectToFit("TentScreen");

    InventoryInterface::Instance->OpenCarSafe(true);
    InventoryInterface::Instance->OpenUsePanel(content::ItemOf("food02"));
    ExpectToFit("InventoryScreen");

    AchivementsControll& achievements = *AchivementsControll::instance;
    achievements.ShowMessage(0);
    // The first message gets a second to appear; after that the loop only changes what it says.
    Pass(1);
    for (int i = 0; i < int(achievements.achivements.size()); ++i) {
        achievements.ShowMessage(i);
        ExpectToFit("AchievementMessage");
    }

    // Builds the achievement rows on a canvas of their own, which spares the test a way through
    // the main menu.
    Build([] {
        using namespace content;
        FillWithAchievements(Filling(Grid(ScreenCanvas("Rows"), 2), {40, 0}));
    });
    ExpectToFit("Rows");
}

using enum SystemLanguage;
INSTANTIATE_TEST_SUITE_P(Languages, CampWordingTest,
                         testing::Values(English, German, Spanish, French, Italian, Portuguese,
                                         Russian, Chinese, Japanese, Korean),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
