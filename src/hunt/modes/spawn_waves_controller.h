/// Survival: waves of enemies, each sent in when the last of the one before has gone.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hunt {

struct WaveData {
    std::vector<engine::ObjectTemplate> enemies;
    // The designers' notes; the waves take no notice of them.
    bool spawnAllEnemiesOnStart = false;
    bool delayStartSpawn = false;
    int repeatWaveNumber = 0;
};

class SpawnPointsContainer : public engine::Component {
public:
    /// A wave is cut to one enemy fewer than there are points.
    std::vector<engine::Ref<engine::SceneObject>> points;

    void ReshakeList();
};

class SpawnWavesController : public engine::Component {
public:
    std::vector<WaveData> wavesEnemies;
    bool loopLastWave = false;
    engine::Ref<SpawnPointsContainer> containerPoints;
    engine::Event<> onWaveChanged;
    engine::Event<> onWaveEnded;  ///< After the last.

    /// Raised by the enemies themselves.
    static inline engine::PerRun<engine::Event<>> onEnemieAdded;
    static inline engine::PerRun<engine::Event<>> onEnemieRemoved;

    int ActiveEnemies() const { return activeEnemies; }
    /// 1 during the first.
    int CurrentWave() const { return currentWave; }
    int WaveCount() const { return int(wavesEnemies.size()); }

    /// Sends in the next wave, or announces that there is none.
    void SpawnWave();

private:
    void OnCreated() override;
    void OnStarted() override { SpawnWave(); }
    void OnEnemyRemoved();

    int activeEnemies = 0;
    int currentWave = 0;
};

/// Counts its object as one of the wave's enemies.
class EnemieSurvivalItem : public engine::Component {
public:
    bool removeOnDestroy = false;  ///< Otherwise being disabled counts as gone.

private:
    void OnEnabled() override { SpawnWavesController::onEnemieAdded->Raise(); }
    void OnDisabled() override;
    void OnDestroyed() override;
};

/// Announces the death of the animal on its object, and then clears the body away.
class EnemyWaveController : public engine::Component {
public:
    int destroyTime = 5;  ///< Seconds of game time.

    static inline engine::PerRun<engine::Event<>> onEnemyDeath;

    virtual void DestroyOnDeath();

private:
    void OnStarted() override;
    engine::Routine ClearAway();

    engine::RoutineHandle removal;
};

}  // namespace hunt
