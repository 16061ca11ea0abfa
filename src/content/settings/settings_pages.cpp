#include "content/settings/settings_pages.h"

#include "content/theme/theme.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "foundation/localisation/localizator.h"
#include "foundation/save/user_settings.h"
#include "shell/settings/graphic_settings.h"
#include "shell/settings/volume_bars.h"

namespace content {
namespace {

using namespace engine;
using namespace shell;
using foundation::Localizator;
using foundation::UserSettings;

Text& Reading(Element row) {
    return Tinted(Aligned(Sized(Figure(row, "", 20), {58, 0}), Align::End), palette::muted);
}

/// A slider after its own value, such as "300 m".
Slider& MeasuredSlider(Element row, Vec2 range, std::string (*describe)(float)) {
    const Ref<Text> reading = Reading(row);
    Slider& slider = SliderBar(row, range.x, range.y);
    reading->text = describe(slider.Value());
    slider.changed.Add([reading, describe](float value) { reading->text = describe(value); });
    return slider;
}

struct VolumeRow {
    Slider& slider;
    Text& reading;
    Button& mute;
    SceneObject& onIcon;
    SceneObject& offIcon;
};

VolumeRow Volume(Element page, const Caption& caption, const std::string& icon) {
    auto& row = Named(Sized(Row(page, 14), {0, 56}), caption.key + " volume");
    Button& mute = Named(IconButton(row, icon, measure::touchTarget), "Mute");
    SceneObject& onIcon = mute.Object().GetChild("Icon");
    Image& offIcon = Tinted(Icon(mute, icon + "_off", 26), palette::danger);
    Growing(Label(row, caption));
    Text& reading = Reading(row);
    return {SliderBar(row), reading, mute, onIcon, offIcon.Object()};
}

/// The row's button is the switch, as the main menu's sound and music buttons are: switched off,
/// the bar pulls its slider to 0, and switched on, it puts it back. Its icon shows the switch, so
/// that a bar moved to 0 in a hunt, which only silences, still shows it on.
void Switches(const VolumeRow& row, VolumeBar& bar, bool (*isOn)(), void (*setOn)(bool),
              PerRun<Event<>>& switched) {
    bar.slider = row.slider;
    bar.text = row.reading;
    const Ref<SceneObject> on = row.onIcon, off = row.offIcon;
    const auto show = [on, off, isOn] {
        on->SetActive(isOn());
        off->SetActive(!isOn());
    };
    show();
    switched->Add(bar, show);
    row.mute.clicked.Add(bar, [isOn, setOn] { setOn(!isOn()); });
}

/// The panel alone drives these rows, and its icons follow the sliders rather than the switches:
/// here a slider at 0 is the switch off, so a row that a hunt left silent shows muted, and its
/// button brings the sound back.
void MuteButtons(const VolumeRow& sound, const VolumeRow& music, GameSettingPanel& panel) {
    for (const VolumeRow* row : {&sound, &music}) {
        const Ref<Text> reading = row->reading;
        const auto show = [reading](float volume) {
            reading->text = fmt::format("{}%", int(volume * 100));
        };
        show(row->slider.Value());
        row->slider.changed.Add(panel, show);
    }
    panel.Sound = sound.slider;
    panel.SoundEnable = sound.onIcon;
    panel.SoundDisable = sound.offIcon;
    sound.slider.changed.Add(panel, &GameSettingPanel::SetSoundVolume);
    sound.mute.clicked.Add(panel, &GameSettingPanel::SoundButtonClick);
    panel.Music = music.slider;
    panel.MusicEnable = music.onIcon;
    panel.MusicDisable = music.offIcon;
    music.slider.changed.Add(panel, &GameSettingPanel::SetMusicVolume);
    music.mute.clicked.Add(panel, &GameSettingPanel::MusicButtonClick);
}

void SoundPage(Element page, SceneObject& logic, VolumeSliders sliders) {
    const VolumeRow sound = Volume(page, "Sound", "sound");
    Divider(page);
    const VolumeRow music = Volume(page, "Music", "music");
    // Before anything listens, so that showing the volumes does not store them again.
    UserSettings::ReadPrefs();
    sound.slider.SetValue(UserSettings::SoundVolume());
    music.slider.SetValue(UserSettings::MusicVolume());

    if (sliders == VolumeSliders::MuteButtons) {
        MuteButtons(sound, music, logic.Add<GameSettingPanel>());
        return;
    }
    Switches(sound, logic.Add<VelSoundValueBar>(), UserSettings::SoundEnabled,
             UserSettings::SetSoundEnabled, UserSettings::SoundChanged);
    Switches(music, logic.Add<VelMusicValueBar>(), UserSettings::MusicEnabled,
             UserSettings::SetMusicEnabled, UserSettings::MusicChanged);
}

void GraphicsPage(Element page, GraphicSettings& settings) {
    auto& quality = Sized(Row(SettingRow(page, "star", "Quality"), 4), {260, 0});
    IconButton(quality, "left", measure::touchTarget)
        .clicked.Add(settings, &GraphicSettings::LeftQualityButton);
    settings.qualityTextOption = Growing(Aligned(Heading(quality, {}, 22), Align::Centre));
    IconButton(quality, "right", measure::touchTarget)
        .clicked.Add(settings, &GraphicSettings::RightQualityButton);
    settings.qualityOption = {"Very low", "Low", "Medium", "High"};
    Divider(page);

    settings.viewDistance =
        MeasuredSlider(SettingRow(page, "eye", "View distance"), {1, 6}, [](float hundreds) {
            return Localizator::Format("Metres", {std::to_string(int(hundreds) * 100)});
        });
    settings.viewDistance->wholeNumbers = true;
    Divider(page);

    settings.postProOption = Switch(SettingRow(page, "sun", "Post-processing"));
    settings.post = std::make_shared<PostProfile>();
}

void ControlsPage(Element page, GraphicSettings& settings) {
    settings.sensivitySliderMobile =
        MeasuredSlider(SettingRow(page, "mouse", "Sensitivity"), {0.2f, 3},
                       [](float factor) { return fmt::format("{:.0f}%", factor * 100); });
    Divider(page);
    settings.slowMotionOption = Switch(SettingRow(page, "scope", "Bullet camera"));
}

}  // namespace

std::vector<TabPage> SettingsPages(Element column, VolumeSliders sliders) {
    std::vector<TabPage> pages = TabbedPages(column, {"Sound", "Graphics", "Controls"});
    for (const TabPage& tab : pages) Padded(tab.page, {8, 0}).Get<Layout>().spacing = 8;

    SceneObject& logic = CreateObject("Options");
    auto& settings = logic.Add<GraphicSettings>();
    if (SceneObject* eyes = FindObjectWithTag(Camera::mainTag)) {
        settings.mainCam = eyes->Get<Camera>();
    }
    SoundPage(pages[0].page, logic, sliders);
    GraphicsPage(pages[1].page, settings);
    ControlsPage(pages[2].page, settings);
    return pages;
}

}  // namespace content
