#include "content/popups/menu_popups.h"

#include "content/menu/camp_at_dusk.h"
#include "content/menu/skin_cards.h"
#include "content/popups/menu_analytics.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/platform/preferences.h"
#include "hunt/quests/vel_game_logics.h"
#include "services/ads/ads_windows.h"
#include "services/ads/banners.h"
#include "services/ads/manager.h"
#include "services/analytics/analitics_bridge.h"
#include "services/analytics/senders.h"
#include "services/popups/block_manager.h"
#include "services/popups/interstitial_window_controller.h"
#include "services/popups/lum_info_manager.h"
#include "services/popups/marks.h"
#include "services/popups/menu_reactions.h"
#include "services/remote/ingoing_text.h"
#include "services/remote/lum_behaviours.h"

namespace content {
namespace {

using namespace engine;
using namespace services;

// Keys in `MarkData`.
constexpr int menuPageKey = 0;      ///< A page opens.
constexpr int menuBackKey = 1;      ///< The player comes back from the settings.
constexpr float pageSlide = 0.25f;  ///< Seconds.
constexpr int offeredSkin = 0;      ///< The one that the windows picture.
/// Where the banner's close cross leads, among the places of the configuration.
constexpr const char* bannerCrossPlace = "BannerCross";
constexpr const char* schedulerName = "Pop-up scheduler";
/// The pages over which the banner is not wanted.
constexpr const char* plainPages[] = {"Settings canvas", "Records canvas", "Gold shop canvas",
                                      "Special offer canvas"};

EntryAsset EntryOf(const SceneObject& window) {
    return (*InterstitialContainer::Instance)[window.name];
}

/// Dims the page behind the window, or hides it, and keeps the pointer from it.
void Scrim(SceneObject& window, float alpha = palette::scrim.a) {
    Image& cover = Coat(Filling(window), "Dark", palette::scrim.WithAlpha(alpha));
    Widget::Of(cover.Object()).blocksPointer = true;
}

/// The coat's name, in the colour of what is offered.
SceneObject& CoatLine(Element dialog, const Wardrobe& wardrobe) {
    Text& line = Aligned(Heading(dialog, Verbatim(""), 26), Align::Centre);
    auto coat = std::make_shared<IngoingColor>();
    coat->abstractIngoingText = std::make_shared<IngoingLocalize>(wardrobe.NameKey(offeredSkin));
    coat->color = palette::amber;
    line.Object().Add<ComponentIngoingText>().ingoingText = coat;
    return line.Object();
}

/// Says what the window offers: the look in the picture, for the figure that `wording` names,
/// whichever of the two bodies the configuration chooses.
void SkinWindow(SceneObject& window, const Wardrobe& wardrobe, const Caption& wording) {
    Scrim(window);
    WindowAnalytics(window);
    auto& dialog = Dialog(Filling(window), "offer_title", 520);
    Illustration(dialog, wardrobe.Picture(offeredSkin), {0, 220});
    // The configuration says whether the window names the coat or tells of the offer.
    auto& body = window.Add<LumEnableObject>();
    body.lumDataKey = "Windows/Body";
    body.objectKeys = {
        {CoatLine(dialog, wardrobe), "Coat"},
        {Aligned(Paragraph(dialog, "Special offer text"), Align::Centre).Object(), "text"}};
    Aligned(Paragraph(dialog, wording), Align::Centre);
    SceneObject& close = TextButton(dialog, "Got it", Emphasis::Accent).Object();
    close.Add<TimeButton>().interstitialData = EntryOf(window);
    auto& closer = close.Add<InterstitialButton>();
    closer.interstitialWindow = EntryOf(window)->interstitialWindow;
    closer.interstitialAction = InterstitialButton::InterstitialAction::Close;
}

void StartWindow(SceneObject& window) {
    SkinWindow(window, Wardrobe::OfDog(), "offer_dog_text");
}

void OfferWindow(SceneObject& window) {
    SkinWindow(window, Wardrobe::OfDrone(), "offer_drone_text");
}

void AdWindow(SceneObject& window) {
    // The ad covers the screen, and so does what lies beneath it, top bar and all.
    Scrim(window, 1);
    WindowAnalytics(window);
    window.Add<BannerHider>();
    // What the player sees until the ad is drawn over it, and if it never is.
    auto& words = At(Sized(Column(window, 12), {560, 0}), anchor::centre);
    Aligned(Heading(words, "ad_title"), Align::Centre);
    Aligned(Paragraph(words, "ad_text"), Align::Centre);
    auto& ad = window.Add<OrrasystemAdsWindow>();
    ad.interstitialData = EntryOf(window);
    ad.closeButton = At(IconButton(window, "close"), anchor::topRight, Vec2(measure::margin));
    auto& analytics = FindObject(schedulerName)->Get<OfferAnalytics>();
    ad.adShown.Add(analytics, &OfferAnalytics::Interstitial_Impression);
    ad.adClosed.Add(analytics, &OfferAnalytics::Interstitial_Closed);
}

EntryAsset Entry(const std::string& id, void (*build)(SceneObject&)) {
    auto window = std::make_shared<InterstitialWindow>();
    window->id = id;
    window->intestitialWindowBlueform = {id, build};
    return std::make_shared<InterstitialData>(InterstitialData{id, window});
}

std::vector<EntryAsset> BuildScheduler() {
    std::vector entries{Entry("StartOffer", StartWindow), Entry("Offer", OfferWindow),
                        Entry("Video", AdWindow)};
    SceneObject& scheduler = CreateObject(schedulerName);
    scheduler.Add<InterstitialContainer>().interstitialDatas = entries;
    scheduler.Add<LumInfoManager>().interstitialData = entries;
    scheduler.Add<InterstitialManager>();
    scheduler.Add<OfferAnalytics>();
    return entries;
}

/// The run's entries, which outlive the menu. The scheduler may not have woken yet.
std::vector<EntryAsset> Entries() {
    if (const SceneObject* scheduler = FindObject(schedulerName))
        return scheduler->Get<InterstitialContainer>().interstitialDatas;
    return BuildScheduler();
}

WindowAsset WindowOf(const std::vector<EntryAsset>& entries, std::string_view id) {
    return FindEntry(entries, id)->interstitialWindow;
}

/// The rotors race for the start window, idle for another, and are themselves again after.
void AnswerWithRotors(SceneObject& drone, const WindowAsset& startWindow) {
    using enum AnimationGraph::Condition::Test;
    auto& animator = *drone.FindInChildren<Animator>(Inactive::Include);
    animator.graph.states.push_back({.name = "Race", .clip = "fly", .loops = true, .speed = 2.5f});
    animator.graph.states.push_back({.name = "Idle", .clip = "fly", .loops = true, .speed = 0.4f});
    for (const auto& [trigger, state] : {std::pair{"StartOffer", "Race"},
                                         {"Offer", "Idle"},
                                         {"Menu", animator.graph.states.front().name.c_str()}}) {
        animator.graph.transitions.push_back({.to = state, .when = {{trigger, Triggered}}});
    }
    auto& reaction = animator.Object().Add<OfferDroneController>();
    reaction.startOffer = startWindow;
    reaction.soAnimationTriggerName = "StartOffer";
    reaction.offerAnimationTriggerName = "Offer";
    reaction.menuAnimationTriggerName = "Menu";
}

/// While a window offers a coat, the figure by the fire wears it, and the hunter steps aside.
void BuildReactions(const CampFigures& camp, const std::vector<EntryAsset>& entries) {
    SceneObject& reactions = CreateObject("Pop-up reactions");
    const WindowAsset startWindow = WindowOf(entries, "StartOffer");
    const auto coat = fmt::format("skin{}", offeredSkin + 1);

    SceneObject& offeredDog = StandIn(camp.dog, "dog", coat);
    auto& dog = reactions.Add<InteractiveOfferControllerWithPlayer>();
    dog.targetInterstitialWindow = startWindow;
    dog.offersObjects = {offeredDog};
    dog.defaultObjects = {camp.dog};
    dog.player = camp.hunter;

    SceneObject& offeredDrone = StandIn(camp.drone, "drone", coat);
    auto& drone = reactions.Add<InteractiveOfferController>();
    drone.targetInterstitialWindow = WindowOf(entries, "Offer");
    drone.offersObjects = {offeredDrone};
    drone.defaultObjects = {camp.drone};
    drone.drone = camp.drone;
    for (SceneObject* figure : {&camp.drone, &offeredDrone}) AnswerWithRotors(*figure, startWindow);
}

void BuildInputBlock() {
    SceneObject& canvas = ScreenCanvas("Input block", 6);
    SceneObject& cover = Hidden(Filling(Box(canvas, "Cover")));
    Widget::Of(cover).blocksPointer = true;
    canvas.Add<BlockView>().view = cover;
    canvas.Add<BlockManager>().duration = pageSlide;
}

/// Makes room at the foot of the page for the banner that it asks for, and answers the banner's
/// close cross.
void BannerRoom(SceneObject& page, Element body) {
    page.Add<BottomBannerManager>().bottomBannerOnEnable =
        BottomBannerManager::BottomBannerOnEnable::Show;
    // The plug-in draws the banner itself; this only keeps the page off it.
    Widget& strip = Widget::Of(Hidden(Box(page, "Banner space")));
    strip.anchorMin = anchor::bottomLeft;
    strip.anchorMax = anchor::bottomRight;
    strip.pivot = anchor::bottom;
    strip.floats = true;
    auto& room = page.Add<BannerSetup>();
    room.menuWidget = body.Widget();
    room.bannerWidget = strip;
    room.uiRoot = page.Get<Canvas>();
    KioManager::Manager::StandardBannerIsReady->Add(room, [&room] { room.SetBanner(true); });

    // The cross gives the room back, and offers what the place names.
    page.Add<CustomBottomCrossHandler>().CustomEvent.Add(room, [&room] { room.SetBanner(false); });
    // The word first, for the window tells where it was asked from as it opens.
    auto& word = page.Add<CrossClickedAnalyticsKey>();
    word.key = "place";
    word.value = "banner_cross";
    auto& offer = page.Add<LumCrossClickedOffer>();
    offer.interstitialPlaceId = bannerCrossPlace;
    offer.interstitialWindow = WindowOf(Entries(), "Offer");
    BannerCrossAnalytics(page);
}

/// Where a veteran may be offered a window: as the records or the shop open, and on the way back
/// from the settings. Each button says where it was.
void PlaceMarks(SceneObject& mainPage) {
    for (const auto& [page, button, place] : {std::tuple{"Records canvas", "Records", "records"},
                                              {"Gold shop canvas", "Gold shop", "gold_shop"}}) {
        SetsPlace(mainPage.GetChild(button), place);
        auto& mark = FindObject(page, Inactive::Include)->Add<WindowMark>();
        mark.index = menuPageKey;
        mark.delay = pageSlide;  // For the page to slide in.
    }
    SceneObject& back = FindObject("Settings canvas", Inactive::Include)->GetChild("back");
    SetsPlace(back, "settings");
    // The page and its button are gone as soon as it is clicked, and a waiting mark with them.
    back.Add<ButtonMark>().index = menuBackKey;
}

}  // namespace

void BuildMenuPopups(const CampFigures& camp) {
    const std::vector<EntryAsset> entries = Entries();
    ScreenCanvas("Pop-ups", 5).Add<InterstitialWindowController>();
    BuildInputBlock();
    BuildReactions(camp, entries);
    SceneObject& mainPage = *FindObject("Main page", Inactive::Include);
    BannerRoom(mainPage, mainPage.GetChild("Panel"));
    for (const char* page : plainPages) {
        FindObject(page, Inactive::Include)->Add<BottomBannerManager>();
    }

    BuildMenuAnalytics();
    // A new game begins the cycle of windows afresh.
    FindObject("New game notice", Inactive::Include)->GetChild("Start over").Add<ResetButton>();
    // The shop shows its offer a moment after it opens, if the configuration wants it at all.
    SceneObject& shop = *FindObject("Gold shop canvas", Inactive::Include);
    auto& delay = shop.Add<LumTimer>();
    delay.lumDataKey = "GoldShop/OfferDelay";
    delay.obj = {Hidden(shop.GetChild("Place button"))};
    auto& offer = mainPage.Add<LumBoolEnable>();
    offer.lumDataKey = "Menu/SpecialOffer";
    offer.obj = {mainPage.GetChild("Special offer")};

    if (Preferences::GetInt(hunt::VelGameLogics::COUNT_MISSIONS) > 0) PlaceMarks(mainPage);
}

void OfferPlaceButton(Element column, std::string_view place) {
    Button& button = Sized(TextButton(column, Verbatim(""), Emphasis::Plain, "star"), {0, 56});
    Named(button, "Place button");
    SetsPlace(button.Object(), "offer_button");
    button.Object().GetChild("Text").Add<OfferButtonText>().interstitialData =
        FindEntry(Entries(), "Offer");
    auto& opener = button.Object().Add<InterstitialPlaceButton>();
    opener.interstitialPlaceId = place;
    opener.interstitialWindow = WindowOf(Entries(), "Offer");
}

}  // namespace content
