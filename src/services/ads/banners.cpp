/*
 * Keeps the bottom banner in line with what the open screens want, and fits the layout round it.
 * The wish is one flag shared by the BottomBannerManager objects, each of which remembers the
 * value it replaced, so screens must close in the reverse order of opening for the first wish to
 * return. BannerHider dismisses the banner without touching that flag. SetBanner only moves
 * widgets and asks nothing of the ad manager.
 */
#include "services/ads/banners.h"

#include "engine/platform/screen.h"
#include "services/ads/manager.h"
#include "services/analytics/event_manager.h"
#include "services/popups/lum_info_manager.h"

namespace services {

using namespace engine;

namespace {

using KioManager::Manager;

constexpr float bannerShare = 0.16f;  ///< Of the screen's shorter side.

/// From a widget's anchors to its lower left and its upper right corner.
Rect EdgesOf(const Widget& widget) {
    // With an offset of 50, a pivot of 0.5 and a height of 100, the edges lie at 0 and 100.
    // SetEdges is the inverse.
    const Vec2 lower = widget.Offset() - widget.pivot * widget.size;
    return {lower, lower + widget.size};
}

void SetEdges(Widget& widget, const Rect& edges) {
    widget.size = edges.max - edges.min;
    widget.SetOffset(edges.min + widget.pivot * widget.size);
}

void MoveEdge(const Ref<Widget>& widget, Vec2 Rect::*corner, float y) {
    if (!widget) return;
    Rect edges = EdgesOf(*widget);
    (edges.*corner).y = y;
    SetEdges(*widget, edges);
}

float BannerHeight(const Canvas& root) {
    const int height = int(root.referenceSize.y);
    // These are whole numbers, so the product has to come before the division. A design height of
    // 1920 on a 1080 by 2400 screen gives 1080 * 1920 / 2400 = 864, and 0.16 of that, 138.24, is
    // cut to 138.
    return std::trunc(float(std::min(height, Screen::Width() * height / Screen::Height())) *
                      bannerShare);
}

}  // namespace

void BottomBannerManager::ActivateBottomBanner(bool status) {
    // A swap, also on the way back: after ReturnBottomBanner, previousActivity holds the screen's
    // own wish.
    previousActivity = std::exchange(*isWanted, status);
    BannerVisible();
}

void BottomBannerManager::BannerVisible() {
    if (*isWanted) return Manager::ShowStandardBanner(bottomBannerKey, "");
    Manager::DismissStandardBanner();
}

void BannerHider::OnEnabled() {
    Manager::DismissStandardBanner();
}

void BannerHider::OnDisabled() {
    AnalyticsManager::EventManager::LogEvent(BOTTOM_BANNER_EVENT);
}

void BannerSetup::SetBanner(bool value) {
    const float offset = value ? BannerHeight(*uiRoot) : 0;
    if (bannerWidget) bannerWidget->Object().SetActive(value);
    MoveEdge(menuWidget, &Rect::min, offset);
    MoveEdge(userWidget, &Rect::min, offset);
    MoveEdge(bannerWidget, &Rect::max, offset);
    // The entries must be set, for unlike the three widgets above they are not checked for null.
    for (const Ref<Widget>& widget : rt) {
        widget->Object().transform.SetLocalScale({1, value ? scale : 1, 1});
        const float x = EdgesOf(*widget).max.x;
        SetEdges(*widget, {{x, value ? min : 0}, {x, value ? max : 0}});
    }
}

void AbstractBottomCrossHandler::OnStarted() {
    Manager::StandardBannerCloseButtonClicked->Add(*this,
                                                   &AbstractBottomCrossHandler::CrossButtonClicked);
}

void LumCrossClickedOffer::OnStarted() {
    AbstractBottomCrossHandler::OnStarted();
    interstitialWindow = WindowOfPlace(interstitialPlaceId, interstitialWindow);
}

}  // namespace services
