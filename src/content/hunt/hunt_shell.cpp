#include "content/hunt/hunt_shell.h"

#include "content/game_settings.h"
#include "content/settings/settings_pages.h"
#include "content/theme/theme.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "hunt/state/n_game_menu.h"
#include "shell/bonuses/rate_us_controller.h"

namespace content {
namespace {

using namespace engine;

void BuildRateUsWindow(SceneObject& window) {
    window.Add<Canvas>().order = 5;
    // The hunt stands still meanwhile, and then goes back to where the player was.
    const hunt::MenuState before = hunt::NGameMenu::State();
    hunt::NGameMenu::Instance->OnOffer();
    Input::SetCursorLocked(false);
    auto& dialog = Dialog(window, "Rate us title", 480);
    auto& stars = Row(dialog, 6, Align::Centre);
    for (int i = 0; i < 5; ++i) Tinted(Icon(stars, "star_full", 44), palette::amber);
    Aligned(Paragraph(dialog, "Rate us text"), Align::Centre);

    Button& rate = TextButton(dialog, "Rate", Emphasis::Accent);
    rate.clicked.Add([] { Device::Current().openAddress(GameSettings::Current().ratingUrl); });
    for (Button* button : {&rate, &TextButton(dialog, "Not now")}) {
        button->clicked.Add([window = Ref(window), before] {
            Destroy(*window);
            hunt::NGameMenu::Instance->SetState(before);
        });
    }
}

}  // namespace

void AddSettingsTabs(HuntScene& scene, Element column) {
    // As tall as the tallest page, so that the dialog does not jump from tab to tab.
    SettingsPages(Named(Sized(Column(column), {0, 262}), "Settings"), VolumeSliders::Bars,
                  scene.menu);
}

void BuildRateUs() {
    CreateObject("Rating").Add<shell::RateUsController>().windowBlueform = {"Rate us",
                                                                            BuildRateUsWindow};
}

}  // namespace content
