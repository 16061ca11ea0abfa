/*
 * Applies and stores the options for quality, view distance, post-processing, slow motion and
 * sensitivity. OnStarted loads saved values into the controls and only then subscribes; from there
 * on, each handler applies its value where the player or camera exists, and saves it. Choosing a
 * quality level also moves the view distance and post-processing controls to the values of its
 * preset.
 */
#include "shell/settings/graphic_settings.h"

#include "engine/platform/preferences.h"
#include "foundation/localisation/localizator.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/player/fps_controller.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/weapons/weapon_controller.h"

namespace shell {
namespace {

using namespace engine;
using foundation::KeystashHelper;

// These strings are the keys in the save store, so changing a spelling, even that of Sensivity,
// would leave stored choices unread.
constexpr std::string_view qualityKey = "QualityState";
constexpr std::string_view postProcessingKey = "IsPostPro";
constexpr std::string_view slowMotionKey = "IsSlowMotion";
constexpr std::string_view sensitivityKey = "Sensivity";
constexpr std::string_view viewDistanceKey = "ViewDistance";

// Level, texture limit, anti-aliasing, vertical sync, shadows and their resolution, and the share
// of the grass. The two lowest differ mostly in the grass, which is what a slow phone can spare.
constexpr GraphicSettings::Preset presets[] = {
    {{0, 1, 0, 0, Shadows::Off, ShadowResolution::Low, 0.5f}, 2, false},
    {{1, 0, 0, 0, Shadows::Off, ShadowResolution::Low, 0.8f}, 2, false},
    {{2, 0, 0, 1, Shadows::Hard, ShadowResolution::Low, 1}, 3, true},
    {{3, 0, 0, 1, Shadows::Soft, ShadowResolution::Medium, 1}, 4, true},
};

// There may be more labels in qualityOption than presets; such a level changes the label and is
// saved, but leaves the picture alone. Negative levels are not tested, since quSt is kept at 0 or
// above.
bool HasPreset(int level) {
    return level < int(std::size(presets));
}

}  // namespace

const GraphicSettings::Preset& GraphicSettings::PresetOf(QualityState level) {
    // The cast relies on the enumerators standing in the same order as the rows of presets.
    return presets[int(level)];
}

void GraphicSettings::LeftQualityButton() {
    if (quSt > 0) ChangeQuality(quSt - 1);
}

void GraphicSettings::RightQualityButton() {
    if (quSt + 1 < int(qualityOption.size())) ChangeQuality(quSt + 1);
}

void GraphicSettings::ChangeViewDistance() {
    // The slider counts hundreds and its fraction is cut off, so 2.9 becomes 200 metres.
    const int distance = int(viewDistance->Value()) * 100;
    if (mainCam) mainCam->farClip = float(distance);
    KeystashHelper::SetInt(viewDistanceKey, distance);
}

void GraphicSettings::SlowMotion(float value) {
    const bool isSlowMotion = value != 0;
    KeystashHelper::SetBool(slowMotionKey, isSlowMotion);
    // Outside a hunt Player is not looked up, and the choice is only saved.
    if (Player && hunt::WeaponController::Instance) {
        hunt::WeaponController::Instance->isSlowMotion = isSlowMotion;
    }
}

void GraphicSettings::PostProcessingEffects(float value) {
    ApplyPostProcessing(value != 0);
    KeystashHelper::SetBool(postProcessingKey, value != 0);
}

void GraphicSettings::ChangeSensivity() {
    const float sens = sensivitySliderMobile->Value();
    if (Player) Player->Get<hunt::CrossPlatformAutoSensitivity>().ChangeSliderInGame(sens);
    KeystashHelper::SetFloat(sensitivityKey, sens);
}

void GraphicSettings::OnStarted() {
    if (hunt::NGameMenu::Instance) {
        Player = FindObjectWithTag("Player");
        mainCam = Camera::Main();
    }
    // A stored level beyond the list is pulled back to its last entry. The list needs at least one
    // label, or the upper bound would be -1, below the lower one.
    quSt = std::clamp(KeystashHelper::GetInt(qualityKey, 0), 0, int(qualityOption.size()) - 1);
    ApplyQuality();
    ApplyPostProcessing(KeystashHelper::GetBool(postProcessingKey, false));
    slowMotionOption->SetValue(KeystashHelper::GetBool(slowMotionKey, true) ? 1 : 0);
    sensivitySliderMobile->SetValue(KeystashHelper::GetFloat(sensitivityKey, 1));

    // Only now, so that showing the stored values did not count as choosing them.
    slowMotionOption->changed.Add(*this, &GraphicSettings::SlowMotion);
    postProOption->changed.Add(*this, &GraphicSettings::PostProcessingEffects);
    viewDistance->changed.Add(*this, &GraphicSettings::ChangeViewDistance);
    sensivitySliderMobile->changed.Add(*this, &GraphicSettings::ChangeSensivity);
}

void GraphicSettings::ChangeQuality(int level) {
    const Preferences::Batch wholeChoice;
    quSt = level;
    ApplyQuality();
    // A newly chosen level brings its own post-processing: level 3 turns it on. The player can
    // switch it off afterwards, and that stored choice is the one OnStarted applies.
    if (HasPreset(level)) PostProcessingEffects(presets[level].postProcessing ? 1 : 0);
    KeystashHelper::SetInt(qualityKey, level);
}

void GraphicSettings::ApplyQuality() {
    qualityTextOption->text = foundation::Localizator::GetString(qualityOption.at(quSt));
    if (!HasPreset(quSt)) return;
    const Preset& preset = presets[quSt];
    Quality::Current() = preset.quality;
    viewDistance->SetValue(float(preset.viewDistance));
    // Set directly as well, because at start the slider has no listener yet that would do it.
    if (mainCam) mainCam->farClip = float(preset.viewDistance * 100);
}

void GraphicSettings::ApplyPostProcessing(bool isPostPro) {
    postProOption->SetValue(isPostPro ? 1 : 0);
    auto* postBehaviour = mainCam ? mainCam->Object().Find<PostProcessing>() : nullptr;
    // Without a camera that has a PostProcessing component, only the slider shows the choice.
    if (postBehaviour) postBehaviour->profile = isPostPro ? post : nullptr;
}

}  // namespace shell
