/*
 * Builds the screen where a hunt is set up in three steps: the ground, the skins of the
 * companions, the weapon. The steps lie in one box as hidden, faded columns, whose fade groups go
 * to TemplateSelectionUI. The weapon step is built first, because its summary holds the pictures
 * and the name that the first two steps write into, and the start button must exist before the map
 * controller and skin selectors are handed to it. A weapon needs no such link: its card stores the
 * chosen row in VelGameSetting at once.
 */
#include "content/items/shop_rows.h"
#include "content/menu/camp_at_dusk.h"
#include "content/menu/hunt_cards.h"
#include "content/menu/skin_cards.h"
#include "content/menu/top_bar.h"
#include "content/scenes/menu_scenes.h"
#include "content/theme/tabbed_pages.h"
#include "content/theme/theme.h"
#include "hunt/progress/vel_game_setting.h"
#include "shell/setup/levels.h"
#include "shell/setup/select_map_controller.h"
#include "shell/setup/skins.h"
#include "shell/setup/template_selection_ui.h"
#include "shell/widgets/new_tags.h"

namespace content {
namespace {

using namespace engine;
using namespace shell;

constexpr const char* stepNames[] = {"step_ground", "step_companions", "step_weapon"};

// References into objects of the scene, for use while it is being built; handlers that run later
// take a Ref instead.
struct Step {
    FadeGroup& fade;
    SceneObject& body;
    SceneObject& foot;  ///< A row that shows how far one has come; the way on goes to its end.
};

// Each step has a progress row of its own, drawn once for its index and never updated. For index 1
// the marks are check, dot_full and dot, and only the middle one is amber. The index must be one
// of stepNames.
Step AddStep(Element parent, int index) {
    auto& step = Hidden(Named(Filling(Column(parent)), stepNames[index]));
    auto& fade = step.Add<FadeGroup>();
    fade.alpha = 0;
    SceneObject& body = Growing(Column(step));
    auto& foot = Sized(Row(step, 10), {0, 56});
    for (int i = 0; i < int(std::size(stepNames)); ++i) {
        const Color color = i == index ? palette::amber : palette::muted;
        Tinted(Icon(foot, i < index ? "check" : i == index ? "dot_full" : "dot", 22), color);
        Tinted(Heading(foot, stepNames[i], 20), color);
        Box(foot, "Gap", {12, 0});
    }
    // Takes up the free width, so that the button that Onwards adds later stands at the far end.
    Spacer(foot);
    return {fade, body, foot};
}

Button& Onwards(const Step& step, const Caption& caption, std::string_view icon) {
    return Sized(TextButton(step.foot, caption, Emphasis::Accent, icon), {280, 56});
}

Toggle& GroundCard(Element row, const HuntCard& hunt, int index) {
    Toggle& card = ChoiceCard(row, hunt.scene);
    Padded(card.Object(), {8, 8}).Get<Layout>().spacing = 4;
    // The parent of the picture, so that the "New" badge further down sits on the corner of the
    // postcard and not of the whole card.
    SceneObject& frame = *Postcard(card, hunt.Picture()).Object().Parent();
    auto& words = Padded(Column(card, 0), {6, 2});
    auto& title = Row(words);
    Growing(Heading(title, hunt.scene, 22));
    Overline(title, hunt.ModeKey());
    Tinted(Label(words, hunt.TextKey(), 16), palette::muted);

    card.Object().Add<Button>();
    auto& tag = card.Object().Add<SelectMapButton>();
    tag.mapId = index;
    tag.newMapTag = At(Badge(frame, "New"), anchor::topRight, Vec2(8));
    return card;
}

/// The last step shows what has been chosen.
struct Summary {
    Image& ground;
    Text& groundName;
    Image& dog;
    Image& drone;
    SceneObject& reminder;  ///< That a skin has yet to be chosen.
};

// Fills mapNames and mapToggles side by side, so that one index means the same hunt in both lists
// and in the mapId of the card. There must be at least one hunt, or the at(0) at the end throws.
SelectMapController& GroundStep(SceneObject& body, const Summary& summary) {
    auto& maps = body.Add<SelectMapController>();
    auto& group = body.Add<ToggleGroup>();
    // Rows rather than a grid, so that the pictures grow on a tall screen.
    SceneObject* row = nullptr;
    for (const HuntCard& hunt : ReadHuntCards()) {
        const int index = int(maps.mapNames.size());
        // Three cards to a row: indices 0, 3 and 6 each open one, so five hunts stand as three and
        // two. Index 0 always does, which is why row is never null when it is used below.
        if (index % 3 == 0) row = &Growing(Row(body));
        Toggle& card = Growing(GroundCard(*row, hunt, index));
        card.group = group;
        // The handler outlives the loop, so it holds its own copy of the hunt and Refs to the
        // summary's picture and name.
        card.changed.Add(
            [hunt, picture = Ref(summary.ground), name = Ref(summary.groundName)](bool isOn) {
                // The card that loses the choice reports a change too; without this check it could
                // write its own ground over the new one.
                if (!isOn) return;
                picture->sprite = hunt.Picture();
                name->text = Caption(hunt.scene).Words();
            });
        maps.mapNames.push_back(hunt.scene);
        maps.mapToggles.emplace_back(card);
    }
    // Only after the handlers are attached, so that choosing the first hunt also fills the
    // summary, whose picture and name start empty.
    maps.mapToggles.at(0)->SetOn(true);
    return maps;
}

// Makes a heading and one card per skin. skinToggles and skinDatas grow together, so the position
// in either is the number of the skin. The text keys are put together from the kind: "dog" would
// give "wardrobe_dog" and "wardrobe_dog text". The image passed as shown belongs to the summary of
// the last step.
SkinSelector& SkinRow(Element body, const Wardrobe& wardrobe, Image& shown) {
    auto& row = Growing(Row(body));
    auto& heading = Sized(Column(row, 8, Align::Centre), {200, 0});
    Tinted(Icon(heading, wardrobe.kind, 56), palette::amber);
    Aligned(Heading(heading, "wardrobe_" + wardrobe.kind, 24), Align::Centre);
    Aligned(Paragraph(heading, "wardrobe_" + wardrobe.kind + " text", 16), Align::Centre);

    auto& selector = row.Add<SkinSelector>();
    selector.targetSkinId = wardrobe.target;
    selector.selectedSkinImage = shown;
    for (int skin = 0; skin < Wardrobe::skinCount; ++skin) {
        Toggle& card = Growing(ChoiceCard(row, wardrobe.NameKey(skin)));
        Growing(Illustration(card, wardrobe.Picture(skin)));
        Text& name = Aligned(Heading(card, wardrobe.NameKey(skin), 20), Align::Centre);
        selector.skinToggles.emplace_back(card);
        selector.skinDatas.push_back({wardrobe.Picture(skin), wardrobe.NameKey(skin)});
        // Only the last skin goes on to the release countdown: with a skinCount of 3, skins 0 and
        // 1 stop here and skin 2 gets the gate, which is given its name and its toggle.
        if (skin + 1 < Wardrobe::skinCount) continue;
        ReleaseGate& gate = ReleaseCountdown(card, wardrobe);
        gate.after = name.Object();
        gate.control = card;
    }
    return selector;
}

// Both numbers become floats before the division, since whole numbers would give 0 for every value
// below the most. A value of 35 out of 100 fills 0.35 of the bar. The most must not be zero.
void Rating(Element grid, const Caption& caption, int value, int most) {
    auto& column = Column(grid, 6);
    Tinted(Label(column, caption, 17), palette::muted);
    ProgressBar(column).SetFill(float(value) / float(most));
}

void WeaponCard(SceneObject& card, const hunt::ItemWeapon& weapon) {
    Overline(card, "Your weapon");
    Heading(card, weapon.NameItem, 34);
    Growing(Illustration(card, weapon.IconItem));
    auto& ratings = Grid(card, 2, {}, 18);
    Rating(ratings, "stat_power", weapon.weaponParameters.power, 100);
    Rating(ratings, "stat_accuracy", weapon.weaponParameters.accuracity, 100);
    // Each rating has its own scale: a capacity of 5 fills half of its bar, while a reload of 5
    // fills the whole of its own.
    Rating(ratings, "stat_magazine", weapon.weaponParameters.capacity, 10);
    Rating(ratings, "stat_rate_of_fire", weapon.weaponParameters.reload, 5);
    Box(card, "Gap", {0, 6});
    Paragraph(card, "Your weapon text", 17);
}

/// A card for each weapon, of which those that the player owns can be chosen; the one chosen goes
/// into his hands in the hunt.
void WeaponChoice(Element column) {
    const std::vector<ShopRow> weapons = ShopRows::Load().weapons;
    auto& cards = Sized(Row(column, 12), {0, 124});
    auto& shown = Growing(Box(column, "Chosen weapon"));
    // The stored row may lie outside the present list, so it is brought into range: with four
    // weapons, -1 becomes 0 and 9 becomes 3. The list must not be empty, as std::clamp needs an
    // upper bound that is not below the lower one.
    const int stored = std::clamp(hunt::VelGameSetting::Gun(), 0, int(weapons.size()) - 1);
    Toggle* chosen = nullptr;
    for (int row = 0; row < int(weapons.size()); ++row) {
        // A copy of the record, which the handler below captures, because the list of rows is gone
        // once this function returns. The casts to a reference throw if an item in the list is not
        // a weapon.
        const hunt::ItemRecord item = weapons[row].item;
        const auto& weapon = dynamic_cast<const hunt::ItemWeapon&>(*item);
        Toggle& card = Growing(ChoiceCard(cards, weapon.IdItem));
        Padded(card.Object(), {8, 6});
        Growing(Illustration(card, weapon.IconItem));
        Wrapped(Aligned(Heading(card, weapon.NameItem, 16), Align::Centre));
        // A locked row leaves the loop before it gets details or a handler, so it can neither
        // store itself as the gun nor become the chosen card.
        if (!weapons[row].IsOwned()) {
            // Shown, so that the player knows what the tent has for him.
            card.interactable = false;
            Tinted(At(Icon(card, "lock", 20), anchor::topRight, Vec2(8)), palette::muted);
            continue;
        }

        auto& details = Hidden(Filling(Padded(Card(shown), {28, 22})));
        // The details are filled when they are first shown, so a weapon that nobody looks at costs
        // only an empty card.
        WhenFirstShown(details, [item](SceneObject& object) {
            WeaponCard(object, dynamic_cast<const hunt::ItemWeapon&>(*item));
        });
        // Each card switches its own details on and off, but only the one turned on stores its
        // row.
        card.changed.Add([row, details = Ref(details)](bool isOn) {
            details->SetActive(isOn);
            if (isOn) hunt::VelGameSetting::SetGun(row);
        });
        // The first owned card is the fallback and the stored one replaces it. With rows 0 and 2
        // owned and 2 stored, chosen is first 0 and then 2. If row 2 is locked it stays 0, and
        // turning that card on then stores 0.
        if (!chosen || row == stored) chosen = &card;
    }
    // Owned or not, the first row is what a new hunter carries.
    if (chosen) chosen->SetOn(true);
}

// The choice of weapon is on the left, the summary on the right. The ground's picture and name are
// left empty for GroundStep to fill, and the dog and drone show plain icons at first.
Summary WeaponStep(SceneObject& body) {
    auto& row = Growing(Row(body));
    WeaponChoice(Growing(Column(row, 12)));
    auto& side = Sized(Column(row), {420, 0});
    auto& ground = Growing(Padded(Card(side), {8, 8}));
    Image& picture = Postcard(ground, {});
    Text& name = Aligned(Heading(ground, {}, 22), Align::Centre);
    auto& companions = Sized(Row(side), {0, 160});
    Image& dog = Growing(Illustration(Growing(Card(companions)), IconSprite("dog")));
    Image& drone = Growing(Illustration(Growing(Card(companions)), IconSprite("drone")));
    Text& reminder = Tinted(Paragraph(side, "Choose skins first", 17), palette::amber);
    return {picture, name, dog, drone, Aligned(reminder, Align::Centre).Object()};
}

StartGameButton& StartButton(const Step& step) {
    Button& button = Onwards(step, "Start hunt", "play");
    button.disabledOpacity = 1;  // Its group dims it.
    auto& start = button.Object().Add<StartGameButton>();
    start.startButton = button;
    start.activeImage = button.Object().GetChild("Icon");
    start.canvasGroup = button.Object().Add<FadeGroup>();
    return start;
}

void BuildScene() {
    BuildCampAtDusk();
    // Made only when no instance exists, so that opening this screen again keeps the one there is.
    if (!Levels::instance) CreateObject("Levels").Add<Levels>();
    SceneObject& canvas = ScreenCanvas("Setup");
    const PageParts page = Page(canvas, "Choose a hunt");
    TopBar(canvas);
    auto& stage = Growing(Box(Growing(Padded(Panel(page.body), {16, 16})), "Steps"));
    const Step ground = AddStep(stage, 0);
    const Step companions = AddStep(stage, 1);
    const Step weapon = AddStep(stage, 2);

    const Summary summary = WeaponStep(weapon.body);
    StartGameButton& start = StartButton(weapon);
    start.mapController = GroundStep(ground.body, summary);
    start.dogSkinSelector = SkinRow(companions.body, Wardrobe::OfDog(), summary.dog);
    start.droneSkinSelector = SkinRow(companions.body, Wardrobe::OfDrone(), summary.drone);
    for (const Ref<SkinSelector>& selector : {start.dogSkinSelector, start.droneSkinSelector}) {
        // Runs on a change in either row of skins. The reminder is hidden once the start button
        // reports that it is ready, and comes back if that ceases to be so.
        selector->onAnySkinChanged.Add(start, [&start, reminder = Ref(summary.reminder)] {
            reminder->SetActive(!start.IsReady());
        });
    }

    auto& setup = canvas.Add<TemplateSelectionUI>();
    setup.LevelSelectionPanel = ground.fade;
    setup.MissionSelectionPanel = companions.fade;
    setup.WeaponSelectionPanel = weapon.fade;
    setup.MenuLevelName = "MainMenu";
    setup.playButton = start.Object();
    Onwards(ground, "Next", "right")
        .clicked.Add(setup, &TemplateSelectionUI::OnMissionButton_Click);
    // The screen plays the click for these two itself.
    setup.SelectMissionButtons = {Silent(Onwards(companions, "Next", "right")).Object()};
    setup.backButton = Silent(page.back).Object();
    page.back.shortcut = Key::Escape;
}

}  // namespace

SceneDefinition HuntSetupScene() {
    return {"HuntSetup", BuildScene};
}

}  // namespace content
