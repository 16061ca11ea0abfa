/// The six species. Prey wander away from the hunter and flee; predators wander, attack and bite.
/// Each species states only how it differs.
#pragma once

#include "hunt/animals/vel_animals_logic.h"

namespace engine {
class MeshRenderer;
}

namespace hunt {

/// Walks between way-points and, at its death, hands its pose over to a ragdoll.
class WildAnimal : public VelAnimalsLogic {
public:
    engine::Ref<engine::SceneObject> player;  ///< Unless it is set, the object tagged "Player".
    /// Two trees of the same shape. The second is inactive until the animal dies.
    engine::Ref<engine::SceneObject> body;
    engine::Ref<engine::SceneObject> deadbody;

    void OnNormal() { state = State::Normal; }

protected:
    /// `dangerDelay`: seconds of game time for which a hit stuns it.
    explicit WildAnimal(float dangerDelay) : dangerDelay(dangerDelay) {}

    void OnStarted() override;
    /// Makes for the target, and calms down within the root of `arrival` metres of it.
    void Travel(float speed, float arrival);
    /// Calms down, with no target, once within the root of `arrival` metres of it.
    void Arrive(float arrival);
    void EaseSpeedTo(float speed);
    float SquaredDistanceTo(const engine::SceneObject& object) const;
    bool IsHunterThere() const { return player && player->IsActiveInHierarchy(); }

private:
    virtual engine::SceneObject* ChooseWayPoint() const = 0;
    virtual void Escape() = 0;
    virtual void Attack() {}

    void OnFrame() override;
    void OnDamage() override;
    void OnDeath() override;
    void Master();
    void Walk();

    float dangerDelay;
    bool isDead = false;
};

class Prey : public WildAnimal {
public:
    void OnEscape() override;
    /// Has it choose a fresh way-point.
    void NewPosition() { target = nullptr; }

protected:
    using WildAnimal::WildAnimal;
    void OnStarted() override;

private:
    engine::SceneObject* ChooseWayPoint() const override;
    void Escape() override;
    void Flair() override;
    void Danger() override;
};

class VelDeer : public Prey {
public:
    engine::Ref<engine::MeshRenderer> deerMesh;
    engine::Ref<engine::MeshRenderer> deadbodyMesh;

    VelDeer() : Prey(0.5f) {}

private:
    void OnStarted() override;
    /// Gives the dead body the coat that the living one has drawn.
    void DeadSkin();
};

class VelFox : public Prey {
public:
    VelFox() : Prey(2) {}
};

class VelBoar : public Prey {
public:
    VelBoar() : Prey(2) {}
};

class Predator : public WildAnimal {
public:
    float seeDistance = 0;     ///< It sees ten times the root of this, in metres.
    float attackDistance = 0;  ///< It bites within the root of this, in metres.
    float attackDamage = 0;    ///< Until the balance has filled the record.

    void OnAttack() { state = State::Attack; }

protected:
    /// `biteWait`: seconds of game time from one bite to the next.
    Predator(float dangerDelay, float biteWait) : WildAnimal(dangerDelay), biteWait(biteWait) {}

    void Flair() override;
    void Danger() override;

private:
    engine::SceneObject* ChooseWayPoint() const override;
    void OnInfoInit() override;
    void Escape() override;
    void Attack() override;
    engine::Routine AttackStepjob();

    float biteWait;
    bool attackFlag = false;  ///< A bite is under way.
};

/// Only looks about while it is calm. Once it attacks, nothing sends it away.
class VelWolf : public Predator {
public:
    VelWolf() : Predator(1, 0.5f) {}

private:
    void Flair() override;
    void Danger() override;
};

class VelBear : public Predator {
public:
    VelBear() : Predator(2, 0.75f) {}

    /// A bear does not break off.
    void OnEscape() override { OnAttack(); }
};

/// Tosses a coin between attack and flight.
class VelLynx : public Predator {
public:
    VelLynx() : Predator(2, 0.5f) {}

    void OnEscape() override { state = State::Escape; }

private:
    void Danger() override;
};

}  // namespace hunt
