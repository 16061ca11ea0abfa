/*
 * Offers a use to a hunter within Radius, by a screen icon, by the E key or of its own accord.
 * OnOverlay settles which applies and calls OnIconClick, which leads to OnUse and its event. Once
 * set, isUsable keeps an automatic pick-up from firing again in the next pass.
 */
#include "hunt/world/useable.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/overlay.h"
#include "hunt/state/n_game_menu.h"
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
    if (!GunHanddle::instance->Object().IsActiveInHierarchy()) return;
    if (NGameMenu::State() == MenuState::Loss) return;
    const float distance = DistanceToHunter();
    // This comes before the test for hidden, so OnExit also runs for a used object, and again in
    // each pass spent out of range.
    if (distance >= Radius) return OnExit();
    if (hidden) return;

    if (UseAutoPickUp) {
        if (!isUsable) OnIconClick();
        return;
    }
    // Not by waiting for the key to come up: that happens unseen if the use has stopped the time.
    if (!Input::IsHeld(Key::E)) isUsable = false;
    // The icon goes first because its button is drawn by the same call that tests it. The other
    // way round, a taken key would skip it for that pass.
    if (IsIconPressed(distance) || TakesTheKey()) OnIconClick();
}

float Useable::DistanceToHunter() const {
    return glm::distance(GunHanddle::instance->Object().transform.Position(),
                         Object().transform.Position());
}

bool Useable::TakesTheKey() const {
    // Shared by all Useables, so that one press serves only one of them, and only once.
    static PerRun<long> spentInFrame;
    if (!Input::WasPressed(Key::E) || *spentInFrame == Time::Frame()) return false;
    for (const Useable* other : FindComponents<Useable>()) {
        if (!other->IsActiveAndEnabled() || other->isDisabled || other->hidden ||
            other->UseAutoPickUp)
            continue;
        // A nearer one wins if the hunter is within its own Radius. Against this one at 2 m,
        // another at 1.5 m wins with a Radius of 3 but not with 1.
        if (other->DistanceToHunter() < std::min(other->Radius, DistanceToHunter())) return false;
    }
    *spentInFrame = Time::Frame();
    return true;
}

bool Useable::IsIconPressed(float distance) const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 place = camera->WorldToScreen(Object().transform.Position());
    const Rect screen{{0, 0}, Screen::Size()};
    if (place.z <= 0 || !screen.Contains(Vec2(place))) return false;
    // Whole on the screen: one close by, or just inside its edge, would be cut off.
    const float side = Lerp(maxSize, minSize, InverseLerp(0, scale, distance)) * Screen::Size().y;
    const Vec2 half(side / 2);
    return Overlay::PictureButton(glm::clamp(Vec2(place), half, screen.max - half), side, Icon());
}

}  // namespace hunt
