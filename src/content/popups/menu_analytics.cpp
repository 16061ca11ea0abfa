#include "content/popups/menu_analytics.h"

#include "services/ads/banners.h"
#include "services/analytics/senders.h"

namespace content {
namespace {

using namespace engine;
using namespace services;

/// Where it happens, by the name of its object, and the event that says so.
struct MenuEvent {
    const char* where;
    const char* name;
};

/// Buttons that leave the menu. They send at once, for the scene goes at the end of the frame.
constexpr MenuEvent leaving[] = {{"Main page/Continue", "menu_continue"},
                                 {"Main page/Play", "menu_play"},
                                 {"Main page/Choose a hunt", "menu_choose_hunt"},
                                 {"New game notice/Start over", "menu_new_game"},
                                 {"Main page/Exit", "menu_exit"}};
/// Buttons that open a dialog over the main page.
constexpr MenuEvent asking[] = {{"Main page/New game", "menu_new_game_asked"},
                                {"Main page/How to play", "menu_how_to_play"}};
/// The pages, with the word that their events carry as "page".
constexpr MenuEvent pages[] = {{"Settings canvas", "settings"},
                               {"Records canvas", "records"},
                               {"Gold shop canvas", "gold_shop"},
                               {"Special offer canvas", "special_offer"}};
constexpr const char* pageOpened = "menu_page_open";
constexpr const char* pageClosed = "menu_page_close";
/// Both carry the window's "name" and the "place" it was asked from.
constexpr const char* popupOpened = "popup_open";
constexpr const char* popupClosed = "popup_close";
constexpr const char* offline = "menu_offline";
constexpr const char* bannerCross = "banner_cross";

/// By a path whose first name is that of a screen.
SceneObject& Find(std::string_view path) {
    const auto slash = path.find('/');
    SceneObject* screen = FindObject(path.substr(0, slash), Inactive::Include);
    if (!screen) throw std::logic_error(fmt::format("The menu has no \"{}\"", path));
    return slash == path.npos ? *screen : screen->GetChild(path.substr(slash + 1));
}

void PageMark(SceneObject& page, const char* event, std::string_view word,
              WindowEventMark::State state) {
    auto& mark = page.Add<WindowEventMark>();
    mark.eventName = event;
    mark.eventData = {{"page", std::string(word)}};
    mark.state = state;
}

template <class Sender>
void WindowSender(SceneObject& window, const char* event) {
    auto& sender = window.Add<Sender>();
    sender.eventName = event;
    sender.paramKeys = {OfferAnalytics::NAME_KEY, "place"};
    // The video window closes again as it opens, with no ad, and would cut a wait short.
    sender.delay = 0;
}

}  // namespace

void BuildMenuAnalytics() {
    for (const MenuEvent& button : leaving) {
        Find(button.where).Add<ButtonEventMark>().eventName = button.name;
    }
    for (const MenuEvent& button : asking) {
        Find(button.where).Add<ButtonCustomAnalyticsSender>().eventName = button.name;
    }
    for (const MenuEvent& page : pages) {
        SceneObject& canvas = Find(page.where);
        PageMark(canvas, pageOpened, page.name, WindowEventMark::State::open);
        PageMark(canvas, pageClosed, page.name, WindowEventMark::State::close);
    }
}

void WindowAnalytics(SceneObject& window) {
    WindowSender<CustomEnableAnalyticsSender>(window, popupOpened);
    WindowSender<CustomDisableAnalyticsSender>(window, popupClosed);
}

void SetsPlace(SceneObject& button, std::string_view place) {
    auto& word = button.Add<ButtonSetAnalyticsKey>();
    word.key = "place";
    word.value = place;
}

CustomEventMark& OfflineAnalytics(SceneObject& notice) {
    auto& mark = notice.Add<CustomEventMark>();
    mark.eventName = offline;
    mark.eventData = {{"page", "settings"}};
    return mark;
}

void BannerCrossAnalytics(SceneObject& page) {
    auto& log = page.Add<LogAnalyticsEvent>();
    log.analyticsEvent = bannerCross;
    page.Get<CustomBottomCrossHandler>().CustomEvent.Add(log, &LogAnalyticsEvent::Log);
}

}  // namespace content
