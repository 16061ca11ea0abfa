/*
 * Carries an animal from the arrival of its record to its death. Init calls OnInfoInit at once or
 * when the record is filled, which sets health and speeds and lists the animal among the dog's
 * targets. OnHit then lowers the health and lets SetHealth choose the speeds for what is left,
 * until OnDeath strips the moving parts, reports to the quests and counts the kill. The state ties
 * this together: Death is what makes IsAlive false.
 */
#include "hunt/animals/vel_animals_logic.h"

#include "engine/animation/leg_grounding.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/animals/animal_parts.h"
#include "hunt/animals/vel_danger.h"
#include "hunt/animals/vel_points.h"
#include "hunt/companions/vel_dog_controll.h"
#include "hunt/progress/achivements_controll.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/vel_weapon_event_aggregator.h"
#include "hunt/world/useable.h"

namespace hunt {
namespace {

using namespace engine;
using foundation::KeystashHelper;

constexpr float cryDelay = 0.5f;  // Seconds of game time.

void Retire(Component* component) {
    if (!component) return;
    component->SetEnabled(false);
    Destroy(*component);
}

// A key that was never written counts from 0, so its first kill stores 1.
void CountUp(const std::string& key) {
    KeystashHelper::SetInt(key, KeystashHelper::GetInt(key, 0) + 1);
}

}  // namespace

std::vector<VelAnimalsLogic*> VelAnimalsLogic::Living() {
    std::vector<VelAnimalsLogic*> animals = FindComponents<VelAnimalsLogic>();
    std::erase_if(animals, [](const VelAnimalsLogic* animal) { return !animal->IsAlive(); });
    return animals;
}

// The first band that holds the percentage wins, both ends included; with no match the speeds
// stay. With a record of 200 and a health of 50 it looks for 25 percent, and a band of speed 6
// gives 6 for running and 2 for walking. An unfilled record stops it before the division.
void VelAnimalsLogic::SetHealth(float value) {
    health = value;
    if (!info || info->health <= 0) return;
    const float percent = health / float(info->health) * 100;
    for (const RangeSpeed& band : info->speedList) {
        if (percent < band.MinHealthPercent || percent > band.MaxHealthPercent) continue;
        mobileSpeedRun = SpeedRun = band.Speed;
        SpeedWalk = band.Speed / 3;
        return;
    }
}

// Sets the state itself instead of calling OnEscape, which a bear overrides to attack. An animal
// that is already attacking ignores the shot.
void VelAnimalsLogic::OnShot(Vec3 position) {
    if (state == State::Attack || !IsAlive() || !info) return;
    if (glm::distance(Object().transform.Position(), position) < info->hearingDistance) {
        state = State::Escape;
    }
}

// A hit that leaves exactly 0 kills. The headshot flag is overwritten by each hit, so it must be
// set before OnDeath, where RecordKill reads it.
void VelAnimalsLogic::OnHit(const RayHit&, Vec3, float damage, bool headshot) {
    IsHeadshot = headshot;
    mobileHealth -= damage;
    if (mobileHealth > 0) {
        SetHealth(mobileHealth);
        After(cryDelay, [this] { AudioPlay(); });
        OnDamage();
    } else if (IsAlive()) {
        OnDeath();
    }
}

// With the hunter at the origin and the animal at x = 10, a point at x = 40 qualifies, one at x =
// 20 is too near and one at x = -50 lies on his far side.
SceneObject* VelAnimalsLogic::GetEscapePoint(const SceneObject& player) const {
    if (!VelPoints::instance) return nullptr;
    const Vec3 hunter = player.transform.Position();
    const Vec3 away = Flat(Object().transform.Position() - hunter);
    std::vector<SceneObject*> candidates;
    for (const Ref<SceneObject>& point : VelPoints::instance->points) {
        const Vec3 offset = point->transform.Position() - hunter;
        if (Angle(Flat(offset), away) < SEARCH_POINT_ANGLE &&
            glm::length(offset) > SEARCH_POINT_MIN_DISTANCE) {
            candidates.push_back(point.Get());
        }
    }
    return candidates.empty() ? VelPoints::instance->GetRandomPoint() : Random::Pick(candidates);
}

void VelAnimalsLogic::SetAgentPosition(Vec3 point) {
    if (agent && agent->IsEnabled()) agent->SetDestination(point);
}

void VelAnimalsLogic::SetActiveCameras(const std::vector<Camera*>& cameras, bool active) {
    for (Camera* camera : cameras) camera->Object().SetActive(active);
}

bool VelAnimalsLogic::Init() {
    if (!info) {
        Log::Error("Нет информации о животном!");
        return false;
    }
    if (info->IsInit) {
        OnInfoInit();
    } else {
        // The animal may be killed before its record is filled; it must not then get its health
        // back or become a target for the dog.
        info->OnInit.Add(*this, [this] { IsAlive() ? OnInfoInit() : void(); });
    }
    return true;
}

void VelAnimalsLogic::OnInfoInit() {
    mobileHealth = float(info->health);
    SetHealth(mobileHealth);
    // Has to follow SetHealth, which may have set the walking speed to a third of a band's speed.
    SpeedWalk = info->walkSpeed;
    if (VelDogControll::instance)
        VelDogControll::instance->targetsAttack.push_back(agent->Object());

    hud = Object().FindInChildren<ScreenMarker>(Inactive::Include);
    if (!hud) return;
    hud->Hide();
    if (!trophy) return;
    hud->icon = trophySetting.icon;
    hud->arrow = trophySetting.arrow;
}

void VelAnimalsLogic::OnDeath() {
    // Declared first so that it lives until the function returns, spanning the quest report and
    // the counters.
    const Preferences::Batch wholeKill;
    onDeath.Raise();
    if (GQ) GQ->Object().SetActive(false);
    state = State::Death;
    Retire(anim.Get());
    Retire(agent.Get());
    Retire(animController.Get());

    // The exchange lets the quest score and the removal from the dog's targets happen once per
    // animal.
    if (!std::exchange(IsDeath, true)) {
        if (VelDogControll::instance && agent) {
            std::erase(VelDogControll::instance->targetsAttack, Ref(agent->Object()));
        }
        VelGameLogics::Report(key, 1);
    }
    if (auto* use = Object().FindInChildren<Useable>(Inactive::Include)) use->SetEnabled(true);
    if (auto* marker = Object().FindInChildren<ScreenMarker>(Inactive::Include)) marker->Show();
    After(cryDelay, [this] { AudioPlay(); });
    RecordKill();
}

void VelAnimalsLogic::Cry(const Clips& cries) const {
    if (!audio.audio) return;
    if (*VelWeaponEventAggregator::state == HunterState::action) audio.audio->pitch = 1;
    PlayOneOf(*audio.audio, cries);
}

// An object named "Wolf" adds to "DeathWolf" and "AllDeath", so renaming it starts a new count.
void VelAnimalsLogic::RecordKill() const {
    const std::string& name = Object().name;
    CountUp("Death" + name);
    CountUp("AllDeath");
    if (IsHeadshot) {
        CountUp("Headshot" + name);
        CountUp("AllHeadshot");
    }
    const Ref<AchivementsControll> achievements = AchivementsControll::instance;
    if (!achievements) return;
    if (Vel_Danger::instance && !Vel_Danger::instance->Danger) achievements->Event("danger", 1);
    achievements->Event(name, 1);
}

}  // namespace hunt
