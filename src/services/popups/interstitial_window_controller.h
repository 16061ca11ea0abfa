/// Opens and closes pop-up windows as children of its object: one at a time, and each made once.
#pragma once

#include "services/popups/interstitial_data.h"

namespace services {

class InterstitialWindowController : public engine::Component {
    struct WindowPool {
        std::string Id;
        engine::Ref<engine::SceneObject> interstitialWindow;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Open(const WindowAsset& window);
    void Close(const WindowAsset& window);
    engine::SceneObject* InstanceOf(const InterstitialWindow& window) const;

    /// All but the current one are free.
    std::vector<WindowPool> interstitialWindowInPool;
    engine::Ref<engine::SceneObject> currentInterstitialWindow;
};

}  // namespace services
