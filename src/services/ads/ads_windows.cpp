/*
 * Covers each window with a full-screen ad as soon as it is enabled. Both subclasses first add
 * their listeners to the ad manager and then call Present, which asks for the ad by logging its
 * event. The plug-in's later report that the ad has gone or failed can lead to CloseWindow and so
 * to the cool-down, while a missing ad leads to CloseWithoutAddTime. OnDisabled takes the
 * listeners off again.
 */
#include "services/ads/ads_windows.h"

#include "engine/audio/audio.h"
#include "services/ads/manager.h"
#include "services/analytics/event_manager.h"

namespace services {

using namespace engine;

using KioManager::Manager;

bool VideoAdsWindow::Present(const std::string& key) {
    if (simulationWindow) simulationWindow->SetActive(false);
    if (!Manager::IsContentReadyForEventWithName(key, "")) return false;
    AnalyticsManager::EventManager::LogEvent(key);
    // Stays set until OnDisabled swaps it for false, which is how adClosed is raised only for a
    // window that got as far as adShown.
    isShowingAd = true;
    adShown.Raise();
    return true;
}

void VideoAdsWindow::CloseWithoutAddTime() const {
    if (!interstitialData) return;
    InterstitialEventManager::ActivateInterstitialWindow(interstitialData->interstitialWindow,
                                                         false);
}

void VideoAdsWindow::CloseWindow() const {
    if (!interstitialData || !interstitialData->interstitialWindow) return;
    CloseWithoutAddTime();
    interstitialData->AddTime();
}

void VideoAdsWindow::AudioListenerPause() const {
    Audio::SetPaused(true);
}

void VideoAdsWindow::AudioListenerUnPause() const {
    Audio::SetPaused(false);
}

// Serves both subclasses, so it also removes from signals that a given window did not join:
// ExampleAdsWindow adds nothing to closeButton, and OrrasystemAdsWindow adds nothing to
// FullscreenContentWillAppear.
void VideoAdsWindow::OnDisabled() {
    if (closeButton) closeButton->clicked.Remove(*this);
    Manager::FullscreenContentWillAppear->Remove(*this);
    Manager::FullscreenContentDidDisappear->Remove(*this);
    Manager::ContentViewIsFailedToShow->Remove(*this);
    if (std::exchange(isShowingAd, false)) adClosed.Raise();
}

void OrrasystemAdsWindow::OnEnabled() {
    if (closeButton) closeButton->clicked.Add(*this, &OrrasystemAdsWindow::CloseWindow);
    Manager::ContentViewIsFailedToShow->Add(*this, &OrrasystemAdsWindow::OnFullScreenBanerEnd);
    Manager::FullscreenContentDidDisappear->Add(*this, &OrrasystemAdsWindow::OnFullScreenBanerEnd);
    if (!Present(videoBannerkey)) CloseWithoutAddTime();
}

void OrrasystemAdsWindow::OnFullScreenBanerEnd(const std::string& payload) const {
    if (payload != videoBannerkey) CloseWindow();
}

void ExampleAdsWindow::OnEnabled() {
    Manager::FullscreenContentWillAppear->Add(*this, &ExampleAdsWindow::OnShow);
    Manager::FullscreenContentDidDisappear->Add(*this, &ExampleAdsWindow::OnClose);
    Manager::ContentViewIsFailedToShow->Add(*this, &ExampleAdsWindow::OnClose);
    if (!Present(videoBannerKey)) Run(GiveUp());
}

Routine ExampleAdsWindow::GiveUp() {
    // The window thus closes after a tenth of a second of game time, not from inside its own
    // OnEnabled.
    co_await GameSeconds(0.1f);
    CloseWithoutAddTime();
}

void ExampleAdsWindow::OnClose() {
    AudioListenerUnPause();
    CloseWindow();
}

}  // namespace services
