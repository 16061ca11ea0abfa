/// The one mode switch of a hunting scene. Its state sets the time scale, the cursor and the pause,
/// loss and win panels, and nearly everything in the hunt asks it before it moves.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/ui/text.h"

namespace hunt {

class NGameMenu : public engine::Component {
public:
    enum class NGameMenuState { Normal, Pause, Loss, Shop, Inventory, Loading, Offer, Win };
    using NGameMenuStateEvent = engine::Event<NGameMenuState>;

    bool UseKeyboardEvents = true;
    bool hidden = false;  ///< Escape is ignored meanwhile.
    /// Going to the background pauses the hunt: for a player, and under an editor.
    bool NexaAppPause = true;
    bool EditorPause = true;
    /// Seconds of play after a forced pause in which another is not forced.
    float force_pause_time = 1.5f;

    engine::Ref<engine::SceneObject> pausePanelMobile;
    engine::Ref<engine::SceneObject> lossPanelMobile;
    engine::Ref<engine::SceneObject> winPanelMobile;
    engine::Ref<engine::SceneObject> ammoBackGround;
    engine::Ref<engine::FadeGroup> shadowPanelGroupMobile;  ///< Darkens the loss screen.
    float alphaSpeed = 0.75f;                               ///< Of that, a second of game time.

    engine::Color yellowColor;  ///< The chosen tab.
    engine::Color whiteColor;
    engine::Ref<engine::Text> soundText, graphicText, controlText;
    engine::Ref<engine::Text> weaponText, equipmentText, foodText, otherText;

    static inline engine::PerRunRef<NGameMenu> Instance;
    /// After every change, and after a state has been set again.
    static inline engine::PerRun<NGameMenuStateEvent> NEvent;

    /// `Normal` where there is no menu.
    static NGameMenuState State() { return Instance ? Instance->st : NGameMenuState::Normal; }
    static bool IsNormal() { return State() == NGameMenuState::Normal; }
    static float TimeScaleOf(NGameMenuState state);

    /// Any state may follow any other.
    void SetState(NGameMenuState state);
    void OnShop() { SetState(NGameMenuState::Shop); }
    void OnInventory() { SetState(NGameMenuState::Inventory); }
    void OnLost() { SetState(NGameMenuState::Loss); }
    void OnWin() { SetState(NGameMenuState::Win); }
    void OnOffer() { SetState(NGameMenuState::Offer); }

    void OnEscapeClick();
    void OnPauseButton_Click() { SetState(NGameMenuState::Pause); }
    /// One step back towards the hunt.
    void OnPlayBackButton_Click();
    void OnMenuButton_Click();
    void OnRestartButton_Click();
    static void LoadNewLevel(std::string_view levelName);

    void SetSoundPanel() { HighlightSettingsTab(soundText); }
    void SetGraphicPanel() { HighlightSettingsTab(graphicText); }
    void SetControlPanel() { HighlightSettingsTab(controlText); }
    void SetWeaponPanel() { HighlightShopTab(weaponText); }
    void SetEquiomentPanel() { HighlightShopTab(equipmentText); }
    void SetFoodPanel() { HighlightShopTab(foodText); }
    void SetOtherPanel() { HighlightShopTab(otherText); }

private:
    using Tab = engine::Ref<engine::Text>;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnAppPaused(bool paused) override;
    void OnFocusChanged(bool focused) override;

    void Enter(NGameMenuState state);
    void EndHunt(engine::SceneObject& panel);
    void LeaveInventory(bool isTentOpen);
    engine::Routine FadeInShadow();
    void HighlightSettingsTab(Tab chosen) const;
    void HighlightShopTab(Tab chosen) const;
    void Highlight(Tab chosen, std::initializer_list<Tab> row) const;

    NGameMenuState st = NGameMenuState::Normal;
    bool force_pause = false;
    float force_pause_timer = 0;
};

using MenuState = NGameMenu::NGameMenuState;

/// Holds the hunt still while its object is shown, and leaves it paused afterwards.
class GamePauser : public engine::Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace hunt
