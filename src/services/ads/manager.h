/// The ad module. Content is not asked for by an ad call: the game asks whether some is ready for
/// an event, and then logs an analytics event of that name, which the plug-in answers with the ad.
#pragma once

#include "services/bridge/front.h"

namespace services::KioManager {

extern const BridgeModule module;

class INativeBridge : public Bridge {
public:
    static constexpr std::string_view SET_INTERNAL_CONTENT = "setInternalContent";
    static constexpr std::string_view PRESENT_STANDART_BANNER_WITH_PARAMETERS =
        "presentStandardBannerWithParameters";
    static constexpr std::string_view DISMISS_STANDART_BANNER = "dismissStandardBanner";
    static constexpr std::string_view IS_CONTENT_READY_FOR_EVENT_WITH_NAME =
        "isContentReadyForEventWithName";
    static constexpr std::string_view IS_REWARD_VIDEO_READY_TO_SHOW = "isRewardedVideoReadyToShow";
    static constexpr std::string_view CLOSE_INTERNAL_CONTENT = "closeInternalContent";

    explicit INativeBridge(BridgePlatform target);

    void Activate(const std::string& scenelingName, const std::string& handlerMethodName);
    void PresentStandardBannerWithParameters(const std::string& bannerParameters);
    bool IsContentReadyForEventWithName(const std::string& eventName,
                                        const std::string& eventParameters);
    void DismissStandardBanner();
    bool IsRewardedVideoReadyToShow();
    void CloseInternalContent();
};

using AndroidBridge = BridgeFor<INativeBridge, BridgePlatform::Android>;
using iOSBridge = BridgeFor<INativeBridge, BridgePlatform::iOS>;
using MacBridge = BridgeFor<INativeBridge, BridgePlatform::Mac>;
using MockBridge = BridgeFor<INativeBridge, BridgePlatform::Mock>;
inline engine::PerRun<AndroidBridge> NativeBridge;

class Manager : public Front<Manager, module> {
public:
    static inline TextSignal ContentIsReady;
    static inline Signal StandardBannerIsReady;
    static inline Signal StandardBannerCloseButtonClicked;
    static inline TextSignal FullscreenContentWillAppear;
    static inline TextSignal FullscreenContentDidDisappear;
    static inline TextSignal ContentViewIsFailedToShow;
    static inline Signal RewardedVideoIsReady;
    static inline Signal RewardedVideoWillAppear;
    static inline TextSignal RewardedVideoDidDisappear;
    static inline TextSignal RewardedVideoIsFailedToShow;

    /// The strip at the bottom of the screen, from when the plug-in has one until it is dismissed.
    /// A second request only replaces the event's name and the parameters.
    static void ShowStandardBanner(const std::string& standardBanner,
                                   const std::string& parameters);
    /// Also drops a request that is still waiting.
    static void DismissStandardBanner();

    static void PresentStandardBannerWithParameters(const std::string& parameters) {
        NativeBridge->PresentStandardBannerWithParameters(parameters);
    }
    static bool IsContentReadyForEventWithName(const std::string& eventName,
                                               const std::string& eventParameters) {
        return NativeBridge->IsContentReadyForEventWithName(eventName, eventParameters);
    }
    static bool IsRewardedVideoReadyToShow() { return NativeBridge->IsRewardedVideoReadyToShow(); }
    static void CloseInternalContent() { NativeBridge->CloseInternalContent(); }

    static void onManagerHandler(const std::string& eventName, const std::string& messageData);

private:
    void Activate(const std::string& scenelingName, const std::string& handlerName) override {
        NativeBridge->Activate(scenelingName, handlerName);
    }

    static void ContentReady(const std::string& messageData);
    static void StandardBannerReady();
};

}  // namespace services::KioManager
