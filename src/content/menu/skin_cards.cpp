/*
 * Finds the pictures, names and last release of the dog's and the drone's skins, and swaps a
 * countdown for something else once that release is unlocked. `ReleaseCountdown` builds the
 * waiting view and hands back a gate, which chooses between the two on its frames.
 */
#include "content/menu/skin_cards.h"

#include "content/bonuses/bonuses.h"
#include "content/items/pictures.h"
#include "content/theme/theme.h"
#include "shell/bonuses/bonus_views.h"

namespace content {

using namespace engine;

Wardrobe Wardrobe::OfDog() {
    return {"Dog", "dog", Bonuses::Current().dogSkin};
}

Wardrobe Wardrobe::OfDrone() {
    return {"Drone", "drone", Bonuses::Current().droneSkin};
}

// Skins count from 0 but files from 1: skin 0 of the dog is "animals/dog/skin1". The drone is seen
// at a steeper pitch.
Sprite Wardrobe::Picture(int skin) const {
    const float pitch = kind == "drone" ? 28 : 8;
    return PictureOf(fmt::format("animals/{}/skin{}", kind, skin + 1),
                     {480, 320, {pitch, 235, 0}, 0.04f});
}

std::string Wardrobe::NameKey(int skin) const {
    return fmt::format("skin_{}{}", kind, skin + 1);
}

// Reads the lock anew each time, so a release during play shows at once. `control` may be empty;
// the other three must be set.
void ReleaseGate::OnFrame() {
    before->SetActive(!content->isUnlocked);
    after->SetActive(content->isUnlocked);
    if (control) control->interactable = content->isUnlocked;
}

// The caller must still set `after` before the gate's first frame.
ReleaseGate& ReleaseCountdown(Element parent, const Wardrobe& wardrobe) {
    auto& wait = Hidden(Column(parent, 2));
    auto& left = Row(wait, 8, Align::Centre);
    Icon(left, "lock", 22);
    Figure(left, "", 20).Object().Add<shell::BonusRemainTimeView>().abstractBonus =
        wardrobe.lastSkinRelease;
    auto& day = Row(wait, 8, Align::Centre);
    Tinted(Icon(day, "clock", 18), palette::muted);
    Tinted(Figure(day, "", 16), palette::muted)
        .Object()
        .Add<shell::BonusReleaseDateView>()
        .abstractBonus = wardrobe.lastSkinRelease;
    auto& gate = parent.object.Add<ReleaseGate>();
    gate.content = wardrobe.lastSkinRelease->shopData;
    gate.before = wait;
    return gate;
}

}  // namespace content
