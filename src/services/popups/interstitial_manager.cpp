/*
 * Chooses the next pop-up window and passes the request to the event hub. The first scheduler
 * created counts the run; Init then subscribes to the hub, takes the versions from a source on the
 * same object and lets waiting callers through. An ordinary request must pass the cool-down, while
 * a test request skips it. After that both take the same path: the start window once, then the
 * cycle.
 */
#include "services/popups/interstitial_manager.h"

#include "engine/platform/preferences.h"
#include "foundation/startup/gate.h"

namespace services {

using namespace engine;

namespace {

using Hub = InterstitialEventManager;

constexpr int pauseWithoutStartWindow = 60;  ///< Seconds.

// Turns the run count into an index that wraps around: with 3 versions, runs 1, 2, 3 and 4 give 0,
// 1, 2 and 0. An empty list also gives 0, so callers must test for that before they index.
int VersionOfThisRun(std::size_t versions) {
    const int session = InterstitialManager::Session();
    return versions == 0 || session <= 0 ? 0 : (session - 1) % int(versions);
}

}  // namespace

void InterstitialManager::OnInitHandler(std::function<void()> callback) {
    if (callback) foundation::PassGate(*isInited, *onInit, std::move(callback));
}

int InterstitialManager::Session() {
    return Preferences::GetInt(sessionKey);
}

void InterstitialManager::OnCreated() {
    // A duplicate leaves before the count below, so a scene that brings its own scheduler does not
    // raise the session number.
    if (std::exchange(*isInitedObject, true)) return Destroy(Object());
    Preferences::SetInt(sessionKey, Session() + 1);
    KeepAcrossScenes(Object());
}

void InterstitialManager::Init(bool value) {
    // Without this test a repeated call would subscribe again and reload the versions.
    if (!value || *isInited) return;
    // The lambda picks the overload that takes no argument.
    Hub::onShowInterstitial->Add(*this, [this] { ShowInterstitial(); });
    Hub::onTestShowInterstitial->Add(*this, &InterstitialManager::TestShowInterstitial);
    Hub::onResetCycle->Add(*this, &InterstitialManager::ResetCycle);
    if (auto* source = Object().Find<AbstractInterstitialCyclesManager>()) {
        interstitialCyclesData = source->GetInterstitialCycles();
        startInterstitialData = source->GetStartInterstitialDatas();
    }
    // Set first, so that a mark in a window that opens from here is not left waiting for ever.
    *isInited = true;
    std::exchange(*onInit, {}).Raise();
}

int InterstitialManager::InterstitialCycleConfigVersion() const {
    return VersionOfThisRun(interstitialCyclesData.size());
}

int InterstitialManager::StartInterstitialConfigVersion() const {
    return VersionOfThisRun(startInterstitialData.size());
}

std::vector<EntryAsset> InterstitialManager::InterstitialCycle() const {
    if (interstitialCyclesData.empty()) return {};
    return interstitialCyclesData[InterstitialCycleConfigVersion()].interstitialData;
}

EntryAsset InterstitialManager::StartInterstitial() const {
    if (startInterstitialData.empty()) return nullptr;
    return startInterstitialData[StartInterstitialConfigVersion()].interstitialData;
}

void InterstitialManager::ShowInterstitial() {
    if (InterstitialTimerManager::TimeIsOver()) TestShowInterstitial();
}

void InterstitialManager::TestShowInterstitial() {
    // A request made while the chosen window opens finds the scheduler where it was, and so asks
    // for the window that is opening, which is ignored, rather than use up the next one.
    if (!firstShowInterstitial) return ShowCycle();
    ShowStartInterstitial();
    firstShowInterstitial = false;
}

void InterstitialManager::ShowInterstitial(const EntryAsset& entry) {
    if (!entry || !entry->interstitialWindow) return;
    *currentInterstitialData = entry;
    // Sent after the entry is recorded, so that listeners already find it in
    // CurrentInterstitialData.
    Hub::ActivateInterstitialWindow(entry->interstitialWindow, true);
}

// With no start entry a pause of 60 seconds begins; with a flagged window, the entry's own
// interval does. In both cases nothing opens, and the next request that gets through goes to the
// cycle.
void InterstitialManager::ShowStartInterstitial() const {
    const EntryAsset entry = StartInterstitial();
    if (!entry) return InterstitialTimerManager::AddTime(pauseWithoutStartWindow);
    if (entry->interstitialWindow && entry->interstitialWindow->Status()) return entry->AddTime();
    ShowInterstitial(entry);
}

// Opens the first unflagged window from the stored position on. In a cycle of 4 at position 2, if
// window 2 is flagged, window 3 opens and the position becomes 4, so the next request starts again
// from 0.
void InterstitialManager::ShowCycle() {
    const std::vector<EntryAsset> cycle = InterstitialCycle();
    if (currentInterstitialDatas >= cycle.size()) ResetCycle();
    for (std::size_t i = currentInterstitialDatas; i < cycle.size(); ++i) {
        if (!cycle[i] || !cycle[i]->interstitialWindow)
            return Log::Error("Нет окна на элементе цикла");
        if (cycle[i]->interstitialWindow->Status()) continue;
        currentInterstitialDatas = i;
        ShowInterstitial(cycle[i]);
        currentInterstitialDatas = i + 1;
        return;
    }
}

void InterstitialContainer::OnCreated() {
    if (Instance) return;
    Instance = this;
    KeepAcrossScenes(Object());
}

}  // namespace services
