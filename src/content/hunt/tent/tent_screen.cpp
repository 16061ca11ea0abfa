/*
 * Builds the tent's screen and connects it to a Tent component, which opens and closes the parts.
 * BuildTent adds that component to the camp's tent, then fills its fields with the header, the
 * quest board, the shop and the gold page, the last two hidden. The hunter comes in through two
 * use points, and goes out by way of the menu, whose return to its normal state closes the tent.
 */
#include "content/hunt/tent/tent_screen.h"

#include "content/bonuses/gold_page.h"
#include "content/hunt/tent/shop_pages.h"
#include "content/hunt/use_point.h"
#include "content/items/wallet.h"
#include "content/theme/theme.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/quests/tent.h"
#include "hunt/state/n_game_menu.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

const Vec2 sectionTabSize{190, 52};

/// A main tab is two buttons, of which the tent shows the lit or the unlit one.
SceneObject& SectionTab(SceneObject& header, Tent& tent, const Caption& caption,
                        std::string_view icon, bool isLit, void (Tent::*open)()) {
    Button& tab = Sized(TextButton(header, caption, Emphasis::Plain, icon), sectionTabSize);
    tab.clicked.Add(tent, open);
    if (isLit) {
        Tinted(tab.Object().Get<Image>(), palette::cream);
        // The parts are found by the names TextButton gives them. They turn dark because the lit
        // tab's ground is light.
        for (const char* part : {"Icon", "Text"}) {
            Tinted(tab.Object().GetChild(part).Get<Graphic>(), palette::ink);
        }
    }
    return tab.Object();
}

void BuildHeader(SceneObject& header, HuntScene& scene, Tent& tent, VelCoinLabel& wallet) {
    auto& tabs = Row(header, 8);
    // Both buttons of a pair open the same panel, so a press on the lit one is handled too.
    tent.QuestButtonOn = SectionTab(tabs, tent, "quests", "quest", true, &Tent::OpenQuestPanel);
    tent.QuestButtonOff = SectionTab(tabs, tent, "quests", "quest", false, &Tent::OpenQuestPanel);
    tent.WeaponButtonOn = SectionTab(tabs, tent, "shop", "shop", true, &Tent::OpenWeaponPanel);
    tent.WeaponButtonOff = SectionTab(tabs, tent, "shop", "shop", false, &Tent::OpenWeaponPanel);
    // Sits on the unlit button alone, and must follow the line that sets WeaponButtonOff, which it
    // dereferences.
    AffordableBadge(*tent.WeaponButtonOff);

    InventoryInterface& face = scene.inventoryFace;
    WithKeyCap(IconButton(header, "bag"), Key::I).clicked.Add(face, [&face] {
        face.OpenInventory(true);
    });

    auto& purse = Row(header, 6);
    Sized(GoldChip(purse, wallet), {0, measure::touchTarget});
    IconButton(purse, "plus", measure::touchTarget).clicked.Add(tent, &Tent::OpenGoldPanel);
}

