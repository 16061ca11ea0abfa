/// How the scene behind the menu answers pop-ups. These hear the requests to open and to close,
/// not what the window controller makes of them.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "services/popups/interstitial_data.h"

namespace services {

/// Swaps one set of objects for another while its window is open.
class InteractiveOfferController : public engine::Component {
public:
    WindowAsset targetInterstitialWindow;
    std::vector<engine::Ref<engine::SceneObject>> offersObjects;
    std::vector<engine::Ref<engine::SceneObject>> defaultObjects;
    engine::Ref<engine::SceneObject> drone;  ///< Follows the drone button.

protected:
    virtual void OnActivateOffer(const WindowAsset& window, bool isActive);

private:
    void OnCreated() override;
    void OnActivateDrone(bool isActive) const;
};

/// Also hides the hunter while any window is open.
class InteractiveOfferControllerWithPlayer : public InteractiveOfferController {
public:
    engine::Ref<engine::SceneObject> player;

private:
    void OnActivateOffer(const WindowAsset& window, bool isActive) override;

    std::vector<engine::Ref<engine::MeshRenderer>> meshes;  ///< Those that it has switched off.
};

class OfferDroneController : public engine::Component {
public:
    WindowAsset startOffer;
    std::string soAnimationTriggerName;
    std::string offerAnimationTriggerName;
    std::string menuAnimationTriggerName;

private:
    void OnCreated() override;
    void OnActivateOffer(const WindowAsset& window, bool isActive) const;

    engine::Ref<engine::Animator> animator;
};

}  // namespace services
