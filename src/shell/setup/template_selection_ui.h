/// The screen before a hunt: three steps that fade into one another, and the button that sets out.
#pragma once

#include <string>
#include <vector>

#include "foundation/views/abstract_views.h"

namespace shell {

class SelectMapController;
class SkinSelector;

class TemplateSelectionUI : public engine::Component {
public:
    enum class UITemplateSelectionState { LevelSelection, MissionSelection, WeaponSelection };

    engine::Ref<engine::FadeGroup> LevelSelectionPanel, MissionSelectionPanel, WeaponSelectionPanel;
    float alpha = 0.1f;  ///< The change in a frame.
    engine::Ref<engine::SceneObject> backButton, playButton;
    std::vector<engine::Ref<engine::SceneObject>> SelectMissionButtons;  ///< To the last step.
    std::string MenuLevelName;

    static inline engine::PerRunRef<TemplateSelectionUI> instance;

    UITemplateSelectionState State() const { return st; }
    void SetState(UITemplateSelectionState state);
    void OnLevelButton_Click() { SetState(UITemplateSelectionState::LevelSelection); }
    void OnMissionButton_Click() { SetState(UITemplateSelectionState::MissionSelection); }
    void OnWeaponButton_Click();
    /// One step back; from the first, to the menu.
    void OnBackButton_Click();
    void OnLoadMenu() const;
    /// The play button's own view starts the hunt.
    void OnLoadGame() {}

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void Fade(engine::FadeGroup& panel, UITemplateSelectionState step) const;

    UITemplateSelectionState st = UITemplateSelectionState::LevelSelection;
};

/// Dimmed until a skin has been chosen for both the dog and the drone.
class StartGameButton : public foundation::AbstractButtonView {
public:
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::SceneObject> activeImage;
    engine::Ref<engine::FadeGroup> canvasGroup;
    engine::Ref<SelectMapController> mapController;
    engine::Ref<SkinSelector> droneSkinSelector, dogSkinSelector;

    bool IsReady() const;
    void TryUnlockButton();

private:
    void OnStarted() override;
    void OnButtonClicked() override;
};

}  // namespace shell
