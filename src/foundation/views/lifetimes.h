/// Components that get rid of their own object.
#pragma once

#include "engine/scene/component.h"

namespace foundation {

class Cleanup : public engine::Component {
public:
    float TimeBeforeCleanup = 0;  ///< Seconds of game time from its creation.

private:
    void OnCreated() override { Run(Expire()); }
    engine::Routine Expire();
};

/// Counts only while it is enabled.
class LifetimeDestroyer : public engine::Component {
public:
    float LifeTime = 0;  ///< Seconds of game time.

private:
    void OnFrame() override;

    float timer = 0;
};

/// Tosses a coin when it starts, so that a place does not look the same twice.
class Destroyer : public engine::Component {
private:
    void OnStarted() override;
};

}  // namespace foundation
