/// How the hunt display shows the waves. Each view finds the scene's controller when it starts,
/// does nothing without one, and draws on the text or image of its own object.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "hunt/modes/spawn_waves_controller.h"

namespace hunt {

class AbstractWaveProgressView : public engine::Component {
protected:
    engine::Ref<SpawnWavesController> spawnController;

private:
    void OnStarted() override;
    virtual void OnWaveInited() { OnWaveChangedProgress(); }
    virtual void OnWaveChangedProgress() = 0;
};

class CurrentEnemiesText : public AbstractWaveProgressView {
private:
    void OnWaveInited() override;
    void OnWaveChangedProgress() override { ChangeCountEnemies(); }
    void ChangeCountEnemies() const;
};

class ViewProgressWaveFill : public AbstractWaveProgressView {
public:
    bool lerp = true;  ///< Takes a second over each change.

private:
    void OnWaveChangedProgress() override;
};

/// A star for each wave, lit once that has begun.
class ViewProgressWaveStars : public AbstractWaveProgressView {
public:
    engine::ObjectTemplate blueformStar;  ///< Has an image.
    engine::Ref<engine::SceneObject> spawnPoint;

private:
    void OnWaveInited() override;
    void OnWaveChangedProgress() override;

    std::vector<engine::Ref<engine::Image>> stars;
};

/// "2/5"
class ViewProgressWaveText : public AbstractWaveProgressView {
private:
    void OnWaveChangedProgress() override;
};

class CustomViewWavesEnded : public engine::Component {
public:
    engine::Event<> onWavesEnded;

private:
    void OnStarted() override;
};

}  // namespace hunt
