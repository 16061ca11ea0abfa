/*
 * Keeps the hunt's current state and applies what follows from it. Buttons, Escape and the loss of
 * the foreground all end in `SetState`, which sets the time scale, the cursor and the panels and
 * then tells the listeners. Leaving the scene goes through the loading state first. A `GamePauser`
 * drives the same menu through the shared instance.
 */
#include "hunt/state/n_game_menu.h"

#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "hunt/inventory/inventory_interface.h"
#include "hunt/player/mouse_lock.h"
#include "hunt/quests/tent.h"
#include "hunt/state/custom_level_loader.h"
#include "hunt/world/pick_up_events.h"

namespace hunt {

using namespace engine;

// States other than normal and loss stop game time altogether. The bullet camera also asks here
// which scale to restore.
float NGameMenu::TimeScaleOf(MenuState state) {
    if (state == MenuState::Normal) return 1;
    return state == MenuState::Loss ? 0.5f : 0;
}

void NGameMenu::SetState(MenuState state) {
    // Stored before anything else, so that whatever runs below, listeners included, already reads
    // the new state.
    st = state;
    Time::SetScale(TimeScaleOf(state));
    // These two leave the cursor as they found it.
    if (state != MenuState::Loading && state != MenuState::Offer) {
        MouseLock::SetMouseLocked(state == MenuState::Normal);
    }
    Enter(state);
    NEvent->Raise(state);
}

void NGameMenu::OnEscapeClick() {
    switch (st) {
        case MenuState::Normal: return SetState(MenuState::Pause);
        case MenuState::Pause:
        case MenuState::Shop: return SetState(MenuState::Normal);
        case MenuState::Loss: return OnMenuButton_Click();
        case MenuState::Inventory:
            return LeaveInventory(Tent::Instance &&
                                  Tent::Instance->tentPanel->IsActiveInHierarchy());
        default: return;
    }
}

void NGameMenu::OnPlayBackButton_Click() {
    if (st == MenuState::Pause || st == MenuState::Shop) {
        SetState(MenuState::Normal);
    } else if (st == MenuState::Inventory) {
        LeaveInventory(Tent::Instance && Tent::Instance->tentPanel->IsActive());
    }
}

void NGameMenu::OnMenuButton_Click() {
    // Stops time and tells the listeners before the scene goes; the loader sets the scale back to
    // 1.
    SetState(MenuState::Loading);
    LoadNewLevel("MainMenu");
}

void NGameMenu::OnRestartButton_Click() {
    SetState(MenuState::Loading);
    LoadNewLevel(Scenes::ActiveName());
}

void NGameMenu::LoadNewLevel(std::string_view levelName) {
    CustomLevelLoader::LoadLevel(levelName);
}

void NGameMenu::OnCreated() {
    if (Instance) {
        // Destruction is not immediate, so a second menu is switched off first; the one that came
        // first stays the instance.
        SetEnabled(false);
        return Destroy(*this);
    }
    Instance = this;
}

void NGameMenu::OnStarted() {
    Device::Current().keepScreenAwake();
    SetState(MenuState::Normal);
    lossPanelMobile->SetActive(false);
    SetSoundPanel();
    SetWeaponPanel();
}

void NGameMenu::OnFrame() {
    if (force_pause && force_pause_timer < force_pause_time) {
        // Counts game time, which stands still during the pause itself. With 1.5, another forced
        // pause is possible only after 1.5 seconds of resumed play.
        force_pause_timer += Time::Delta();
    } else {
        force_pause = false;
    }
    if (!hidden && UseKeyboardEvents && Input::WasPressed(Key::Escape)) OnEscapeClick();
}

void NGameMenu::OnAppPaused(bool paused) {
    const bool isWanted = NexaAppPause || (Device::Current().isEditor && EditorPause);
    if (!paused || !isWanted || st != MenuState::Normal || force_pause) return;
    force_pause = true;
    force_pause_timer = 0;
    // The state is known to be normal here, so this leads to the pause.
    OnEscapeClick();
}

void NGameMenu::OnFocusChanged(bool focused) {
    // The cursor is not caught again when focus returns, but by the next change to the normal
    // state.
    if (!focused) MouseLock::SetMouseLocked(false);
}

void NGameMenu::Enter(MenuState state) {
    switch (state) {
        case MenuState::Normal:
            pausePanelMobile->SetActive(false);
            if (InventoryInterface::Instance) InventoryInterface::Instance->OpenInventory(false);
            PickUpEvents::BackDoorEvent->Raise(false);
            break;
        case MenuState::Pause: pausePanelMobile->SetActive(true); break;
        case MenuState::Inventory: pausePanelMobile->SetActive(false); break;
        case MenuState::Win: EndHunt(*winPanelMobile); break;
        case MenuState::Loss:
            EndHunt(*lossPanelMobile);
            // Has to come after `EndHunt`, which stops every routine of this component and would
            // stop the fade too.
            Run(FadeInShadow());
            break;
        default: break;
    }
}

void NGameMenu::EndHunt(SceneObject& panel) {
    panel.SetActive(true);
    ammoBackGround->SetActive(false);
    StopRoutines();
}

void NGameMenu::LeaveInventory(bool isTentOpen) {
    InventoryInterface::Instance->OpenInventory(false);
    SetState(isTentOpen ? MenuState::Shop : MenuState::Normal);
}

Routine NGameMenu::FadeInShadow() {
    while (shadowPanelGroupMobile->alpha < 1) {
        co_await NextFrame();
        float& alpha = shadowPanelGroupMobile->alpha;
        // Game time runs at half speed after a loss, so at 0.75 a clear shadow needs 1 / (0.75 *
        // 0.5), about 2.7 real seconds. The step never passes 1, which ends the loop.
        alpha = MoveTowards(alpha, 1, alphaSpeed * Time::Delta());
    }
}

void NGameMenu::HighlightSettingsTab(Tab chosen) const {
    Highlight(chosen, {soundText, graphicText, controlText});
}

void NGameMenu::HighlightShopTab(Tab chosen) const {
    Highlight(chosen, {weaponText, equipmentText, foodText, otherText});
}

void NGameMenu::Highlight(Tab chosen, std::initializer_list<Tab> row) const {
    for (const Tab& tab : row) {
        // Tabs that are not assigned are passed over.
        if (tab) tab->color = tab == chosen ? yellowColor : whiteColor;
    }
}

void GamePauser::OnEnabled() {
    if (NGameMenu::Instance) NGameMenu::Instance->OnOffer();
}

void GamePauser::OnDisabled() {
    // Objects are also disabled when their scene ends, and that must not set a state.
    if (NGameMenu::Instance && !Scenes::IsEnding()) NGameMenu::Instance->OnPauseButton_Click();
}

}  // namespace hunt
