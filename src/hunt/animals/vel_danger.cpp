#include "hunt/animals/vel_danger.h"

#include "engine/render/camera.h"
#include "hunt/animals/vel_animals_logic.h"
#include "hunt/state/n_game_menu.h"

namespace hunt {

using namespace engine;

void Vel_Danger::SetDanger(bool value, Ref<SceneObject> dan) {
    if (dan == target) return;
    Danger = value;
    target = dan;
}

void Vel_Danger::OnStarted() {
    camera = Camera::Main();
}

void Vel_Danger::OnFrame() {
    if (!NGameMenu::IsNormal()) return;
    dangerIndicator->alpha = MoveTowards(dangerIndicator->alpha, Danger ? 1 : 0, speedExtinction);
    if (!Danger) return;
    if (dangerIndicator->alpha == 1) CountDown();
    if (target && camera && camera->IsEnabled()) PointAtTarget();
}

void Vel_Danger::CountDown() {
    timeDanger -= Time::Delta();
    inidicator01->SetFill(timeDanger / fullCountdown);
    inidicator02->SetFill(timeDanger / fullCountdown);
    if (timeDanger >= 0) return;

    Danger = false;
    auto* attacker = target ? target->FindInParents<VelAnimalsLogic>() : nullptr;
    if (attacker && attacker->IsAlive()) attacker->OnEscape();
    target = nullptr;
    timeDanger = fullCountdown;
}

void Vel_Danger::PointAtTarget() {
    // Read as a map laid flat before the hunter: ahead is up, behind is down. Where the attacker
    // stands on the screen would say "down" for a wolf at his feet, which he reads as "behind".
    const Transform& eyes = camera->Object().transform;
    const Vec3 toward = target->transform.Position() - eyes.Position();
    // Looking straight down, the top of the screen is where he faces.
    Vec3 ahead = eyes.Forward() + eyes.Up() * 1e-3f;
    ahead = glm::normalize(Vec3(ahead.x, 0, ahead.z));
    const Vec2 heading{glm::dot(toward, glm::cross(axis::up, ahead)), glm::dot(toward, ahead)};
    if (heading != Vec2(0)) {
        const Quat wanted = Euler(0, 0, glm::degrees(std::atan2(heading.y, heading.x) - ang));
        Transform& arrow = Object().transform;
        arrow.SetLocalRotation(Slerp(arrow.LocalRotation(), wanted, 0.1f));
    }
    Ticone->transform.SetRotation({});
}

}  // namespace hunt
