/// The consent module. Its plug-in owns the policy window, what the player has accepted and the
/// addresses of the legal documents; the game waits for none of it and stores none of it.
#pragma once

#include "services/bridge/front.h"

namespace services::GDPRController {

// Defined in policy.cpp. Declared extern so that the Front template is given the same object in
// all source files.
extern const BridgeModule module;

// Requests that return nothing use Send, texts use AskText and yes-or-no questions use Ask. A
// failure in any of them is logged and comes back as empty or false, so callers need no try block.
class INativeBridge : public Bridge {
public:
    // These are the plug-in's Java method names, looked up as text at run time: a misspelt one
    // compiles and then fails when called. DesktopPlugins compares against the same constants to
    // answer for the addresses.
    static constexpr std::string_view SHOW_POLICY_CONTENT = "showPolicyContent";
    static constexpr std::string_view SHOW_REGISTER_POLICY_CONTENT = "showRegisterPolicyContent";
    static constexpr std::string_view ACCEPT_BASE_POLICY = "acceptBasePolicy";
    static constexpr std::string_view ACCEPT_REGISTER_POLICY = "acceptRegisterPolicy";
    static constexpr std::string_view GET_PRIVACY_URL = "getPrivacyUrl";
    static constexpr std::string_view GET_EULA_URL = "getEulaUrl";
    static constexpr std::string_view GET_TOS_URL = "getTosUrl";
    static constexpr std::string_view GET_BASE_TEXT = "getBaseText";
    static constexpr std::string_view GET_REGISTER_TEXT = "getRegisterText";
    static constexpr std::string_view IS_POLICY_READY = "isPolicyReady";
    static constexpr std::string_view IS_BASE_POLICY_REQUIRED = "isBasePolicyRequired";
    static constexpr std::string_view IS_REGISTER_POLICY_REQUIRED = "isRegisterPolicyRequired";
    static constexpr std::string_view IS_BASE_POLICY_ACCEPTED = "isBasePolicyAccepted";
    static constexpr std::string_view IS_REGISTER_POLICY_ACCEPTED = "isRegisterPolicyAccepted";

    // Qualified so as to name the namespace's object and not the reference inherited from Bridge,
    // which is not bound until the base is constructed.
    explicit INativeBridge(BridgePlatform target) : Bridge(GDPRController::module, target) {}

    void ShowPolicyContent();
    void ShowRegisterPolicyContent();
    void AcceptBasePolicy();
    void AcceptRegisterPolicy();
    std::string GetPrivacyUrl();
    std::string GetEulaUrl();
    std::string GetTosUrl();
    std::string GetBaseText();
    std::string GetRegisterText();
    // Asks the plug-in anew at each call; nothing is cached on this side.
    bool IsPolicyReady();
    bool IsBasePolicyRequired();
    bool IsRegisterPolicyRequired();
    bool IsBasePolicyAccepted();
    bool IsRegisterPolicyAccepted();
};

using AndroidBridge = BridgeFor<INativeBridge, BridgePlatform::Android>;
using iOSBridge = BridgeFor<INativeBridge, BridgePlatform::iOS>;
using MacBridge = BridgeFor<INativeBridge, BridgePlatform::Mac>;
using MockBridge = BridgeFor<INativeBridge, BridgePlatform::Mock>;
// The Android implementation serves on desktops too, where DesktopPlugins supplies the class that
// it looks for.
inline engine::PerRun<AndroidBridge> NativeBridge;

// The statics go straight to NativeBridge and do not need the instance, since the bridge connects
// on the first call. Messages are different: the plug-in gets its handler in Activate, so the
// signals depend on a front having been created.
class Policy : public Front<Policy, module> {
public:
    // Static, so that the constexpr message table in onPolicyHandler can hold its address, and so
    // that listeners can be added without an instance.
    static inline Signal Ready;
    static inline Signal Shown;
    // A text signal hands its listeners the message's data exactly as the plug-in sent it.
    static inline TextSignal Error;
    static inline TextSignal Accepted;
    static inline TextSignal Revoked;

    static void ShowPolicyContent() { NativeBridge->ShowPolicyContent(); }
    static void ShowRegisterPolicyContent() { NativeBridge->ShowRegisterPolicyContent(); }
    static void AcceptBasePolicy() { NativeBridge->AcceptBasePolicy(); }
    static void AcceptRegisterPolicy() { NativeBridge->AcceptRegisterPolicy(); }
    static std::string GetPrivacyUrl() { return NativeBridge->GetPrivacyUrl(); }
    static std::string GetEulaUrl() { return NativeBridge->GetEulaUrl(); }
    static std::string GetTosUrl() { return NativeBridge->GetTosUrl(); }
    static std::string GetBaseText() { return NativeBridge->GetBaseText(); }
    static std::string GetRegisterText() { return NativeBridge->GetRegisterText(); }
    static bool IsReady() { return NativeBridge->IsPolicyReady(); }
    static bool IsBasePolicyRequired() { return NativeBridge->IsBasePolicyRequired(); }
    static bool IsRegisterPolicyRequired() { return NativeBridge->IsRegisterPolicyRequired(); }
    static bool IsBasePolicyAccepted() { return NativeBridge->IsBasePolicyAccepted(); }
    static bool IsRegisterPolicyAccepted() { return NativeBridge->IsRegisterPolicyAccepted(); }

    // Public because BridgeModule keeps its address in dispatch; its signature must go on matching
    // that pointer's type.
    static void onPolicyHandler(const std::string& eventName, const std::string& messageData);

private:
    // Runs once, for the first front in a run, as LoadPlugin destroys later ones before reaching
    // it. Both names are used just for the debug line: the plug-in is given a proxy object, not a
    // name to call. If its class cannot be found, the exception passes through here.
    void Activate(const std::string& scenelingName, const std::string& handlerName) override {
        NativeBridge->Activate(scenelingName, handlerName);
    }
};

}  // namespace services::GDPRController
