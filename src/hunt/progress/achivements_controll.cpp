/*
 * Counts events towards targets, with progress and done flags mirrored in the save store.
 * `OnCreated` reads them back, `Event` raises and stores them, and `ShowMessage` only sets a flag
 * that `OnFrame` follows to slide the message in and out.
 */
#include "hunt/progress/achivements_controll.h"

#include "engine/platform/preferences.h"
#include "foundation/localisation/localizator.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/sound/sound_player.h"

namespace hunt {

using namespace engine;
using foundation::KeystashHelper;
using foundation::Localizator;

// `AchivementsUnlock` builds its keys here too, so another format would lose track of stored flags
// and taken prizes.
std::string AchivementsControll::DoneKey(std::string_view key, float count) {
    return fmt::format("{}{}", key, count);
}

void AchivementsControll::Event(std::string_view id, int valu) {
    const Preferences::Batch wholeEvent;
    for (int index = 0; index < int(achivements.size()); ++index) {
        Achivements& goal = achivements[index];
        if (goal.key != id || goal.Done) continue;
        // Tiers of one key advance side by side. With targets 10 and 50 at 9, an event of 1 takes
        // both to 10: the first is done, the second goes on from 10.
        if (goal.value < goal.count) KeystashHelper::SetFloat(goal.key, goal.value += float(valu));
        if (goal.value < goal.count) continue;
        goal.Done = true;
        KeystashHelper::SetBool(DoneKey(goal.key, goal.count), true);
        ShowMessage(index);
    }
}

void AchivementsControll::CleraAchivement(std::string_view id) {
    for (Achivements& goal : achivements) {
        if (goal.key == id && !goal.Done && goal.value < goal.count) {
            KeystashHelper::SetFloat(goal.key, goal.value = 0);
        }
    }
}

void AchivementsControll::ShowMessage(int index) {
    const Achivements& goal = achivements.at(index);
    disctiption->text = Localizator::GetString(goal.description);
    title->text = Localizator::GetString(goal.title);
    icon->sprite = goal.icon;
    massage = true;
    After(3, [this] { HideMessage(); });
    if (SoundPlayer::Instance) SoundPlayer::Instance->Play("win", 1);
}

void AchivementsControll::OnCreated() {
    // A later copy removes itself before it can replace the instance that lives across scenes.
    if (instance) return Destroy(Object());
    instance = this;
    KeepAcrossScenes(Object());
    for (Achivements& goal : achivements) {
        goal.value = KeystashHelper::GetFloat(goal.key, 0);
        goal.Done = KeystashHelper::GetBool(DoneKey(goal.key, goal.count), false);
    }
}

void AchivementsControll::OnFrame() {
    Vec3 place = massageObject->transform.LocalPosition();
    // At 3 units a frame, the 100 units take 34 frames.
    place.y = MoveTowards(place.y, massage ? 0 : 100, 3);
    massageObject->transform.SetLocalPosition(place);
}

}  // namespace hunt
