/*
 * Starts the menu's consent and analytics objects, and builds the panel of legal links with a
 * hidden no-internet row beneath them. OfflineNotice, which sits on that panel, reveals the row
 * when shown and activates an analytics mark along with it.
 */
#include "content/popups/menu_services.h"

#include "content/game_settings.h"
#include "content/popups/menu_analytics.h"
#include "content/theme/theme.h"
#include "services/analytics/analitics_bridge.h"
#include "services/analytics/senders.h"
#include "services/consent/legal_links.h"
#include "services/network/notification.h"

namespace content {
namespace {

using namespace engine;
using namespace services;

class OfflineNotice : public Notification {
public:
    Ref<SceneObject> view;
    Ref<CustomEventMark> mark;

    NotificationType type() const override { return NotificationType::NoInternet; }
    void Show() override {
        view->SetActive(true);
        mark->ActivateMark();
    }
    void Hide() override { view->SetActive(false); }

private:
    // A row still up when the component is disabled is taken down, so that it does not come back
    // with the page.
    void OnDisabled() override { Hide(); }
};

}  // namespace

void BuildMenuServices() {
    CreateObject("Consent").Add<StartGDPR>();
    // Looked up first, so that a menu built again does not add a second bridge.
    if (!FindComponent<AnaliticsBridge>()) CreateObject("Analytics").Add<AnaliticsBridge>();
}

void LegalLinks(Element column) {
    using enum TermsButton::Terms;
    auto& panel = Sized(Panel(column), {680, 0});
    auto& links = Row(panel);
    Growing(TextButton(links, "Privacy policy")).Object().Add<TermsButton>().term = PrivacyPolicy;
    Growing(TextButton(links, "Terms of use")).Object().Add<TermsButton>().term = TermsOfUse;
    Growing(TextButton(links, "Rate")).Object().Add<OpenUrlButton>().url =
        GameSettings::Current().ratingUrl;

    auto& notice = Hidden(Row(panel, 8, Align::Centre));
    Tinted(Icon(notice, "offline", 24), palette::amber);
    Label(notice, "No internet");
    // On the panel and not on the row, which is inactive until this component shows it.
    auto& offline = panel.Add<OfflineNotice>();
    offline.view = notice;
    offline.mark = OfflineAnalytics(panel);
}

}  // namespace content
