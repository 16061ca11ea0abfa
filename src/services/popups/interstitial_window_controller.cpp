#include "services/popups/interstitial_window_controller.h"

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
    if (currentInterstitialWindow) return;
    if (!InstanceOf(*window)) {
        // Made switched off, so that it is in the pool before it can ask to be closed.
        Build([&] {
            SceneObject& instance = Instantiate(window->intestitialWindowBlueform, &Object());
            instance.name = window->id;
            instance.SetActive(false);
            interstitialWindowInPool.push_back({window->id, instance});
        });
    }
    currentInterstitialWindow = InstanceOf(*window);
    currentInterstitialWindow->SetActive(true);
}

void InterstitialWindowController::Close(const WindowAsset& window) {
    if (!window || !InstanceOf(*window) || !currentInterstitialWindow) return;
    std::exchange(currentInterstitialWindow, nullptr)->SetActive(false);
}

SceneObject* InterstitialWindowController::InstanceOf(const InterstitialWindow& window) const {
    for (const auto& [Id, instance] : interstitialWindowInPool) {
        if (Id == window.id && instance) return instance.Get();
    }
    return nullptr;
}

}  // namespace services
