/*
 * Builds the main menu over the camp: the main page, four hidden sub-pages, the notices and the
 * top bar. One TemplateMenuUI is made before the pages, because their buttons call its handlers
 * and each builder writes the objects it has made into its fields. The camp comes earlier still,
 * since the pop-ups need its figures, and the pop-ups wait for the main page, whose buttons they
 * mark.
 */
#include "content/bonuses/gold_page.h"
#include "content/menu/camp_at_dusk.h"
#include "content/menu/records_pages.h"
#include "content/menu/skin_cards.h"
#include "content/menu/top_bar.h"
#include "content/popups/menu_popups.h"
#include "content/popups/menu_services.h"
#include "content/popups/save_notices.h"
#include "content/scenes/menu_scenes.h"
#include "content/settings/controls_chart.h"
#include "content/settings/settings_pages.h"
#include "content/theme/theme.h"
#include "engine/ui/tween.h"
#include "foundation/logging/kio_logger_console.h"
#include "shell/menu/custom_menu_controller.h"
#include "shell/menu/n_menu.h"
#include "shell/widgets/new_tags.h"
#include "shell/widgets/vel_info_panel.h"

namespace content {
namespace {

using namespace engine;
using namespace shell;
using Menu = TemplateMenuUI;

constexpr float edge = 72;  ///< From the left of the screen to the logo and the buttons.

/// Comes to where it is now from that far away.
PositionTween& SlideIn(Element element, Vec2 from) {
    auto& slide = element.object.Add<PositionTween>();
    // The present offset is taken as the goal, so the element must be in its final place before
    // the call. One resting at {10, 0} with a distance of {-40, 0} starts from {-30, 0}.
    slide.to = element.Widget().Offset();
    slide.from = slide.to + from;
    return slide;
}

void OpenSetup() {
    Scenes::Load("HuntSetup");
}

/// A dialog that fades in when `opener` is clicked.
std::pair<SceneObject&, VelInfoPanel&> Notice(Button& opener, const Caption& title,
                                              std::string text, float width) {
    SceneObject& canvas = ScreenCanvas(title.key + " notice", 3);
    // The component goes on the canvas, which stays active, so that it can answer the click while
    // the dialog itself is still hidden.
    auto& notice = canvas.Add<VelInfoPanel>();
    auto& dialog = Hidden(Dialog(canvas, title, width));
    notice.infoPanel = dialog.Add<FadeGroup>();
    notice.infoPanel->alpha = 0;
    notice.hint = std::move(text);
    notice.hintText = Aligned(Paragraph(dialog), Align::Centre);
    opener.clicked.Add(notice, &VelInfoPanel::ShowInfoPanel);
    // The backButton list is still empty here: each caller adds its own buttons to the dialog and
    // then lists those that close it.
    return {dialog, notice};
}

void AskBeforeNewGame(Button& opener, Menu& menu) {
    auto [dialog, notice] = Notice(opener, "New game", "New game text", 500);
    auto& answers = Row(dialog);
    Button& keep = Growing(TextButton(answers, "Not now"));
    Button& erase = Growing(TextButton(answers, "Start over", Emphasis::Accent));
    keep.shortcut = Key::Escape;
    erase.clicked.Add(menu, &Menu::OnNewGameButton_Click);
    // Both answers close the dialog; "Start over" also calls the menu's handler. Escape belongs to
    // "Not now", so that a stray key does not begin a new game.
    notice.backButton = {keep, erase};
}

/// Two pages, the controls and then the hints of the loader, each with its way on or back.
void ExplainHunt(Button& opener) {
    auto [dialog, notice] = Notice(opener, "How to play", "How to play text", 900);
    // On the dialog's canvas, which is active, so that it starts with the scene.
    auto& guide = dialog.Parent()->Add<CustomMenuController>();
    // Must be the name of one of the menuItems added below, as must the names used for the ways on
    // and in SetState.
    guide.startState = "Controls";
    auto& pages = Sized(Box(dialog, "Pages"), {0, 270});

    auto& controls = Filling(Padded(Card(pages), {16, 16}));
    ControlsChart(controls, 3);
    Button& hints = At(IconButton(controls, "right", measure::touchTarget), anchor::bottomRight);
    // The first page lists its button as the way to "Hints". The second has an empty list, because
    // its button goes back through an ExitItem instead.
    guide.menuItems.push_back(
        {"Controls", Named(controls, "Controls page"), true, {{"Hints", Named(hints, "Next")}}});

    auto& tips = Filling(Padded(Card(pages), {24, 16}));
    tips.Get<Layout>().spacing = 14;
    Spacer(tips);
    // The same keys, hint_1 to hint_5, that the loading screen draws from; a new hint needs both
    // this limit and its hintCount raised.
    for (int hint = 1; hint <= 5; ++hint) {
        auto& row = Row(tips, 12);
        Tinted(Icon(row, "info", 26), palette::amber);
        Growing(Paragraph(row, fmt::format("hint_{}", hint), 20)).style.verticalAlign =
            Align::Centre;
    }
    Spacer(tips);
    auto& back = At(IconButton(tips, "left", measure::touchTarget), anchor::bottomRight);
    auto& way = Named(back, "Back to the controls").Object().Add<ExitItem>();
    way.exitButton = back;
    way.OnBack = true;
    guide.menuItems.push_back({"Hints", Named(tips, "Hints page"), true, {}});
    // Each time from the start.
    opener.clicked.Add(guide, [&guide] { guide.SetState("Controls"); });

    Button& close = TextButton(dialog, "Got it", Emphasis::Accent);
    close.shortcut = Key::Escape;
    notice.backButton = {close};
}

void Logo(Element panel, Menu& menu) {
    auto& logo =
        Named(At(Packed(Column(panel, 0), Align::Start), anchor::left, {edge, 170}), "Logo");
    auto& mark = Row(logo, 12);
    Tinted(Icon(mark, "paw", 76), palette::amber);
    Heading(mark, Verbatim("Spoor"), 84);
    Shadowed(Overline(logo, "Tagline")).style.size = 18;

    // Continue comes in at the top of the buttons, which end where they did.
    PositionTween& rise = SlideIn(logo, {});
    // SlideIn was given no distance, so both ends of the tween are the logo's present place.
    // Moving only the goal by 56 makes the logo leave that place rather than arrive at it.
    rise.to.y += 56;
    // Off from the start, or the logo would move whether or not there is a game to continue; the
    // menu gets the tween through logoTweenP.
    rise.SetEnabled(false);
    menu.logoTweenP = rise;
}

void MainButtons(Element panel, Menu& menu) {
    // The column is packed towards its end, so without Continue the gap opens at the top and the
    // other buttons stay where they are.
    auto& buttons = At(Sized(Column(panel, 10, Align::End), {340, 400}), anchor::left, {edge, -70});
    const auto add = [&](const char* caption, const char* icon, Emphasis emphasis = {}) -> Button& {
        Button& button = TextButton(buttons, caption, emphasis, icon);
        button.Object().Get<StackLayout>().justify = Align::Start;
        return button;
    };
    // Continue and Play call the same handler. What sets Continue apart is that the menu holds its
    // object as continueButtonMobile.
    Button& resume = add("Continue", "right");
    resume.clicked.Add(menu, &Menu::OnPlayButton_Click);
    Sized(add("Play", "play", Emphasis::Accent), {0, 64})
        .clicked.Add(menu, &Menu::OnPlayButton_Click);
    add("Choose a hunt", "map").clicked.Add(OpenSetup);
    AskBeforeNewGame(add("New game", "restart"), menu);
    add("Settings", "settings").clicked.Add(menu, &Menu::OnSettingsButton_Click);
    add("Exit", "exit").clicked.Add(menu, &Menu::OnExitButton_Click);
    menu.continueButtonMobile = resume.Object();
    menu.viewPort = buttons;
}

// Restyles an ordinary text button so that its icon stands over its caption. It finds the two by
// the child names "Icon" and "Text", so it depends on TextButton keeping them.
Button& Tile(Element row, const Caption& caption, std::string_view icon) {
    Button& tile = Sized(TextButton(row, caption, Emphasis::Plain, icon), {138, 88});
    auto& stack = Padded(tile.Object(), {6, 0}).Get<StackLayout>();
    stack.direction = Direction::Vertical;
    stack.spacing = 6;
    Tinted(Sized(tile.Object().GetChild("Icon").Get<Image>(), Vec2(36)), palette::amber);
    tile.Object().GetChild("Text").Get<Text>().style.size = 16;
    return tile;
}

void Tiles(Element panel, Menu& menu) {
    auto& row = At(Row(panel, 10), anchor::bottomRight, {40, 26});
    Tile(row, "Records", "trophy").clicked.Add(menu, &Menu::OnStatisticButton_Click);
    Tile(row, "Gold shop", "shop").clicked.Add(menu, &Menu::OnShopButton_Click);
    Button& offer = Tile(row, "Special offer", "star");
    offer.clicked.Add(menu, &Menu::OnSpecialOfferButton_Click);
    auto& tag = offer.Object().Add<DisableNewTag>();
    tag.buttonId = "SpecialOffer";
    tag.newTag = At(Badge(offer, "New"), anchor::topRight, {-6, -9});
    ExplainHunt(Tile(row, "How to play", "info"));
}

void MainPage(Menu& menu) {
    SceneObject& canvas = ScreenCanvas("Main page");
    // The shade ends at 0.56 of the width, behind the logo and the buttons, and leaves the camp
    // clear on the right. It is made before the panel, so that it lies beneath it.
    Widget::Of(Shade(canvas, Direction::Horizontal).Object()).anchorMax.x = 0.56f;
    auto& panel = Filling(Box(canvas, "Panel"));
    SlideIn(panel, {-40, 0});
    Logo(panel, menu);
    MainButtons(panel, menu);
    Tiles(panel, menu);
    menu.menu = {canvas, panel};
}

/// Returns its body.
SceneObject& SubPage(Menu& menu, Menu::Page& slot, const Caption& title) {
    // The canvas stays hidden until the menu opens it through the slot, a reference to the menu's
    // own field for that page. The caller fills the returned body.
    SceneObject& canvas = Hidden(ScreenCanvas(title.key + " canvas"));
    const PageParts parts = Page(canvas, title);
    SlideIn(parts.page, {0, -24});
    parts.back.clicked.Add(menu, &Menu::OnBackButton_Click);
    slot = {canvas, parts.page};
    return parts.body;
}

void SettingsPage(Menu& menu) {
    auto& body = SubPage(menu, menu.setting, "Settings");
    // Not dimmed much, so that the camp shows what each choice does.
    body.Root().GetChild("Scrim").Get<Image>().color.a = 0.25f;
    auto& panel = Sized(Panel(Packed(body, Align::Start)), {680, 310});
    SettingsPages(panel, VolumeSliders::MuteButtons, menu);
    // Added to the body and not to the settings panel, which has a fixed height of 310.
    LegalLinks(body);
}

// Shows the last skin of a wardrobe, the same one that has the countdown on the setup screen: with
// a skinCount of 3 that is skin 2. Here the gate is given a "Released" row as its after part, and
// no control, since there is nothing to choose on this card.
void OfferedSkin(Element row, const Wardrobe& wardrobe) {
    const int skin = Wardrobe::skinCount - 1;
    auto& card = Growing(Padded(Card(row), {24, 20}));
    Aligned(Overline(card, "wardrobe_" + wardrobe.kind), Align::Centre);
    Aligned(Heading(card, wardrobe.NameKey(skin), 32), Align::Centre);
    Growing(Illustration(card, wardrobe.Picture(skin)));
    ReleaseGate& gate = ReleaseCountdown(card, wardrobe);
    gate.after = Row(card, 8, Align::Centre);
    Tinted(Icon(*gate.after, "check", 22), palette::good);
    Tinted(Heading(*gate.after, "Released", 20), palette::good);
}

void SpecialOffer(SceneObject& panel) {
    Aligned(Label(panel, "Special offer text", 22), Align::Centre);
    auto& skins = Growing(Row(panel, 16));
    OfferedSkin(skins, Wardrobe::OfDog());
    OfferedSkin(skins, Wardrobe::OfDrone());
    Sized(TextButton(panel, "Try them on", Emphasis::Accent), {340, 56}).clicked.Add(OpenSetup);
}

void BuildScene() {
    CreateObject("Menu marker").Add<NMenu>();
    const CampFigures camp = BuildCampAtDusk();
    BuildMenuServices();
    auto& menu = CreateObject("Menu").Add<Menu>();
    MainPage(menu);
    SettingsPage(menu);
    RecordsPages(Growing(Panel(SubPage(menu, menu.statistic, "Records"))), menu);
    auto& gold = Growing(Panel(SubPage(menu, menu.shop, "Gold shop")));
    FillGoldPage(gold);
    OfferPlaceButton(gold, "GoldShop");
    // The page and its slot are made at once, but the offer's contents wait until the panel is
    // first shown.
    WhenFirstShown(Growing(Panel(SubPage(menu, menu.specialOffer, "Special offer"))), SpecialOffer);
    BuildMenuPopups(camp);

    // One layer up, so that the top bar stays over the main page and the sub-pages, yet under the
    // notices on layer 3.
    SceneObject& front = ScreenCanvas("Front", 1);
    menu.upPanel = TopBar(front);
    SlideIn(*menu.upPanel, {0, 120});
    AddFreePrize(*menu.upPanel, front);
    auto& corner = At(Box(front, "Log corner", Vec2(measure::touchTarget)), anchor::bottomLeft);
    corner.Add<Button>();
    corner.Add<foundation::ButtonLogger>();
    // Both calls can be repeated each time the menu is built: this one returns if the notice
    // already exists, the next if no save was damaged or the player has been told in this run.
    AddSavingNotice();
    TellOfADamagedSave();
}

}  // namespace

SceneDefinition MainMenuScene() {
    return {"MainMenu", BuildScene};
}

}  // namespace content
