/*
 * Keeps the scope, buttons, zoom marker and trigger fill in step with the weapon in hand. The
 * weapon event reaches each component through the virtual SetWeaponIndex, whose overrides call the
 * base first so that EntryOf already reads the new weapon's entry. Zoom and reload events then
 * change what that weapon shows, and the frame methods ease the pictures towards it.
 */
#include "hunt/display/weapon_display.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "hunt/player/input_controllers.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"

namespace hunt {

using namespace engine;
using Hub = VelWeaponEventAggregator;

void WeaponDisplay::OnEnabled() {
    Hub::chooseWeaponEvent->Add(*this, &WeaponDisplay::SetWeaponIndex);
}

void WeaponDisplay::OnDisabled() {
    // Removes the zoom and reload listeners too, which only subclasses add, so those need no
    // cleanup of their own.
    Hub::chooseWeaponEvent->Remove(*this);
    Hub::weaponZoomEvent->Remove(*this);
    Hub::weaponReloadEvent->Remove(*this);
}

void VelScope::SetWeaponIndex(int index) {
    WeaponDisplay::SetWeaponIndex(index);
    // The argument is the old flag, so true means that the zoom is now off.
    PlayOscuramento(true);
}

void VelScope::AnScope() {
    // Cleared first, or the next frame would bring the scope back.
    zooming = false;
    scope->alpha = 0;
    aim->alpha = 1;
}

void VelScope::OnEnabled() {
    WeaponDisplay::OnEnabled();
    Hub::weaponZoomEvent->Add(*this, &VelScope::PlayOscuramento);
}

void VelScope::OnDisabled() {
    WeaponDisplay::OnDisabled();
    // No more frames will reset the view, so a narrowed one would stay.
    if (Camera* eyes = Camera::Main()) eyes->shownArea = Camera::wholeView;
}

void VelScope::OnFrame() {
    if (EntryOf(enableScope)) scope->alpha = zooming ? 1 : 0;
    aim->alpha = MoveTowards(aim->alpha, zooming ? 0 : 1, 0.1f);
    if (Camera* eyes = Camera::Main()) eyes->shownArea = SeenArea();
}

Rect VelScope::SeenArea() {
    // The glass's opacity comes from the last layout, so the first frame behind it is drawn whole,
    // and so is any frame in which it might not cover the rest.
    const bool isCovered = zooming && EntryOf(enableScope) && NGameMenu::IsNormal() && glass &&
                           glass->ShownOpacity() >= 1;
    if (!isCovered) return Camera::wholeView;
    const Rect bounds = glass->ScreenBounds();
    // A glass of 1000 by 1000 in the middle of a 2000 by 1000 screen, with seenThrough 0.8, gives
    // halves of 400: the view runs from 0.3 to 0.7 across and from 0.1 to 0.9 in height.
    const Vec2 half = bounds.Size() * seenThrough / 2.0f;
    const Vec2 screen = Screen::Size();
    return {(bounds.Centre() - half) / screen, (bounds.Centre() + half) / screen};
}

void VelZoomButton::SetWeaponIndex(int index) {
    WeaponDisplay::SetWeaponIndex(index);
    SwichButton();
}

void VelZoomButton::OnEnabled() {
    WeaponDisplay::OnEnabled();
    // The lambda picks the overload that takes the flag; the other one shows or hides the button.
    Hub::weaponZoomEvent->Add(*this, [this](bool wasZoomed) { SwichButton(wasZoomed); });
}

void VelShowReloadedButton::SetWeaponIndex(int index) {
    WeaponDisplay::SetWeaponIndex(index);
    // Stays hidden until a reload event asks for it.
    ShowReloadButton(false);
}

void VelShowReloadedButton::OnEnabled() {
    WeaponDisplay::OnEnabled();
    Hub::weaponReloadEvent->Add(*this, &VelShowReloadedButton::ShowReloadButton);
}

void VelZoomSlider::ShowZoomButton(int index) {
    WeaponDisplay::SetWeaponIndex(index);
    for (int i = 0; i < int(zoomButton.size()); ++i) {
        zoomButton[i]->Object().SetActive(i < EntryOf(count));
    }
    Slider->Object().SetActive(EntryOf(count) > 0);
    // A weapon always comes to hand at its first level.
    Swich(0);
}

void VelZoomSlider::Swich(int i) {
    // Needs at least one button, as std::clamp requires its upper bound not to lie below the
    // lower.
    zoomList = std::clamp(i, 0, int(zoomButton.size()) - 1);
    FPSInputMobileController::ZoomAdjust(zoomList);
}

void VelZoomSlider::ZoomDelta(int plus) {
    // With three levels, one up from 2 stays at 2. One down from 0 gives -1, which Swich raises to
    // 0.
    Swich(std::min(zoomList + (plus > 0 ? 1 : -1), EntryOf(count) - 1));
}

void VelZoomSlider::OnStarted() {
    for (int i = 0; i < int(zoomButton.size()); ++i) {
        zoomButton[i]->clicked.Add(*this, [this, i] { Swich(i); });
    }
    Swich(0);
}

void VelZoomSlider::OnFrame() {
    if (!Slider->Object().IsActiveInHierarchy()) return;
    const Vec2 target = zoomButton[zoomList]->Object().Get<Widget>().CanvasPosition();
    Slider->SetCanvasPosition(MoveTowards(Slider->CanvasPosition(), target, 7.5f));
    for (int i = 0; i < int(zoomButton.size()); ++i) {
        Color& color = zoomButton[i]->Object().FindInChildren<Text>()->color;
        color = Lerp(color, i == zoomList ? colors::black : colors::white, 0.1f);
    }
}

void ShootButton::OnCreated() {
    if (!Instance) Instance = this;
}

Routine ShootButton::Fill() {
    while (reloadImage->Fill() < 1) {
        // The step is the frame's time and the wait comes from the list: at 0.02 a step and an
        // entry of 4, some 50 waits of 0.04 make about two seconds.
        reloadImage->SetFill(reloadImage->Fill() + Time::Delta());
        co_await GameSeconds(EntryOf(isReload ? reloadSpeed : shotSpeed) / 100);
    }
    reloadImage->SetFill(0);
    // Ends any other fill started meanwhile, which would otherwise carry on from 0 for another
    // round.
    StopRoutines();
}

}  // namespace hunt
