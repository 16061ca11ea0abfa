/*
 * Translates between the consent plug-in and the game. Requests go out by method name through
 * Send, Ask and AskText, and the answers are traced on their way back, save for the two that ask
 * about acceptance. Messages come in through the module's dispatch pointer to onPolicyHandler,
 * which turns them into signals.
 */
#include "services/consent/policy.h"

#include "foundation/startup/orra_resources_manager.h"

namespace services::GDPRController {

// debugSwitch is held by reference and read later, when the bridge is constructed and when the
// front first asks.
const BridgeModule module{
    .name = "GDPRController",
    .pluginClass = "com.orra.nexagdpr.NexaGDPR",
    .debugSwitch = foundation::OrraResourcesManager::gdprControllerEnableDebugMode,
    .handlerName = "onPolicyHandler",
    .messageInterface = "com.orra.nexagdpr.JavaMessageHandler",
    .proxyLabel = "GDPRController. ",
    .dispatch = Policy::onPolicyHandler,
};

void Policy::onPolicyHandler(const std::string& eventName, const std::string& messageData) {
    // A name that is not in the table is ignored. With "policyError" and the data "timeout", the
    // trace reads "Policy error event handled: timeout" and Error is raised with "timeout". Ready
    // and Shown carry no text, so their data is dropped.
    static constexpr BridgeMessage messages[] = {
        {"policyReady", "Policy ready event handled", &Ready},
        {"policyShown", "Policy shown event handled", &Shown},
        {"policyError", "Policy error event handled: {}", &Error},
        {"policyAccepted", "Policy accepted event handled: {}", &Accepted},
        {"policyRevoked", "Policy revoked event handled: {}", &Revoked},
    };
    Dispatch(messages, eventName, messageData);
}

void INativeBridge::ShowPolicyContent() {
    // The result of Send is dropped, so the line below records the request, not that a window
    // opened.
    Send(SHOW_POLICY_CONTENT);
    Trace("Policy window shown");
}

void INativeBridge::ShowRegisterPolicyContent() {
    Send(SHOW_REGISTER_POLICY_CONTENT);
    Trace("Policy window shown for register");
}

void INativeBridge::AcceptBasePolicy() {
    Send(ACCEPT_BASE_POLICY);
    Trace("Base policy accepted");
}

void INativeBridge::AcceptRegisterPolicy() {
    Send(ACCEPT_REGISTER_POLICY);
    Trace("Register policy accepted");
}

// A failed call gives the empty text, which TermsButton treats as having no address.
std::string INativeBridge::GetPrivacyUrl() {
    return Traced("Request for privacy url: ", AskText(GET_PRIVACY_URL));
}

std::string INativeBridge::GetEulaUrl() {
    return Traced("Request for EULA url: ", AskText(GET_EULA_URL));
}

std::string INativeBridge::GetTosUrl() {
    return Traced("Request for TOS url: ", AskText(GET_TOS_URL));
}

std::string INativeBridge::GetBaseText() {
    // The mock has no plug-in to ask, so it gets a fixed text to display; on iOS and Mac AskText
    // yields the empty text.
    const bool isMock = platform == BridgePlatform::Mock;
    return Traced("Request for base text: ",
                  isMock ? "Basic Policy Test Text" : AskText(GET_BASE_TEXT));
}

std::string INativeBridge::GetRegisterText() {
    const bool isMock = platform == BridgePlatform::Mock;
    return Traced("Request for register text: ",
                  isMock ? "Register Policy Test Text" : AskText(GET_REGISTER_TEXT));
}

bool INativeBridge::IsPolicyReady() {
    return Traced("Policy window is ready to show: ", Ask(IS_POLICY_READY));
}

// A failed call reads as false, which a caller cannot tell from the plug-in saying that no policy
// is required.
bool INativeBridge::IsBasePolicyRequired() {
    return Traced("Request to show base policy: ", Ask(IS_BASE_POLICY_REQUIRED));
}

bool INativeBridge::IsRegisterPolicyRequired() {
    return Traced("Request to show policy for registration: ", Ask(IS_REGISTER_POLICY_REQUIRED));
}

bool INativeBridge::IsBasePolicyAccepted() {
    return Ask(IS_BASE_POLICY_ACCEPTED);
}

bool INativeBridge::IsRegisterPolicyAccepted() {
    return Ask(IS_REGISTER_POLICY_ACCEPTED);
}

}  // namespace services::GDPRController
