/*
 * Pulls a carousel's content to the rest position of the band around its x, and scales and fades
 * one panel for each band. Both carousels hand Settle their table every frame; it does nothing
 * while the pointer is held, and otherwise leaves the band's index in ChooseIndex. The weapon
 * carousel then stores that index if it differs from the stored gun.
 */
#include "shell/carousel/band_carousel.h"

#include <limits>

#include "engine/input/input.h"
#include "hunt/progress/vel_game_setting.h"
#include "hunt/sound/sound_player.h"

namespace shell {

using namespace engine;
using hunt::VelGameSetting;

void BandCarousel::Settle(std::span<const Band> bands) {
    if (Input::IsPointerHeld()) return;
    // Bands and panels share the index, so a table may not have more bands than there are panels.
    for (int i = 0; i < int(bands.size()); ++i) {
        const Vec2 offset = Content->Offset();
        const bool isInside = bands[i].from < offset.x && offset.x < bands[i].to;
        if (isInside) {
            Content->SetOffset(MoveTowards(offset, Vec2(bands[i].rest, offsetY), 5));
            ChooseIndex = i;
        }
        SceneObject& panel = *panels.at(i);
        const Vec3 size(Vec2(isInside ? 1 : 0.5f), 0);
        // A quarter of what is missing is added each frame: a panel at 0.5 goes to 0.625, then to
        // about 0.72.
        panel.transform.SetLocalScale(Lerp(panel.transform.LocalScale(), size, 0.25f));
        panel.Get<FadeGroup>().alpha = isInside ? 0.9955f : 0.5545f;
    }
}

void VelScrollControll::OnEnabled() {
    for (int i = 0; i < 3; ++i) panels.at(i)->transform.SetLocalScale(Vec3(1));
}

void VelScrollControll::OnFrame() {
    static constexpr Band bands[] = {
        {1250, 1550, 1400}, {950, 1250, 1100}, {650, 950, 800},
        {350, 650, 500},    {50, 350, 200},    {std::numeric_limits<float>::lowest(), 50, -100}};
    Settle(bands);
}

void VelScrollWeaponControll::OnEnabled() {
    // Also the choice, or a finger that is still down would have the first row stored over it.
    const int stored = VelGameSetting::Gun();
    if (stored >= 0 && stored < int(panels.size())) {
        ChooseIndex = stored;
        // This is the rest position of the stored row's band in OnFrame: row 2 gives 200. The two
        // have to be changed together.
        Content->SetOffset({1000 - 400 * stored, offsetY});
    }
    for (const Ref<SceneObject>& panel : panels) panel->transform.SetLocalScale(Vec3(1));
}

void VelScrollWeaponControll::OnFrame() {
    static constexpr Band bands[] = {
        {800, 1200, 1000}, {400, 800, 600}, {0, 400, 200}, {-400, 0, -200}, {-1200, -400, -600}};
    Settle(bands);
    // Without this the click would sound in every frame, not just when the choice changes.
    if (ChooseIndex == VelGameSetting::Gun()) return;
    VelGameSetting::SetGun(ChooseIndex);
    hunt::SoundPlayer::Instance->PlayClick();
}

}  // namespace shell
