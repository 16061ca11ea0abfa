#include "hunt/player/input_controllers.h"

#include "engine/core/time.h"
#include "engine/ui/interface.h"
#include "hunt/companions/vel_dog_controll.h"
#include "hunt/display/weapon_display.h"
#include "hunt/player/fps_controller.h"
#include "hunt/player/mouse_lock.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"
#include "hunt/weapons/gun_handdle.h"

namespace hunt {
namespace {

using namespace engine;

bool IsHunterFree() {
    return NGameMenu::IsNormal() && *VelWeaponEventAggregator::state == HunterState::normal;
}

/// A last look that stayed in place would go on turning the view all through a pause.
void Steer(FPSController& hunter, bool isFree, Vec2 look) {
    hunter.Aim(isFree ? look : Vec2());
    hunter.Move(isFree ? Vec3(Input::Axis("Horizontal"), 0, Input::Axis("Vertical")) : Vec3());
}

void Sprint(FPSController& hunter, bool isSprinting) {
    if (isSprinting) hunter.Boost(1.2f);
    hunter.Holdbreath(isSprinting ? 0 : 1);
}

}  // namespace

void FPSInputController::OnStarted() {
    gunHanddle = Object().Get<GunHanddle>();
    FPSmotor = Object().Get<FPSController>();
    if (!Dog) Dog = VelDogControll::instance;
}

void FPSInputController::OnFrame() {
    if (!NGameMenu::Instance) return;
    const bool isFree = IsHunterFree() && MouseLock::MouseLocked();
    Steer(*FPSmotor, isFree, {Input::Axis("Mouse X"), Input::Axis("Mouse Y")});
    if (isFree) ReadCommands(wasRunning);
    // Losing the focus has freed the cursor. The click that takes it back fires no shot, and one
    // on a button of the display leaves it free, or the button would never hear it come up.
    if (NGameMenu::IsNormal() && Input::WasPressed("Fire1") &&
        !Interface::ObjectAt(Input::PointerPosition()))
        MouseLock::SetMouseLocked(true);
    if (NGameMenu::State() == MenuState::Loss) SetEnabled(false);
    wasRunning = NGameMenu::IsNormal() && MouseLock::MouseLocked();
}

void FPSInputController::ReadCommands(bool ranBefore) {
    Sprint(*FPSmotor, Input::IsHeld(Key::LeftShift));

    if (Input::WasPressed("Fire1") && ranBefore) gunHanddle->Shoot();
    if (Input::WasPressed("Fire2")) gunHanddle->Zoom();
    const float wheel = Input::Axis("Mouse ScrollWheel");
    if (wheel != 0 && ZoomSlider) ZoomSlider->ZoomDelta(wheel > 0 ? 1 : -1);
    if (Input::WasPressed(Key::R)) gunHanddle->Reload();
    if (Input::WasPressed(Key::Q) && Dog) Dog->SwichState();
}

void FPSInputMobileController::OnShot() {
    if (gunHanddle && IsHunterFree()) gunHanddle->Shoot();
}

void FPSInputMobileController::OnReload() {
    if (gunHanddle && IsHunterFree()) gunHanddle->Reload();
}

void FPSInputMobileController::OnZoom() {
    if (gunHanddle && IsHunterFree()) gunHanddle->Zoom();
}

void FPSInputMobileController::ZoomAdjust(int value) {
    if (gunHanddle) gunHanddle->ZoomAdjust(value);
}

void FPSInputMobileController::OnCreated() {
    gunHanddle = Object().Get<GunHanddle>();
    FPSmotor = Object().Get<FPSController>();
}

void FPSInputMobileController::OnFrame() {
    // A tenth of the stick is the look of a frame at sixty a second. It keeps that pace in time,
    // so that a slow screen does not turn the view slower.
    const Vec2 stick{Input::Axis("HorizontalX"), Input::Axis("VerticalY")};
    const float frames = Time::RealDelta() * 60;
    Steer(*FPSmotor, IsHunterFree(), stick / 10.0f * frames);
    if (Input::IsTouchScreen()) Sprint(*FPSmotor, isSprinting);
}

void SwitchControls::OnStarted() {
    PCControls->SetEnabled(false);
    MobileControls->SetEnabled(true);
}

void SubscriptionButtonsEvent::OnStarted() {
    zoom->clicked.Add(*this, [] { FPSInputMobileController::OnZoom(); });
    shot->clicked.Add(*this, [] { FPSInputMobileController::OnShot(); });
    reload->clicked.Add(*this, [] { FPSInputMobileController::OnReload(); });
}

}  // namespace hunt
