/*
 * Takes a bonus away for a while, turns tagged colliders into door events, and settles at creation
 * which hunter the scene keeps.
 */
#include "hunt/world/props.h"

#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "hunt/player/fps_controller.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/sound/sound_player.h"

namespace hunt {

using namespace engine;

void DornBonus::DisableBonus() {
    SoundPlayer::Instance->Play("bonus", 1);
    Object().SetActive(false);
    // The object is inactive by now, so this delayed call is what brings it back.
    After(ActiveTime, [this] { Object().SetActive(true); });
}

void VelDoorTrigger::OnTriggerEntered(Collider& other) {
    if (other.Object().tag == collisionTagObj) openDoor.Raise();
}

void VelDoorTrigger::OnTriggerLeft(Collider& other) {
    if (other.Object().tag == collisionTagObj) closeDoor.Raise();
}

void VelStartPoint::OnCreated() {
    const Transform& here = Object().transform;
    const std::vector<FPSController*> hunters = FindComponents<FPSController>();
    if (!hunters.empty()) {
        hunters[0]->Object().transform.SetPosition(here.Position());
        hunters[0]->Object().transform.SetRotation(here.Rotation());
        // The first hunter found is kept and moved, and the others go. The spawn settings play no
        // part in this case.
        for (std::size_t i = 1; i < hunters.size(); ++i) Destroy(hunters[i]->Object());
        return;
    }
    const ObjectTemplate hunter = Resources::FindTemplate("Blueforms/Player/" + spawnObject);
    if (!spawnPlayerToStart || !hunter) return;
    SceneObject& player = Instantiate(hunter, here.Position(), here.Rotation());
    // The logics are told only of a hunter made here, and a scene may do without them.
    if (auto* logics = FindComponent<VelGameLogics>()) logics->player = player;
}

}  // namespace hunt
