/*
 * Sends in waves and counts the enemies that remain. An EnemieSurvivalItem raises one shared event
 * when enabled and another when it goes; the controller keeps its count from the two and sends in
 * the next wave when that falls to 0. EnemyWaveController turns an animal's death into a delayed
 * removal of its object.
 */
#include "hunt/modes/spawn_waves_controller.h"

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "hunt/animals/vel_animals_logic.h"

namespace hunt {

using namespace engine;

void SpawnPointsContainer::ReshakeList() {
    Random::Shuffle(points);
}

void SpawnWavesController::SpawnWave() {
    if (currentWave >= WaveCount()) {
        if (!loopLastWave) return onWaveEnded.Raise();
        if (wavesEnemies.empty()) return Log::Error("There is no last wave to loop");
        // With 3 waves, 3 becomes 2 here and 3 again below, so the last wave repeats.
        currentWave = WaveCount() - 1;
    }
    containerPoints->ReshakeList();
    const auto& points = containerPoints->points;
    const auto& enemies = wavesEnemies[currentWave].enemies;
    // Comparing i + 1 keeps an empty list of points from wrapping the unsigned size below 0.
    for (std::size_t i = 0; i < enemies.size() && i + 1 < points.size(); ++i) {
        Instantiate(enemies[i], &*points[i]);
    }
    // Counted before the event, so that its listeners read 1 for the first wave.
    ++currentWave;
    onWaveChanged.Raise();
}

void SpawnWavesController::OnCreated() {
    onEnemieAdded->Add(*this, [this] { ++activeEnemies; });
    onEnemieRemoved->Add(*this, &SpawnWavesController::OnEnemyRemoved);
}

void SpawnWavesController::OnEnemyRemoved() {
    // Enemies also go because their scene does, and that is no victory.
    if (--activeEnemies <= 0 && !Scenes::IsEnding()) SpawnWave();
}

void EnemieSurvivalItem::OnDisabled() {
    if (!removeOnDestroy) SpawnWavesController::onEnemieRemoved->Raise();
}

void EnemieSurvivalItem::OnDestroyed() {
    if (removeOnDestroy) SpawnWavesController::onEnemieRemoved->Raise();
}

void EnemyWaveController::DestroyOnDeath() {
    onEnemyDeath->Raise();
    removal.Stop();
    removal = Run(ClearAway());
}

void EnemyWaveController::OnStarted() {
    Object().Get<VelAnimalsLogic>().onDeath.Add(*this, &EnemyWaveController::DestroyOnDeath);
}

Routine EnemyWaveController::ClearAway() {
    co_await GameSeconds(float(destroyTime));
    Destroy(Object());
}

}  // namespace hunt
