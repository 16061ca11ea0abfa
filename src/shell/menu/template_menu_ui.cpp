/*
 * Runs the main menu as a state machine: the page buttons and Escape end in SetState, which
 * records the state and, for a page, hides all pages before showing the one wanted. Starting the
 * component reads the settings, opens the Normal page and gives both tab rows a selection. Play
 * and New game lead out through delayed calls that first clear the pages and then load the level.
 */
#include "shell/menu/template_menu_ui.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/lifetime.h"
#include "engine/platform/preferences.h"
#include "foundation/save/user_settings.h"
#include "hunt/progress/first_start.h"
#include "shell/setup/custom_info_level_loader.h"

namespace shell {
namespace {

using namespace engine;
using foundation::UserSettings;

}  // namespace

void TemplateMenuUI::SetState(NMenuState state) {
    // Any time scale left from elsewhere is dropped on each call, even when the state stays the
    // same.
    Time::SetScale(1);
    st = state;
    switch (state) {
        case NMenuState::Normal: return Show(menu);
        case NMenuState::Settings: return Show(setting);
        case NMenuState::Statistic: return Show(statistic);
        case NMenuState::Shop: return Show(shop);
        case NMenuState::SpecialOffer: return Show(specialOffer);
        case NMenuState::Loading: return ShowLoading();
        case NMenuState::Exit: return;
    }
}

void TemplateMenuUI::OnBackButton_Click() {
    // Escape lands here as well, so Loading has to be ignored: going back from it would bring the
    // pages up again.
    if (st == NMenuState::Normal || st == NMenuState::Loading || st == NMenuState::Exit) return;
    SetState(NMenuState::Normal);
}

void TemplateMenuUI::DisableAllComponents() {
    for (const Page& page : {menu, setting, statistic, shop, specialOffer}) {
        auto* slide = page.panel->Find<PositionTween>();
        if (slide) slide->PlayReverse();
        (slide ? page.canvas : page.panel)->SetActive(false);
    }
}

void TemplateMenuUI::OnSoundEnabledButton_Click() {
    UserSettings::SetSoundEnabled(false);
}

void TemplateMenuUI::OnSoundDisabledButton_Click() {
    UserSettings::SetSoundEnabled(true);
}

void TemplateMenuUI::OnMusicEnabledButton_Click() {
    UserSettings::SetMusicEnabled(false);
}

void TemplateMenuUI::OnMusicDisabledButton_Click() {
    UserSettings::SetMusicEnabled(true);
}

void TemplateMenuUI::OnPlayButton_Click() {
    // The delays set the order, not the lines: the pages leave at 0.25 and the level loads at 1,
    // which gives the slides 0.75 to finish.
    After(1, LoadLevel);
    After(0.25f, [this] { DisableAllComponents(); });
}

void TemplateMenuUI::OnNewGameButton_Click() {
    // Lives to the end of the function, so that all the deletions fall into one batch.
    const Preferences::Batch wholeWipe;
    for (const std::string_view key : progressKeys) foundation::KeystashHelper::DeleteKey(key);
    OnPlayButton_Click();
}

void TemplateMenuUI::OnExitButton_Click() {
    Lifetime::Quit();
}

void TemplateMenuUI::LoadLevel() {
    CustomInfoLevelLoader::LoadLevel("Location01");
}

void TemplateMenuUI::OnStarted() {
    UserSettings::ReadPrefs();
    Device::Current().keepScreenAwake();
    SetState(NMenuState::Normal);
    viewPort->SetActive(false);
    viewPort->SetActive(true);
    continueButtonMobile->SetActive(hunt::IsTutorialOver());
    if (hunt::IsTutorialOver()) OfferToContinue();
    SetSoundPanel();
    SetStatisticPanel();
}

void TemplateMenuUI::OnFrame() {
    if (Input::WasPressed(Key::Escape)) OnBackButton_Click();
}

void TemplateMenuUI::Show(const Page& page) {
    // Must come first, since the page to be shown is itself among those that get hidden.
    DisableAllComponents();
    page.canvas->SetActive(true);
    auto* slide = page.panel->Find<PositionTween>();
    slide ? slide->PlayForward() : page.panel->SetActive(true);
}

void TemplateMenuUI::ShowLoading() {
    DisableAllComponents();
    auto* slide = upPanel->Find<PositionTween>();
    slide ? slide->PlayReverse() : upPanel->SetActive(false);
}

void TemplateMenuUI::OfferToContinue() {
    continueButtonMobile->Get<Image>().sprite = continueSprite;
    continueButtonMobile->FindInChildren<Text>()->color = colors::white;
    logoTweenP->SetEnabled(true);
}

void TemplateMenuUI::HighlightSettingsTab(Tab chosen) const {
    Highlight(chosen, {soundText, graphicText, controlText});
}

void TemplateMenuUI::HighlightStatisticsTab(Tab chosen) const {
    Highlight(chosen, {trophyText, statisticText, achievmentText});
}

void TemplateMenuUI::Highlight(Tab chosen, std::initializer_list<Tab> row) const {
    // Only the given row is recoloured, so the settings and statistics tabs each keep their own
    // selection.
    for (const Tab& tab : row) tab->color = tab == chosen ? yellowColor : whiteColor;
}

}  // namespace shell
