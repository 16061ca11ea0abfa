/// The two ways of playing. Both stand on the hunter's object, and both let him stand still unless
/// the hunt runs and he is free.
#pragma once

#include "engine/ui/controls/button.h"

namespace hunt {

class FPSController;
class GunHanddle;
class VelDogControll;
class VelZoomSlider;

/// Mouse and keys.
class FPSInputController : public engine::Component {
public:
    engine::Ref<VelZoomSlider> ZoomSlider;
    engine::Ref<VelDogControll> Dog;  ///< Unless it is set, the scene's.

private:
    void OnStarted() override;
    void OnFrame() override;
    /// A press of the fire button shoots only if it began while the hunt ran: a click on a panel
    /// that resumes the hunt may come up in the same frame, after it went down in the panel.
    void ReadCommands(bool ranBefore);

    engine::Ref<GunHanddle> gunHanddle;
    engine::Ref<FPSController> FPSmotor;
    bool wasRunning = false;  ///< At the end of the last frame: the hunt ran, and the mouse aimed.
};

/// Two sticks; the buttons call the static functions.
class FPSInputMobileController : public engine::Component {
public:
    /// Switched rather than held, since both thumbs are on the sticks.
    bool isSprinting = false;

    static void OnShot();
    static void OnReload();
    static void OnZoom();
    static void ZoomAdjust(int value);

private:
    void OnCreated() override;
    void OnFrame() override;

    static inline engine::PerRunRef<GunHanddle> gunHanddle;

    engine::Ref<FPSController> FPSmotor;
};

/// Hands the hunter over from the keys to the fingers.
class SwitchControls : public engine::Component {
public:
    engine::Ref<FPSInputController> PCControls;
    engine::Ref<FPSInputMobileController> MobileControls;

private:
    void OnStarted() override;
};

class SubscriptionButtonsEvent : public engine::Component {
public:
    engine::Ref<engine::Button> zoom, shot, reload;

private:
    void OnStarted() override;
};

}  // namespace hunt
