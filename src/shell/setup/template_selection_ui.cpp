/*
 * Runs the three steps of the screen before a hunt, and the button that leaves it. Clicks only
 * change the state through SetState; OnFrame then brings the panels into line with it.
 * StartGameButton works apart from that state: it listens to both skin selectors and, when
 * clicked, hands the chosen map's scene to CustomInfoLevelLoader.
 */
#include "shell/setup/template_selection_ui.h"

#include "hunt/progress/vel_game_setting.h"
#include "hunt/sound/sound_player.h"
#include "hunt/state/custom_level_loader.h"
#include "shell/setup/custom_info_level_loader.h"
#include "shell/setup/select_map_controller.h"
#include "shell/setup/skins.h"

namespace shell {

using namespace engine;
using enum TemplateSelectionUI::UITemplateSelectionState;

void TemplateSelectionUI::SetState(UITemplateSelectionState state) {
    st = state;
    // Takes the pressed look off it.
    backButton->SetActive(false);
    backButton->SetActive(true);
}

void TemplateSelectionUI::OnWeaponButton_Click() {
    SetState(WeaponSelection);
    hunt::SoundPlayer::Instance->PlayClick();
}

void TemplateSelectionUI::OnBackButton_Click() {
    if (st == LevelSelection) {
        OnLoadMenu();
    } else {
        // Only the two later steps get here: weapons lead back to missions, and missions to
        // levels.
        SetState(st == WeaponSelection ? MissionSelection : LevelSelection);
    }
    hunt::SoundPlayer::Instance->PlayClick();
}

void TemplateSelectionUI::OnLoadMenu() const {
    hunt::CustomLevelLoader::LoadLevel(MenuLevelName);
}

void TemplateSelectionUI::OnCreated() {
    instance = this;
    hunt::VelGameSetting::ReadPrefs();
}

void TemplateSelectionUI::OnStarted() {
    backButton->Get<Button>().clicked.Add(*this, &TemplateSelectionUI::OnBackButton_Click);
    playButton->Get<Button>().clicked.Add(*this, &TemplateSelectionUI::OnLoadGame);
    for (const Ref<SceneObject>& next : SelectMissionButtons) {
        next->Get<Button>().clicked.Add(*this, &TemplateSelectionUI::OnWeaponButton_Click);
    }
    SetState(LevelSelection);
}

void TemplateSelectionUI::OnFrame() {
    Fade(*LevelSelectionPanel, LevelSelection);
    Fade(*MissionSelectionPanel, MissionSelection);
    Fade(*WeaponSelectionPanel, WeaponSelection);
}

// Moves the opacity by at most the member alpha in each call, so at 0.1 a panel that starts from 0
// is full after about ten frames, however long they last. OnFrame calls this for the hidden panels
// too, which lets them sink towards 0 and fade in again when their step returns.
void TemplateSelectionUI::Fade(FadeGroup& panel, UITemplateSelectionState step) const {
    // The old panel goes at once; only the new one is seen to fade.
    panel.alpha = MoveTowards(panel.alpha, st == step ? 1 : 0, alpha);
    panel.Object().SetActive(st == step);
}

bool StartGameButton::IsReady() const {
    return dogSkinSelector->SkinWasSelected() && droneSkinSelector->SkinWasSelected();
}

// A selector never takes its choice back, so once both have reported one, the button stays
// unlocked.
void StartGameButton::TryUnlockButton() {
    const bool isReady = IsReady();
    canvasGroup->alpha = isReady ? 1 : 0.5f;
    startButton->interactable = isReady;
    activeImage->SetActive(isReady);
}

void StartGameButton::OnStarted() {
    for (const auto& selector : {dogSkinSelector, droneSkinSelector}) {
        selector->onAnySkinChanged.Add(*this, &StartGameButton::TryUnlockButton);
    }
    // Sets the look for the start, without waiting for a selector's event.
    TryUnlockButton();
}

void StartGameButton::OnButtonClicked() {
    CustomInfoLevelLoader::LoadLevel(mapController->SelectedMapName());
}

}  // namespace shell