SceneObject& BuildShop(SceneObject& body, NGameMenu& menu, Tent& tent) {
    auto& shop = Named(Growing(Column(body)), "Shop");
    auto& tabs = Grid(shop, 4, {}, 8);
    // Wires one tab to one page. The page is built in the call's arguments, as a child of the shop
    // and so after the grid of tabs.
    const auto addTab = [&](Tent::Page& page, SceneObject& panel, const Caption& caption,
                            std::string_view icon, void (Tent::*open)()) -> Text& {
        Button& tab = TextButton(tabs, caption, Emphasis::Plain, icon);
        tab.clicked.Add(tent, open);
        // Every page starts hidden, so none is seen until one of the tent's Open methods has run.
        page.panel = Hidden(panel);
        // Both sprites come before the picture below, which is created with the inactive one.
        page.activeSprite = IconSprite("cell_lit");
        page.disactiveSprite = IconSprite("cell");
        page.img = Tinted(Filling(Illustration(tab, page.disactiveSprite)), palette::amber);
        page.img->border = 2 * measure::corner;
        page.line = Hidden(At(Box(tab, "Underline", {72, 3}), anchor::bottom, {0, 2}));
        Tinted(page.line->Add<Image>(), palette::amber);
        // The tab's words go back to the caller, for the menu keeps them together with the two
        // colours set below.
        return tab.Object().GetChild("Text").Get<Text>();
    };

    // A local is enough, since the buttons' handlers capture a page and an index but no row.
    const ShopRows rows = ShopRows::Load();
    menu.yellowColor = palette::amber;
    menu.whiteColor = palette::cream;
    menu.weaponText = addTab(tent.weapon, WeaponPage(shop, rows.weapons), "shop_weapons", "rifle",
                             &Tent::OpenWeaponPanel);
    menu.equipmentText =
        addTab(tent.bag, BagPage(shop, rows.bags), "shop_bags", "bag", &Tent::OpenBagPanel);
    menu.foodText =
        addTab(tent.food, FoodPage(shop, rows.food), "shop_food", "meat", &Tent::OpenFoodPanel);
    menu.otherText = addTab(tent.other, OtherPage(shop, rows.other), "shop_other", "goggles",
                            &Tent::OpenOtherPanel);
    return shop;
}

SceneObject& BuildGoldPage(SceneObject& body, VelCoinLabel& wallet) {
    auto& page = Growing(Box(body, "GoldPage"));
    auto& panel = Sized(Panel(page), {560, 0});

    auto& balance = Row(Showcase(panel, {0, 140}), 16);
    Tinted(Icon(balance, "coin", 64), palette::amber);
    // moneyLabel is a list, so this figure is added to the labels already there and replaces none.
    wallet.moneyLabel.emplace_back(Figure(balance, "0", 64));

    Overline(panel, "gold_sources");
    // Naming std::pair in the first entry settles the type of the list, which lets the second do
    // without.
    for (const auto& [icon, words] :
         {std::pair{"quest", "gold_from_quests"}, {"trophy", "gold_from_achievements"}}) {
        auto& source = Row(Card(panel), 16);
        Icon(source, icon);
        Growing(Paragraph(source, words));
    }
    AddFreePrizeRow(panel);
    return page;
}

// The entrance and the notice board do the same thing: open the tent, then choose the quest panel.
// The tent can be used from 4.5, the board only from 2.2.
void PlaceWaysIn(const Camp& camp, Tent& tent) {
    const auto enter = [&tent] {
        tent.OpenTent();
        tent.OpenQuestPanel();
    };
    UsePoint(camp.tent.AddChild("Entrance", {0, 1.3f, 2.2f}), 4.5f).onUse.Add(tent, enter);
    UsePoint(camp.questBoard.AddChild("Notices", {0, 1.4f, 0.2f}), 2.2f).onUse.Add(tent, enter);
}

}  // namespace

SceneObject& BuildTent(HuntScene& scene, VelCoinLabel& wallet) {
    auto& tent = scene.ground.camp.tent.Add<Tent>();
    const PageParts screen = Page(scene.panels, "tent");
    tent.tentPanel = Named(Hidden(screen.page), "TentScreen");
    // Back speaks to the menu and not to the tent.
    WithKeyCap(screen.back, Key::Escape)
        .clicked.Add(scene.menu, &NGameMenu::OnPlayBackButton_Click);
    // Closing hangs on the menu's state, so any road back to Normal shuts the tent, not just the
    // back button.
    NGameMenu::NEvent->Add(tent, [&tent](MenuState state) {
        if (state == MenuState::Normal) tent.CloseTent();
    });

    BuildHeader(screen.header, scene, tent, wallet);
    auto& board = Named(Growing(Row(screen.body, 24, Align::Centre)), "Board");
    // The board alone stays visible inside the hidden screen, as the section that shows first.
    tent.mobileQuestPanel = board;
    tent.mobileShopPanel = Hidden(BuildShop(screen.body, scene.menu, tent));
    tent.mobileShopMoneyPanel = Hidden(BuildGoldPage(screen.body, wallet));
    PlaceWaysIn(scene.ground.camp, tent);
    return board;
}

}  // namespace content
