/// What hides parts of the hunt display while the hunter is busy, a menu is open, or all is over.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace hunt {

/// Follows both the hunter's state and the menu's. They are not combined: the last event wins.
class DisplayGate : public engine::Component {
protected:
    void OnCreated() override;

private:
    void OnStarted() override { Show(true); }
    virtual void Show(bool shown) = 0;
};

class DisabledInterface : public DisplayGate {
public:
    engine::Ref<engine::FadeGroup> G;  ///< Unless it is set, the one on this object.

private:
    void OnCreated() override;
    void Show(bool shown) override { G->alpha = shown ? 1 : 0; }
};

class DisabledScenelingInterface : public DisplayGate {
public:
    engine::Ref<engine::Component> enabled;

private:
    void Show(bool shown) override { enabled->SetEnabled(shown); }
};

/// Blinks its object's fading group, once a second, while the hunt runs.
class Alpha : public engine::Component {
public:
    bool startPing = false;

    /// Stops the blinking and hides the group.
    void Reset();

private:
    void OnEnabled() override { canvasGroup = Object().Get<engine::FadeGroup>(); }
    void OnFrame() override;

    engine::Ref<engine::FadeGroup> canvasGroup;
};

/// The switch that is thrown when the hunter dies.
class VelDeathControll : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> scripts;          ///< Switched off.
    std::vector<engine::Ref<engine::FadeGroup>> EnableInterface;  ///< Hidden, and kept so.

    static inline engine::PerRunRef<VelDeathControll> instance;

    void OnDeath();

private:
    void OnCreated() override { instance = this; }
    void OnFrame() override;

    bool death = false;
};

}  // namespace hunt
