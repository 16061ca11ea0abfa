/*
 * Links the game to the ad plug-in and runs the life of the standard banner. Calls go out through
 * NativeBridge, and the plug-in's messages come back through onManagerHandler, which maps them to
 * signals. ShowStandardBanner logs the banner's event at once if content is ready, or else leaves
 * that to ContentReady. The plug-in's answer reaches StandardBannerReady, which presents the
 * banner, and DismissStandardBanner ends the request at whatever stage it has reached. The stages
 * share the one banner record.
 */
#include "services/ads/manager.h"

#include "foundation/startup/orra_resources_manager.h"
#include "services/analytics/event_manager.h"

namespace services::KioManager {
namespace {

using namespace engine;
using AnalyticsManager::EventManager;

/// Needs no lock: the plug-in's messages are handed to the main thread.
struct StandardBanner {
    // Both the event to log and the text that ContentReady looks for in a message.
    std::string eventStandardBanner;
    std::string bannerParameters;
    bool subscription = false;  ///< Asked for, and not dismissed since.
    // Tells DismissStandardBanner whether the plug-in has a banner to take down.
    bool presented = false;
    // Filled only if no content was ready at the request. The id is not reset on removal, so
    // DismissStandardBanner may hand Remove an id that is None or already removed.
    ListenerId contentListener = ListenerId::None;
    ListenerId readyListener = ListenerId::None;
};

PerRun<StandardBanner> banner;

// Lets the plug-in ask whether it may show internal content. The answer is yes for every id, and
// the id and its options are only logged.
JavaProxy NexaInternalContentProtocol() {
    return {
        .interfaceName = "com.orra.nexakiomanager.NexaInternalContentProtocol",
        .method = "shouldShowInternalContentWithID",
        .listen =
            [](const JavaProxy::Texts& texts) {
                module.Logger().Log(
                    fmt::format("ContentID: {}; Options: {}", texts.at(0), texts.at(1)));
            },
        .answer = [](const JavaProxy::Texts&) { return true; },
    };
}

}  // namespace

const BridgeModule module{
    .name = "KioManager",
    .pluginClass = "com.orra.nexakiomanager.NexaKioManager",
    .debugSwitch = foundation::OrraResourcesManager::kioManagerEnableDebugMode,
    .handlerName = "onManagerHandler",
    .messageInterface = "com.orra.nexakiomanager.JavaMessageHandler",
    .proxyLabel = "KioManager. ",
    .dispatch = Manager::onManagerHandler,
};

void Manager::onManagerHandler(const std::string& eventName, const std::string& messageData) {
    // Each row pairs the plug-in's name for a message with a line for the log and the signal to
    // raise. The names must match the plug-in's spelling exactly. A TextSignal hands its listeners
    // the message's text, while a Signal has listeners without arguments, such as
    // StandardBannerReady.
    static constexpr BridgeMessage messages[] = {
        {"contentIsReady", "Content ready to be displayed", &ContentIsReady},
        {"standardBannerIsReady", "Standard banner ready to be displayed", &StandardBannerIsReady},
        {"standardBannerCloseButtonClicked", "Close button pressed on standard banner",
         &StandardBannerCloseButtonClicked},
        {"fullscreenContentWillAppear", "Fullscreen content appeared",
         &FullscreenContentWillAppear},
        {"fullscreenContentDidDisappear", "Fullscreen content closed",
         &FullscreenContentDidDisappear},
        {"contentViewIsFailedToShow", "Content view is failed to show", &ContentViewIsFailedToShow},
        {"rewardedVideoIsReady", "Rewarded video is ready to show", &RewardedVideoIsReady},
        {"rewardedVideoWillAppear", "Rewarded video appeared", &RewardedVideoWillAppear},
        {"rewardedVideoDidDisappear", "Rewarded video closed", &RewardedVideoDidDisappear},
        {"rewardedVideoIsFailedToShow", "Rewarded video is failed to show",
         &RewardedVideoIsFailedToShow},
    };
    Dispatch(messages, eventName, messageData);
}

void Manager::ShowStandardBanner(const std::string& standardBanner, const std::string& parameters) {
    // Stored before the check for an earlier request, so that a request still waiting goes on with
    // the new name and parameters: ContentReady and StandardBannerReady read them only when they
    // run.
    banner->eventStandardBanner = standardBanner;
    banner->bannerParameters = parameters;
    if (banner->subscription) return kioLogger().Log("Standard banner is already displayed");

    // Listening comes first, since a plug-in may answer from inside the call that asks.
    banner->subscription = true;
    banner->readyListener = StandardBannerIsReady->Add(StandardBannerReady);
    if (IsContentReadyForEventWithName(standardBanner, "")) {
        EventManager::LogEvent(standardBanner);
    } else {
        banner->contentListener = ContentIsReady->Add(ContentReady);
    }
}

void Manager::ContentReady(const std::string& messageData) {
    // The plug-in wraps the names that it reports, so one at the very start is not such a report.
    const std::size_t position = messageData.find(banner->eventStandardBanner);
    // A message about other content leaves the listener in place, and the wait goes on. With one
    // wrapping character before it, the name is found at position 1 and passes.
    if (position == std::string::npos || position == 0) return;
    // Removed before the event is logged, so that further reports of ready content do not log it
    // again. The listener for the banner itself stays until the dismissal.
    ContentIsReady->Remove(banner->contentListener);
    EventManager::LogEvent(banner->eventStandardBanner);
}

void Manager::StandardBannerReady() {
    if (!banner->subscription) return;
    PresentStandardBannerWithParameters(banner->bannerParameters);
    banner->presented = true;
}

void Manager::DismissStandardBanner() {
    // The two flags are cleared separately because a request can end at either stage. One that
    // still waits has subscription alone: the plug-in is not called, but the listeners go. One on
    // screen has both. With neither set, a repeated dismissal only writes to the log.
    if (std::exchange(banner->presented, false)) {
        NativeBridge->DismissStandardBanner();
    } else {
        kioLogger().Log("There was no display of the standard banner");
    }
    if (!std::exchange(banner->subscription, false)) return;
    StandardBannerIsReady->Remove(banner->readyListener);
    ContentIsReady->Remove(banner->contentListener);
}

INativeBridge::INativeBridge(BridgePlatform target) : Bridge(KioManager::module, target) {
    // Set in the body because a constructor's initialiser list cannot name a member of the base
    // class.
    if (platform == BridgePlatform::iOS) proxyLabel = "";
}

void INativeBridge::Activate(const std::string& scenelingName,
                             const std::string& handlerMethodName) {
    Connect();
    // The internal content callback is handed over only if the activation was sent, while the
    // trace below is written either way.
    if (Send(ACTIVATE, {JavaMessageHandler(), JavaActivity()})) {
        Send(SET_INTERNAL_CONTENT, {NexaInternalContentProtocol()});
    }
    TraceActivation(scenelingName, handlerMethodName);
}

void INativeBridge::PresentStandardBannerWithParameters(const std::string& bannerParameters) {
    Connect();
    Send(PRESENT_STANDART_BANNER_WITH_PARAMETERS, {bannerParameters});
    Trace("To present standard banner with parameters: " + bannerParameters);
}

bool INativeBridge::IsContentReadyForEventWithName(const std::string& eventName,
                                                   const std::string& eventParameters) {
    // Kept in a variable so that the trace follows the question. The trace names the event, not
    // the answer.
    const bool isReady = Ask(IS_CONTENT_READY_FOR_EVENT_WITH_NAME, {eventName, eventParameters});
    Trace(fmt::format("Content ready for event with name: {}; parameters: {}", eventName,
                      eventParameters));
    return isReady;
}

void INativeBridge::DismissStandardBanner() {
    Connect();
    Send(DISMISS_STANDART_BANNER);
    Trace("Dismiss standard banner");
}

bool INativeBridge::IsRewardedVideoReadyToShow() {
    return Traced("Rewarded video ready to show: ", Ask(IS_REWARD_VIDEO_READY_TO_SHOW));
}

void INativeBridge::CloseInternalContent() {
    // Leaves before Connect, so on the Mac this call does nothing but write its line.
    if (platform == BridgePlatform::Mac) return TraceVerbatim("Call Mac. Closing internal content");
    Connect();
    Send(CLOSE_INTERNAL_CONTENT);
    Trace("Closing internal content");
}

}  // namespace services::KioManager
