/*
 * Steers the drone through three states, one handler per frame, while the game menu is in its
 * normal state. Search picks an animal and flies to it, CheckDistance turns that into Signal, and
 * Signal falls back to Search when the animal is out of range or to Normal when it is gone. Each
 * change goes through Become.
 */
#include "hunt/companions/drone_controller.h"

#include "hunt/companions/nearest_animal.h"
#include "hunt/player/fps_controller.h"
#include "hunt/state/n_game_menu.h"

namespace hunt {

using namespace engine;

SceneObject* DroneController::GetTarget() {
    return NearestAnimal(agent->Object().transform.Position());
}

void DroneController::CheckDistance() {
    if (!animalsTarget || DistanceTo(*animalsTarget) >= showSignalDistance) return;
    signalAnimalsTarget = animalsTarget;
    if (state == State::Signal) return;
    // Become stops the blinking, so the new routine has to start after it.
    Become(State::Signal);
    blinking = Run(Blink());
}

void DroneController::OnStarted() {
    if (auto* hunter = FindComponent<FPSController>()) player = hunter->Object();
}

void DroneController::OnFrame() {
    if (!NGameMenu::IsNormal()) return;
    switch (state) {
        case State::Normal: return Follow();
        case State::Search: return Search();
        case State::Signal: return Signal();
    }
}

void DroneController::Become(State next) {
    // Stopped before the marker is hidden, so that the routine cannot show it again.
    blinking.Stop();
    hud->Hide();
    state = next;
}

void DroneController::Follow() {
    ClimbTo(normalBaseOffset);
    if (!player) return;
    agent->SetDestination(player->transform.Position());
    // Height counts: on level ground, 20 metres up with a follow distance of 25, the drone slows
    // within 15 metres of the hunter.
    EaseSpeedTo(DistanceTo(*player) > followPlayerDistance ? baseSpeed : followSpeed);
}

void DroneController::Search() {
    if (agent->speed < baseSpeed) EaseSpeedTo(baseSpeed);
    ClimbTo(searchBaseOffset);
    if (animalsTarget) {
        agent->SetDestination(animalsTarget->transform.Position());
    } else {
        // Retried each frame until an animal turns up; the flight to it begins in the next frame.
        animalsTarget = GetTarget();
    }
    CheckDistance();
}

void DroneController::Signal() {
    // Forgotten so that a return to Search picks the nearest animal afresh.
    animalsTarget = nullptr;
    if (agent->speed > followSpeed) EaseSpeedTo(followSpeed);
    if (!signalAnimalsTarget) return OnNormal();
    agent->SetDestination(signalAnimalsTarget->transform.Position());
    if (DistanceTo(*signalAnimalsTarget) > showSignalDistance) OnSearch();
}

void DroneController::EaseSpeedTo(float speed) {
    // At a change of 0.5 a second, going from 3 to 5 takes 4 seconds.
    agent->speed = MoveTowards(agent->speed, speed, valueChangeSpeed * Time::Delta());
}

void DroneController::ClimbTo(float height) {
    currentOffset = MoveTowards(currentOffset, height, offsetChangeSpeed * Time::Delta());
    agent->baseOffset = currentOffset;
}

float DroneController::DistanceTo(const SceneObject& object) const {
    return glm::distance(object.transform.Position(), agent->Object().transform.Position());
}

Routine DroneController::Blink() {
    while (IsEnabled()) {
        co_await GameSeconds(blinkSpeed);
        hud->Show();
        co_await GameSeconds(blinkSpeed);
        hud->Hide();
    }
}

}  // namespace hunt
