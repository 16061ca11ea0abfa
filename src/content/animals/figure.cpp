/*
 * Loads baked models by kind and coat and turns them into bodies with an animator and grounded
 * legs. A Creature pairs the model of one coat with the measurements of its kind, and adds each
 * part to a scene on request. The body has to come first, as the animator and the grounding are
 * attached to it. The drone takes a shorter path with a single looping state and no measurements.
 */
#include "content/animals/figure.h"

#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"

namespace content {
namespace {

using namespace engine;

/// Animals are what the player looks at, so they keep their detail longer than other things.
constexpr float bodyDetail = 4;

std::shared_ptr<const Model> LoadModel(std::string_view kind, std::string_view coat) {
    return Resources::Load<Model>(fmt::format("animals/{}/{}", kind, coat));
}

SceneObject& AddDrone(SceneObject& parent, std::string_view coat) {
    SceneObject& body = parent.AddChild("drone");
    auto& animator = body.Add<Animator>();
    animator.model = LoadModel("drone", coat);
    animator.graph.states = {{.name = "Fly", .clip = "fly", .loops = true}};
    AddModel(body, *animator.model);
    return body;
}

}  // namespace

// The model depends on the coat but the measurements only on the kind, so all coats of a wolf
// share "animals/wolf/build".
Creature::Creature(std::string_view kind, std::string_view coat)
    : model(LoadModel(kind, coat)), build(DataNode::Load(fmt::format("animals/{}/build", kind))) {}

SceneObject& Creature::AddBody(SceneObject& parent, std::string name) const {
    SceneObject& body = parent.AddChild(std::move(name));
    AddModel(body, *model);
    body.FindInChildren<MeshRenderer>(Inactive::Include)->detail = bodyDetail;
    return body;
}

Animator& Creature::Animate(SceneObject& body) const {
    auto& animator = body.Add<Animator>();
    // The animator shares ownership of the model, so the Creature may be a short-lived local.
    animator.model = model;
    animator.graph.states = {Moving("Move")};
    return animator;
}

// Bones are measured where they stand now, in the body's space, so this belongs before the first
// animated frame. The body must have a parent, which AddBody sees to.
LegGrounding& Creature::Ground(SceneObject& body) const {
    auto& grounding = body.Parent()->AddChild("Grounding").Add<LegGrounding>();
    grounding.body = body;
    const auto place = [&](std::string_view bone) {
        return body.transform.InverseTransformPoint(body.GetChild(bone).transform.Position());
    };
    const bool isUpright = build.Get<bool>("upright");
    // Measured over a long way, the slope hardly tips one who stands upright.
    grounding.bodyLength = isUpright ? 60 : place("ForeLeftFoot").z - place("HindLeftFoot").z;
    // A quarter of the height of the hip: 0.8 m gives 0.2.
    grounding.longestReach = place("HindLeftUpper").y / 4;
    for (const std::string limb : limbNames) {
        // The fore limbs of an upright body are arms, which must not be drawn to the ground.
        if (isUpright && limb.starts_with("Fore")) continue;
        grounding.AddLeg(limb + "Upper", limb + "Lower", limb + "Shank");
    }
    return grounding;
}

// Each gait takes its speed from the build data under its clip's own name, so a clip passed
// instead of the trot needs an entry there too.
AnimationGraph::State Creature::Moving(std::string name, const std::string& trot) const {
    const auto gait = [&](const std::string& clip) {
        return AnimationGraph::Gait{clip, build["speeds"].Get<float>(clip)};
    };
    return {.name = std::move(name),
            .clip = "idle",
            .loops = true,
            .gaits = {gait("walk"), gait(trot), gait("run")},
            .pace = "Speed"};
}

// Returns the first node with mesh levels as a copy, since the reference to the model ends with
// this function. A model without a mesh throws here and does not yield an empty node.
Model::Node MeshNodeOf(std::string_view kind, std::string_view coat) {
    const auto model = LoadModel(kind, coat);
    for (const Model::Node& node : model->nodes) {
        if (!node.levels.empty()) return node;
    }
    throw ResourceError(fmt::format("animals/{}/{} has no mesh", kind, coat));
}

SceneObject& AddFigure(SceneObject& parent, std::string_view kind, std::string_view coat) {
    if (kind == "drone") return AddDrone(parent, coat);
    const Creature creature(kind, coat);
    SceneObject& body = creature.AddBody(parent, std::string(kind));
    creature.Animate(body);
    return body;
}

}  // namespace content
