/*
 * Builds the inventory screen: the pack, the car safe beside it, the dialog for using an item and
 * the picture for dragging. The cells go into the lists of Inventory, while the panels, texts,
 * tweens and cell templates go to InventoryInterface, which can then open the screen and add cells
 * that look like the first ones. The cell lists are filled in the order of the calls, and the
 * weapon cell has to come first. The whole screen starts hidden, and the bag button or its key
 * opens it.
 */
#include "content/hunt/pack/inventory_screen.h"

#include "content/items/catalogue.h"
#include "content/theme/theme.h"
#include "hunt/inventory/cell.h"
#include "hunt/inventory/inventory.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/inventory/item_data_base.h"
#include "hunt/state/n_game_menu.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

constexpr float cellSide = 80;
constexpr float cellGap = 8;
constexpr int packColumns = 6;
constexpr int safeColumns = 4;
constexpr int safeCells = 20;
constexpr int cellsWithoutABag = 4;
constexpr float offStage = 4000;  // Beyond the right edge of any screen.

// A gap follows each column but the last: 6 columns take 6 * 88 - 8 = 520, and 4 take 344.
constexpr float GridWidth(int columns) {
    return float(columns) * (cellSide + cellGap) - cellGap;
}

constexpr float packWidth = GridWidth(packColumns) + 2 * measure::margin;
constexpr float safeWidth = GridWidth(safeColumns) + 2 * measure::margin;

// A weapon cell is as wide as three plain ones, 3 * 88 - 8 = 256, so that two of them and the gap
// between fill the pack's 520. Both the first cells and those made from a template are furnished
// here, so a change reaches them all.
Cell& FurnishCell(SceneObject& object, TypeItem filter) {
    const bool isForWeapons = filter == TypeItem::Weapon;
    Sized(object, {isForWeapons ? GridWidth(packColumns / 2) : cellSide, cellSide});
    Surface(object, palette::sunken, measure::corner);

    auto& cell = object.Add<CellInventory>();
    cell.currentItemType = filter;
    cell.normalSprite = IconSprite("cell");
    cell.activeSprite = IconSprite("cell_lit");
    cell.cellImg = Tinted(Filling(Illustration(object, cell.normalSprite)), palette::amber);
    cell.cellImg->border = 2 * measure::corner;
    cell.itemImage = Filling(Illustration(object, {}), Vec2(5));
    // A new cell is empty, and has no picture to show yet.
    cell.itemImage->SetEnabled(false);
    cell.CountItem = At(Shadowed(Figure(object, "", 20)), anchor::bottomRight, {7, 2});
    // The keys 1 and 2 take a weapon cell's weapon in hand.
    if (isForWeapons) {
        // The key depends on the place in the row, so the object must already stand under its
        // parent: index 0 gets 1, and any later one gets 2.
        At(KeyCap(object, object.SiblingIndex() == 0 ? Key::Digit1 : Key::Digit2), anchor::topLeft,
           Vec2(6));
    }
    return cell;
}

// The filter is captured by value, because the recipe is run long after this call has returned.
ObjectTemplate CellTemplate(TypeItem filter) {
    return {"Cell", [filter](SceneObject& object) { FurnishCell(object, filter); }};
}

// Appends, and leaves what the list already holds, so several calls can fill one list in turn.
void AddCells(Inventory::Cells& cells, SceneObject& parent, TypeItem filter, int count) {
    for (int i = 0; i < count; ++i) cells.emplace_back(FurnishCell(Box(parent, "Cell"), filter));
}

/// It rests at the start of its way until it is played.
PositionTween& Sliding(SceneObject& panel, float fromX, float toX) {
    auto& slide = panel.Add<PositionTween>();
    slide.from.x = fromX;
    slide.to.x = toX;
    slide.SetEnabled(false);
    // The tween is disabled and moves nothing yet, so the starting offset has to be set by hand.
    // Without it the safe would not wait off stage.
    Widget::Of(panel).SetOffset(slide.from);
    return slide;
}

/// Nothing shows through it, since the tent's page may lie behind.
SceneObject& SolidPanel(SceneObject& screen, std::string name, float width) {
    auto& panel = Named(Sized(Panel(screen), {width, 0}), std::move(name));
    Tinted(panel.Get<Image>(), palette::panel.WithAlpha(1));
    return panel;
}

SceneObject& TitleRow(SceneObject& panel, std::string_view icon, const Caption& title) {
    auto& row = Sized(Row(panel), {0, measure::touchTarget});
    Tinted(Icon(row, icon, 32), palette::amber);
    Growing(Heading(row, title, 30));
    return row;
}

