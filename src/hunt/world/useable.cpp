#include "hunt/world/useable.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/overlay.h"
#include "hunt/weapons/gun_handdle.h"

namespace hunt {

using namespace engine;

const Sprite& Useable::Icon() const {
    return Input::IsTouchScreen() ? iconMobile : iconStandalone;
}

void Useable::OnIconClick() {
    isUsable = true;
    OnUse();
}

void Useable::OnUse() {
    onUse.Raise();
    if (HideWhenUsed) hidden = true;
}

void Useable::OnEnabled() {
    if (isDisabled) SetEnabled(false);
}

void Useable::OnOverlay() {
    if (isDisabled || !GunHanddle::instance || Time::Scale() == 0) return;
    const float distance = glm::distance(GunHanddle::instance->Object().transform.Position(),
                                         Object().transform.Position());
    if (distance >= Radius) return OnExit();
    if (hidden) return;

    if (UseAutoPickUp) {
        if (!isUsable) OnIconClick();
        return;
    }
    // Not by waiting for the key to come up: that happens unseen if the use has stopped the time.
    if (!Input::IsHeld(Key::E)) isUsable = false;
    if (IsIconPressed(distance) || Input::WasPressed(Key::E)) OnIconClick();
}

bool Useable::IsIconPressed(float distance) const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 place = camera->WorldToScreen(Object().transform.Position());
    const float side = Lerp(maxSize, minSize, InverseLerp(0, scale, distance)) * Screen::Size().y;
    return place.z > 0 && Overlay::PictureButton(place, side, Icon());
}

}  // namespace hunt
