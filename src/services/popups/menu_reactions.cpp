/*
 * Listens to the scheduler's window requests and changes the menu scene to match: sets of objects,
 * the hunter's meshes and the animator's triggers. Opening and closing arrive through the same
 * handler, told apart by `isActive`.
 */
#include "services/popups/menu_reactions.h"

#include "foundation/views/switches.h"
#include "hunt/companions/drone_controller.h"

namespace services {

using namespace engine;

using Hub = InterstitialEventManager;

void InteractiveOfferController::OnCreated() {
    // The call is virtual, so the derived controller's override is what runs there.
    Hub::onActivateInterstitialWindow->Add(*this, &InteractiveOfferController::OnActivateOffer);
    hunt::ShowDroneButton::onActivateDrone->Add(*this,
                                                &InteractiveOfferController::OnActivateDrone);
}

void InteractiveOfferController::OnActivateDrone(bool isActive) const {
    if (drone) drone->SetActive(isActive);
}

void InteractiveOfferController::OnActivateOffer(const WindowAsset& window, bool isActive) {
    if (window != targetInterstitialWindow) return;
    foundation::ListExtensions::SetActiveAll(offersObjects, isActive);
    foundation::ListExtensions::SetActiveAll(defaultObjects, !isActive);
}

void InteractiveOfferControllerWithPlayer::OnActivateOffer(const WindowAsset& window,
                                                           bool isActive) {
    // The base ignores other windows, while the hiding below answers a request for any window.
    InteractiveOfferController::OnActivateOffer(window, isActive);
    if (!isActive) {
        // Takes the list and leaves it empty, so that the next opening starts afresh. A mesh
        // destroyed meanwhile is skipped.
        for (const Ref<MeshRenderer>& mesh : std::exchange(meshes, {})) {
            if (mesh) mesh->SetEnabled(true);
        }
        return;
    }
    for (MeshRenderer* mesh : player->FindAllInChildren<MeshRenderer>()) {
        // Meshes that are already off are not noted, or closing would switch them on. For the same
        // reason a second opening adds none twice.
        if (!mesh->skin || !mesh->IsEnabled()) continue;
        mesh->SetEnabled(false);
        meshes.push_back(mesh);
    }
}

void OfferDroneController::OnCreated() {
    animator = Object().Get<Animator>();
    Hub::onActivateInterstitialWindow->Add(*this, &OfferDroneController::OnActivateOffer);
}

void OfferDroneController::OnActivateOffer(const WindowAsset& window, bool isActive) const {
    // A trigger left over from a window that closed as it opened would fire at the wrong time.
    for (const std::string& trigger :
         {soAnimationTriggerName, offerAnimationTriggerName, menuAnimationTriggerName}) {
        animator->SetBool(trigger, false);
    }
    if (!isActive) return animator->SetTrigger(menuAnimationTriggerName);
    animator->SetTrigger(window == startOffer ? soAnimationTriggerName : offerAnimationTriggerName);
}

}  // namespace services
