#include "hunt/animals/vel_danger.h"

#include "engine/platform/screen.h"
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
    // From the middle of the screen: from its corner, all that is in view would be up and right.
    const Vec3 place = camera->WorldToScreen(target->transform.Position());
    const Vec2 heading = (Vec2(place) - Screen::Size() / 2.0f) * (place.z < 0 ? -1.0f : 1.0f);
    const Quat wanted = Euler(0, 0, glm::degrees(std::atan2(heading.y, heading.x) - ang));
    Transform& arrow = Object().transform;
    arrow.SetLocalRotation(Slerp(arrow.LocalRotation(), wanted, 0.1f));
    Ticone->transform.SetRotation({});
}

}  // namespace hunt
