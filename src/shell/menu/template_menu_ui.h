/// The main menu: a small state machine over its pages, and the ways from there into a hunt.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/tween.h"

namespace shell {

class TemplateMenuUI : public engine::Component {
public:
    enum class NMenuState { Normal, Settings, Statistic, Loading, Shop, SpecialOffer, Exit };

    /// A panel with a position tween slides, and its canvas is switched; any other is switched
    /// itself.
    struct Page {
        engine::Ref<engine::SceneObject> canvas;
        engine::Ref<engine::SceneObject> panel;
    };

    Page menu, setting, statistic, shop, specialOffer;
    engine::Ref<engine::SceneObject> upPanel;  ///< The top bar.
    engine::Ref<engine::SceneObject> viewPort;
    /// Shown once a quest has been handed in. It has an image, and a text somewhere below.
    engine::Ref<engine::SceneObject> continueButtonMobile;
    engine::Sprite continueSprite;
    engine::Ref<engine::Tween> logoTweenP;  ///< Makes room for that button.

    engine::Color yellowColor;  ///< The chosen tab.
    engine::Color whiteColor;
    engine::Ref<engine::Text> soundText, graphicText, controlText;
    engine::Ref<engine::Text> trophyText, statisticText, achievmentText;

    static inline engine::PerRunRef<TemplateMenuUI> Instance;

    /// The progress that New game forgets: the first start, the pack and its cells, the weapon and
    /// bag chosen, each weapon's magazine and every shop row's mark. The gold, the trophies, the
    /// records and the settings stay.
    // clang-format off
    static constexpr std::string_view progressKeys[] = {
        "FirstStart", "SavePrefs", "SavePrefsRepository", "BonusSlots", "BonusSlotsForWeapon",
        "gun", "bag",
        "Benelli_ammo", "Lee-Enfield SMLE_ammo", "Walther Gewehr 43_ammo", "Crossbow_ammo",
        "winchester m70_ammo",
        "weapon01", "weapon02", "weapon03", "weapon04", "weapon05", "bag01", "bag02", "bag03",
        "nightVision", "aid_kit", "food00", "food01", "food02",
    };
    // clang-format on

    NMenuState State() const { return st; }
    void SetState(NMenuState state);
    void OnNormalButton_Click() { SetState(NMenuState::Normal); }
    void OnSettingsButton_Click() { SetState(NMenuState::Settings); }
    void OnStatisticButton_Click() { SetState(NMenuState::Statistic); }
    void OnShopButton_Click() { SetState(NMenuState::Shop); }
    void OnSpecialOfferButton_Click() { SetState(NMenuState::SpecialOffer); }
    void OnLoadingButton_Click() { SetState(NMenuState::Loading); }
    /// From any other page to the main one.
    void OnBackButton_Click();
    void DisableAllComponents();

    /// Each is named for the state in which its button is shown, and switches to the other.
    void OnSoundEnabledButton_Click();
    void OnSoundDisabledButton_Click();
    void OnMusicEnabledButton_Click();
    void OnMusicDisabledButton_Click();

    void SetSoundPanel() { HighlightSettingsTab(soundText); }
    void SetGraphicPanel() { HighlightSettingsTab(graphicText); }
    void SetControlPanel() { HighlightSettingsTab(controlText); }
    void SetTrophyPanel() { HighlightStatisticsTab(trophyText); }
    void SetStatisticPanel() { HighlightStatisticsTab(statisticText); }
    void SetAchievmentPanel() { HighlightStatisticsTab(achievmentText); }

    void OnPlayButton_Click();
    /// Forgets the equipment and the tutorial. Gold, trophies, records and settings stay.
    void OnNewGameButton_Click();
    void OnExitButton_Click();
    static void LoadLevel();

private:
    using Tab = engine::Ref<engine::Text>;

    void OnCreated() override { Instance = this; }
    void OnStarted() override;
    void OnFrame() override;
    void Show(const Page& page);
    void ShowLoading();
    void OfferToContinue();
    void HighlightSettingsTab(Tab chosen) const;
    void HighlightStatisticsTab(Tab chosen) const;
    void Highlight(Tab chosen, std::initializer_list<Tab> row) const;

    NMenuState st = NMenuState::Normal;
};

}  // namespace shell
