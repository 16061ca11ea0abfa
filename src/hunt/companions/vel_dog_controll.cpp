/*
 * Runs the dog as a state machine, with a button and a bark that listen to it. OnFrame steers by
 * the current state while no menu is open, and a timer separately looks for animals close enough
 * to bay at and renews the search target. Changes of state go through Become, which raises
 * dogevent for the button and the sound. Distances are compared squared, so the limits are
 * multiplied up instead of taking roots.
 */
#include "hunt/companions/vel_dog_controll.h"

#include "hunt/animals/vel_animals_logic.h"
#include "hunt/companions/nearest_animal.h"
#include "hunt/state/n_game_menu.h"

namespace hunt {

using namespace engine;

void VelDogControll::OnNormal() {
    if (hud) hud->Hide();
    Become(State::Normal);
}

void VelDogControll::OnSearch() {
    if (hud) hud->Show();
    Become(State::Search);
}

// Can change the state: with no animal alive it calls OnEnd, so a caller may find the dog in End
// on return. The limit is 1000 units, squared.
SceneObject* VelDogControll::GetTarget() {
    SceneObject* nearest = NearestAnimal(Object().transform.Position());
    if (!nearest) OnEnd();
    return nearest && SquaredDistanceTo(*nearest) < 1'000'000 ? nearest : nullptr;
}

void VelDogControll::OnStarted() {
    Every(0, 1, [this] { CheckDistance(); });
    player = FindObject("DogPoint");
    hud = Object().FindInChildren<ScreenMarker>(Inactive::Include);
}

void VelDogControll::OnFrame() {
    if (!NGameMenu::IsNormal() || !player) return;
    switch (state) {
        case State::Normal: Follow(*player); break;
        case State::Search: Search(); break;
        case State::Attack: Attack(); break;
        case State::End: Follow(*carTransform); break;
    }
    if (std::exchange(ActiveTest, false)) SwichState();
}

void VelDogControll::Become(State next) {
    // The state is set before the event is raised, because the button's listener reads it.
    state = next;
    dogevent->Raise();
}

void VelDogControll::Follow(const SceneObject& point) {
    const Vec3 target = point.transform.Position() + offset;
    if (glm::distance(agent->SteeringTarget(), target) < 1e-5f) return;
    agent->SetDestination(target);
    if (agent->DesiredVelocity() == Vec3(0)) {
        Transform& pose = agent->Object().transform;
        pose.SetRotation(Lerp(pose.Rotation(), point.transform.Rotation(), 0.05f));
    }
    Move(normalSpeed, State::Normal);
}

void VelDogControll::Search() {
    const float lead = SquaredDistanceTo(*player);
    if (animalsTarget) {
        agent->SetDestination(animalsTarget->transform.Position());
    } else {
        animalsTarget = GetTarget();
    }
    // With a waitDistance of 4, the dog brakes once the hunter is more than 20 units away (400
    // squared) and returns to heel beyond about 28 (800 squared).
    Move(lead > waitDistance * 100 ? 0 : searchSpeed, State::Search);
    if (lead > waitDistance * 200) OnNormal();
}

void VelDogControll::Attack() {
    // Forgotten here, so that the next search chooses its animal afresh.
    animalsTarget = nullptr;
    if (attackAnimalsTarget) {
        const Vec3 quarry = attackAnimalsTarget->transform.Position();
        agent->SetDestination(quarry);
        Transform& pose = agent->Object().transform;
        pose.LookAt(pose.Position() + Flat(quarry - pose.Position()));
    }
    Move(0, State::Attack);
    if (!attackAnimalsTarget || SquaredDistanceTo(*attackAnimalsTarget) > attackDistance * 100) {
        OnNormal();
    }
}

void VelDogControll::CheckDistance() {
    // References to animals that are gone read as null and must be dropped before the loop
    // dereferences them.
    std::erase(targetsAttack, nullptr);
    for (const Ref<SceneObject>& animal : targetsAttack) {
        if (SquaredDistanceTo(*animal) >= attackDistance * 100) continue;
        // The test keeps the event from being raised again at each check. If several animals are
        // in range, the last in the list becomes the quarry, not the nearest.
        if (state != State::Attack) OnAttack();
        attackAnimalsTarget = animal;
    }
    if (state == State::Search) animalsTarget = GetTarget();
}

void VelDogControll::Move(float speed, State look) {
    // The step is for each call, not each second: from 0 to a speed of 6 takes twelve frames.
    agent->speed = MoveTowards(agent->speed, speed, 0.5f);
    anim->SetBool("Normal", look == State::Normal);
    anim->SetBool("Search", look == State::Search);
    anim->SetBool("Attack", look == State::Attack);
}

float VelDogControll::SquaredDistanceTo(const SceneObject& object) const {
    const Vec3 way = object.transform.Position() - agent->Object().transform.Position();
    return glm::dot(way, way);
}

void VelDogInterfaceControll::OnStarted() {
    if (!DC) DC = FindComponent<VelDogControll>();
    button->clicked.Add(*this, &VelDogInterfaceControll::Click);
    VelDogControll::dogevent->Add(*this, &VelDogInterfaceControll::SwichButton);
    // No event may have come yet, so the first picture is set by hand.
    SwichButton();
}

void VelDogInterfaceControll::SwichButton() {
    if (DC->state == VelDogControll::State::Normal) dogImage->sprite = InactiveButton;
    if (DC->state == VelDogControll::State::Search) dogImage->sprite = ActiveButton;
}

void DogSound::OnStarted() {
    VelDogControll::dogevent->Add(*this, [this] {
        auto& source = Object().Get<AudioSource>();
        // A change that comes during a bark adds no second one.
        if (!source.IsPlaying()) PlayOneOf(source, clip);
    });
}

}  // namespace hunt
