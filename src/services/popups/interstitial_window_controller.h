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
    /// The first instance made for the window, or null.
    engine::SceneObject* InstanceOf(const InterstitialWindow& window) const;

    /// Every instance made so far, in the order they were made.
    std::vector<WindowPool> interstitialWindowInPool;
    /// Those of them that are closed and free to open again.
    std::vector<WindowPool> windowPool;
    engine::Ref<engine::SceneObject> currentInterstitialWindow;
};

}  // namespace services
