/*
 * Shifts props, loose pieces and texture offsets a little in each frame or physics step, and at
 * start merges child meshes into one.
 */
#include "hunt/world/movers.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace hunt {

using namespace engine;

void VelTweener::PlayTween(Vec3 from, Vec3 to, float newSpeed) {
    Object().transform.SetLocalPosition(from);
    PlayTween(to, newSpeed);
}

void VelTweener::PlayTween(Vec3 to, float newSpeed) {
    tweenTo = to;
    speed = newSpeed;
}

void VelTweener::OnFrame() {
    Transform& transform = Object().transform;
    if (transform.LocalPosition() == tweenTo) return;
    // The last step is cut short at the target, so the equality test above does come true: a
    // distance of 1 at speed 0.3 takes four frames.
    transform.SetLocalPosition(MoveTowards(transform.LocalPosition(), tweenTo, speed));
}

void VelFraction::OnEnabled() {
    const auto drift = [] { return Random::Range(-0.001f, 0.001f); };
    for (const Ref<SceneObject>& piece : fraction) {
        piece->transform.SetLocalPosition({});
        // One drift for each piece, in the same order, as OnFrame pairs them by index. OnDisabled
        // has to empty the list, or enabling again would make it longer than fraction.
        drifts.push_back({drift(), drift(), drift()});
    }
}

void VelFraction::OnFrame() {
    for (std::size_t i = 0; i < drifts.size(); ++i) {
        fraction[i]->transform.SetPosition(fraction[i]->transform.Position() + drifts[i]);
    }
}

void MaterialRotation::OnFrame() {
    Object().Get<MeshRenderer>().MainMaterial().textureOffset = {0, Time::Now() * scrollSpeed};
}

void WaterSimpleScript::OnPhysicsStep() {
    Object().Get<MeshRenderer>().MainMaterial().textureOffset += offestValue;
}

void ExampleClass::OnStarted() {
    Mesh whole;
    for (const MeshRenderer* piece : Object().FindAllInChildren<MeshRenderer>()) {
        if (!piece->levels.empty())
            whole.Append(*piece->levels[0], piece->Object().transform.Matrix());
        piece->Object().SetActive(false);
    }
    Object().Get<MeshRenderer>().SetMesh(std::move(whole));
    // The loop has switched off this object too if its own renderer was among the pieces.
    Object().SetActive(true);
}

}  // namespace hunt
