/*
 * Shows pop-up windows in answer to open and close requests from the hub. Opening reuses a free
 * instance with the same identifier or builds one; closing switches the instance off and returns
 * its record to the free list.
 */
#include "services/popups/interstitial_window_controller.h"

#include <algorithm>

namespace services {

using namespace engine;

void InterstitialWindowController::OnEnabled() {
    InterstitialEventManager::onActivateInterstitialWindow->Add(
        *this,
        [this](const WindowAsset& window, bool status) { status ? Open(window) : Close(window); });
}

void InterstitialWindowController::OnDisabled() {
    InterstitialEventManager::onActivateInterstitialWindow->Remove(*this);
}

void InterstitialWindowController::Open(const WindowAsset& window) {
    if (!window) return Log::Error("Вызов пустого окна");
    // While one window is open, a request for another is dropped, not kept for later.
    if (currentInterstitialWindow) return;
    const auto free = std::ranges::find(windowPool, window->id, &WindowPool::Id);
    if (free != windowPool.end()) {
        windowPool.erase(free);
        currentInterstitialWindow = InstanceOf(*window);
    } else {
        // Made switched off, so that it is in the pool before it can ask to be closed.
        Build([&] {
            SceneObject& instance = Instantiate(window->intestitialWindowBlueform, &Object());
            instance.name = window->id;
            instance.SetActive(false);
            interstitialWindowInPool.push_back({window->id, instance});
            currentInterstitialWindow = instance;
        });
    }
    currentInterstitialWindow->SetActive(true);
}

void InterstitialWindowController::Close(const WindowAsset& window) {
    // With nothing open the request ends here, so a repeated close cannot put a record on the free
    // list twice.
    if (!window || !InstanceOf(*window) || !currentInterstitialWindow) return;
    // A close request for one window shuts whichever is open, so that is the one set free.
    SceneObject& closed = *std::exchange(currentInterstitialWindow, nullptr);
    // The record is found by object, not by the requested identifier. If A is open and a close
    // arrives for B, which was made earlier, A is shut and A's record is the one set free.
    for (const WindowPool& made : interstitialWindowInPool) {
        if (made.interstitialWindow.Get() == &closed) windowPool.push_back(made);
    }
    closed.SetActive(false);
}

SceneObject* InterstitialWindowController::InstanceOf(const InterstitialWindow& window) const {
    for (const auto& [Id, instance] : interstitialWindowInPool) {
        if (Id == window.id && instance) return instance.Get();
    }
    return nullptr;
}

}  // namespace services
