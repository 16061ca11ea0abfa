#include "services/consent/legal_links.h"

#include "engine/platform/device.h"
#include "engine/platform/unicode.h"
#include "foundation/startup/orra_resources_manager.h"
#include "services/consent/policy.h"
#include "services/network/internet_checker.h"

namespace services {

using namespace engine;
using GDPRController::Policy;

void StartGDPR::OnStarted() {
    Policy::ShowPolicyContent();
}

void TermsButton::OnCreated() {
    AbstractButtonView::OnCreated();
    if (!Object().Find<ButtonInternetCheck>()) Object().Add<ButtonInternetCheck>();
}

void TermsButton::OnButtonClicked() {
    const std::string url = Address();
    if (IsBlank(url)) {
        Notification::ShowNotification->Raise(NotificationType::NoInternet);
    } else {
        Device::Current().openAddress(url);
    }
}

std::string TermsButton::Address() const {
    if (!*foundation::OrraResourcesManager::isInit) return "";
    return term == Terms::TermsOfUse ? Policy::GetTosUrl() : Policy::GetPrivacyUrl();
}

void OpenUrlButton::OnButtonClicked() {
    if (!url.empty()) Device::Current().openAddress(url);
}

}  // namespace services
