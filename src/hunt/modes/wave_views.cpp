/*
 * Redraws the wave displays from the controller's counts when it raises a change.
 * AbstractWaveProgressView finds the controller and subscribes, then calls OnWaveInited, which by
 * default draws at once, since the first wave may already have been sent in. The enemy count and
 * the stars replace that step with their own preparation.
 */
#include "hunt/modes/wave_views.h"

#include "engine/ui/text.h"
#include "hunt/display/fading.h"

namespace hunt {

using namespace engine;

void AbstractWaveProgressView::OnStarted() {
    spawnController = FindComponent<SpawnWavesController>();
    if (!spawnController) return;
    spawnController->onWaveChanged.Add(*this, &AbstractWaveProgressView::OnWaveChangedProgress);
    OnWaveInited();
}

void CurrentEnemiesText::OnWaveInited() {
    // The count changes with single enemies as well as with waves, hence these two events besides
    // onWaveChanged.
    SpawnWavesController::onEnemieAdded->Add(*this, &CurrentEnemiesText::ChangeCountEnemies);
    SpawnWavesController::onEnemieRemoved->Add(*this, &CurrentEnemiesText::ChangeCountEnemies);
}

void CurrentEnemiesText::ChangeCountEnemies() const {
    Object().Get<Text>().text = std::to_string(spawnController->ActiveEnemies());
}

void ViewProgressWaveFill::OnWaveChangedProgress() {
    // The wave that has just begun counts in full: the second of 5 gives 0.4. A looped last wave
    // leaves the share at 1.
    const float share =
        InverseLerp(0, float(spawnController->WaveCount()), float(spawnController->CurrentWave()));
    auto& bar = Object().Get<Image>();
    StopRoutines();
    if (!lerp || !Run(FillInASecond(bar, share)).IsRunning()) bar.SetFill(share);
}

void ViewProgressWaveStars::OnWaveInited() {
    for (int wave = 0; wave < spawnController->WaveCount(); ++wave) {
        stars.emplace_back(Instantiate(blueformStar, &*spawnPoint).Get<Image>())->SetEnabled(false);
    }
}

void ViewProgressWaveStars::OnWaveChangedProgress() {
    for (int wave = 0; wave < int(stars.size()); ++wave) {
        // At wave 2 of 5, stars 0 and 1 are lit.
        stars[wave]->SetEnabled(wave < spawnController->CurrentWave());
    }
}

void ViewProgressWaveText::OnWaveChangedProgress() {
    Object().Get<Text>().text =
        fmt::format("{}/{}", spawnController->CurrentWave(), spawnController->WaveCount());
}

void CustomViewWavesEnded::OnStarted() {
    auto* controller = FindComponent<SpawnWavesController>();
    if (controller) controller->onWaveEnded.Add(*this, [this] { onWavesEnded.Raise(); });
}

}  // namespace hunt
