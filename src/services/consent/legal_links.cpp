/*
 * Opens legal documents and other links from buttons, and asks for the policy window at scene
 * start. TermsButton fetches its address from Policy at each click and stores none.
 */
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
    // A blank address covers several cases: resources not yet initialised, an unknown term, or a
    // bridge call that failed. The player sees the same notice for all of them.
    if (IsBlank(url)) {
        Notification::ShowNotification->Raise(NotificationType::NoInternet);
    } else {
        Device::Current().openAddress(url);
    }
}

std::string TermsButton::Address() const {
    if (!*foundation::OrraResourcesManager::isInit) return "";
    switch (term) {
        case Terms::PrivacyPolicy: return Policy::GetPrivacyUrl();
        case Terms::TermsOfUse: return Policy::GetTosUrl();
    }
    // A kind that a scene file made up has no document.
    return "";
}

void OpenUrlButton::OnButtonClicked() {
    if (!url.empty()) Device::Current().openAddress(url);
}

}  // namespace services