void BuildPack(SceneObject& screen, HuntScene& scene) {
    InventoryInterface& face = scene.inventoryFace;
    Inventory& inventory = scene.inventory;
    auto& panel = SolidPanel(screen, "Pack", packWidth);
    // The pack starts in the middle and moves left by half of the safe's width and gap, while the
    // safe comes to rest half of the pack's width and gap to the right. That leaves exactly one
    // gap between them, with the pair centred as a whole.
    face.inventoryTweenMobile = Sliding(panel, 0, -(safeWidth + measure::gap) / 2);
    WithKeyCap(IconButton(TitleRow(panel, "bag", "inventory"), "close", 48), Key::Escape)
        .clicked.Add(scene.menu, &NGameMenu::OnPlayBackButton_Click);

    Overline(panel, "shop_weapons");
    auto& weapons = Named(Row(panel, cellGap), "Weapons");
    // The first cell of all, so that a new hunter's rifle lands in his hands.
    AddCells(inventory.InventoryCellMobile, weapons, TypeItem::Weapon, 1);
    // Taken while the list holds the weapon cell alone. Further down, it would take in the four
    // plain cells as well.
    inventory.WeaponCellMoble = inventory.InventoryCellMobile;
    face.rootForWeaponSlotsMobile = weapons;
    face.chestSlotPref = CellTemplate(TypeItem::Weapon);

    auto& caption = Row(panel, 8);
    Overline(caption, "inventory_cells");
    face.allSlotsText = Figure(caption, "", 18);
    auto& grid = Grid(panel, packColumns, Vec2(cellSide), cellGap);
    AddCells(inventory.InventoryCellMobile, grid, TypeItem::Any, cellsWithoutABag);
    // The root and the template belong together: cells added here later fall into the same six
    // columns.
    face.rootForInventorySlotsMobile = grid;
    face.slotPref = CellTemplate(TypeItem::Any);

    Paragraph(panel, "inventory_hint", 16);
}

void BuildSafe(SceneObject& screen, HuntScene& scene) {
    auto& panel = SolidPanel(screen, "Safe", safeWidth);
    scene.inventoryFace.carSafeTweenMobile =
        Sliding(panel, offStage, (packWidth + measure::gap) / 2);
    TitleRow(panel, "safe", "car_safe");
    // These go into a list of their own, so the safe's 20 cells do not count as room in the pack.
    AddCells(scene.inventory.RepositoryCellMobile,
             Grid(panel, safeColumns, Vec2(cellSide), cellGap), TypeItem::Any, safeCells);
    Paragraph(panel, "car_safe_hint", 16);
}

void BuildUsePanel(SceneObject& screen, HuntScene& scene) {
    InventoryInterface& face = scene.inventoryFace;
    auto& dialog = Named(Hidden(Dialog(screen, {}, 380)), "UsePanel");
    face.usePanel = dialog;
    // Relies on the dialog making a child called "Title" even for an empty caption; the item's
    // name is written there later.
    face.useNameText = dialog.GetChild("Title").Get<Text>();
    face.useImage = Illustration(dialog, {}, {0, 180});
    face.useButton = TextButton(dialog, "use_item", Emphasis::Accent, "energy");

    const auto close = [&face] { face.usePanel->SetActive(false); };
    face.useButton->clicked.Add(scene.inventory, close);
    TextButton(dialog, "put_item_back").clicked.Add(face, close);
    // Any change of the menu's state closes the dialog too, so that it is not still open when the
    // inventory is next shown.
    NGameMenu::NEvent->Add(face, [close](MenuState) { close(); });
}

SceneObject& NoRoomNotice(SceneObject& canvas) {
    auto& notice = Named(Hidden(At(Chip(canvas), anchor::centre, {0, 120})), "NoRoom");
    Tinted(Icon(notice, "warning", 24), palette::danger);
    Label(notice, "not_enough_room");
    return notice;
}

}  // namespace

void BuildInventory(HuntScene& scene) {
    CreateObject("Catalogue").Add<ItemDataBase>().AllItem = AllItems();

    InventoryInterface& face = scene.inventoryFace;
    auto& screen = Hidden(Filling(Box(scene.panels, "InventoryScreen")));
    Coat(screen, "Scrim", palette::scrim.WithAlpha(0.7f));
    Widget::Of(screen).blocksPointer = true;
    face.inventoryPanelMobile = screen;
    BuildPack(screen, scene);
    BuildSafe(screen, scene);
    BuildUsePanel(screen, scene);
    // Made last, so that it follows both panels and the dialog among the screen's children. At 160
    // by 80 it is as high as a cell and twice as wide as a plain one.
    face.DragObj = Hidden(Illustration(screen, {}, {2 * cellSide, cellSide})).Object();
    // On the canvas and not on the screen, so that it can be shown while the inventory is closed.
    scene.inventory.notEnoughSlotsPanel = NoRoomNotice(scene.panels);

    WithKeyCap(IconButton(scene.commands, "bag"), Key::I).clicked.Add(face, [&face] {
        face.OpenInventory(true);
    });
}

}  // namespace content
