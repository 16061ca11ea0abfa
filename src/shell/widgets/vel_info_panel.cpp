/*
 * Moves the hint panel's opacity towards shown or hidden once a frame.
 */
#include "shell/widgets/vel_info_panel.h"

#include "foundation/localisation/localizator.h"

namespace shell {

void VelInfoPanel::Hint() {
    if (hintText) hintText->text = foundation::Localizator::GetString(hint);
}

void VelInfoPanel::OnCreated() {
    for (const auto& button : backButton) button->clicked.Add(*this, &VelInfoPanel::HideInfoPanel);
}

void VelInfoPanel::OnFrame() {
    // The step is for a frame, not a second: a full fade takes about ten frames.
    infoPanel->alpha = engine::MoveTowards(infoPanel->alpha, showPanel ? 1 : 0, 0.1f);
    infoPanel->Object().SetActive(infoPanel->alpha > 0);
}

}  // namespace shell
