#include "content/popups/menu_popups.h"

#include "content/menu/skin_cards.h"
#include "content/theme/theme.h"
#include "engine/platform/preferences.h"
#include "hunt/quests/vel_game_logics.h"
#include "services/ads/ads_windows.h"
#include "services/analytics/analitics_bridge.h"
#include "services/popups/block_manager.h"
#include "services/popups/interstitial_window_controller.h"
#include "services/popups/lum_info_manager.h"
#include "services/popups/marks.h"

namespace content {
namespace {

using namespace engine;
using namespace services;

constexpr int menuPageKey = 0;      ///< In `MarkData`.
constexpr float pageSlide = 0.25f;  ///< Seconds.

EntryAsset EntryOf(const SceneObject& window) {
    return (*InterstitialContainer::Instance)[window.name];
}

void SkinWindow(SceneObject& window, const Caption& title, const Wardrobe& wardrobe) {
    auto& dialog = Dialog(Filling(window), title, 520);
    Illustration(dialog, wardrobe.Picture(0), {0, 220});
    Aligned(Paragraph(dialog, "Special offer text"), Align::Centre);
    auto& close = TextButton(dialog, "Got it", Emphasis::Accent).Object();
    close.Add<TimeButton>().interstitialData = EntryOf(window);
    auto& closer = close.Add<InterstitialButton>();
    closer.interstitialWindow = EntryOf(window)->interstitialWindow;
    closer.interstitialAction = InterstitialButton::InterstitialAction::Close;
}

void StartWindow(SceneObject& window) {
    SkinWindow(window, "wardrobe_dog", Wardrobe::OfDog());
}

void OfferWindow(SceneObject& window) {
    SkinWindow(window, "wardrobe_drone", Wardrobe::OfDrone());
}

void AdWindow(SceneObject& window) {
    Widget::Of(Coat(Filling(window), "Dark", palette::scrim).Object()).blocksPointer = true;
    auto& ad = window.Add<OrrasystemAdsWindow>();
    ad.interstitialData = EntryOf(window);
    ad.closeButton = At(IconButton(window, "close"), anchor::topRight, Vec2(measure::margin));
}

EntryAsset Entry(const std::string& id, void (*build)(SceneObject&)) {
    auto window = std::make_shared<InterstitialWindow>();
    window->id = id;
    window->intestitialWindowBlueform = {id, build};
    return std::make_shared<InterstitialData>(InterstitialData{id, window});
}

void BuildScheduler() {
    const std::vector entries{Entry("StartOffer", StartWindow), Entry("Offer", OfferWindow),
                              Entry("Video", AdWindow)};
    SceneObject& scheduler = CreateObject("Pop-up scheduler");
    scheduler.Add<InterstitialContainer>().interstitialDatas = entries;
    scheduler.Add<LumInfoManager>().interstitialData = entries;
    scheduler.Add<InterstitialManager>();
    scheduler.Add<OfferAnalytics>();
}

void BuildInputBlock() {
    SceneObject& canvas = ScreenCanvas("Input block", 6);
    SceneObject& cover = Hidden(Filling(Box(canvas, "Cover")));
    Widget::Of(cover).blocksPointer = true;
    canvas.Add<BlockView>().view = cover;
    canvas.Add<BlockManager>().duration = pageSlide;
}

}  // namespace

void BuildMenuPopups() {
    if (!InterstitialContainer::Instance) BuildScheduler();
    ScreenCanvas("Pop-ups", 5).Add<InterstitialWindowController>();
    BuildInputBlock();

    if (Preferences::GetInt(hunt::VelGameLogics::COUNT_MISSIONS) == 0) return;
    for (const char* name : {"Records", "Gold shop"}) {
        SceneObject& button = FindObject("Main page", Inactive::Include)->GetChild(name);
        // The button is hidden by its own click, and would take a waiting mark with it.
        auto& mark = CreateObject("Pop-up mark").Add<CustomMark>();
        mark.index = menuPageKey;
        mark.delay = pageSlide;
        button.Get<Button>().clicked.Add(mark, &CustomMark::SendCustomMark);
    }
}

}  // namespace content
