/// The baked bodies under "animals/", and the state machines that move them.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/leg_grounding.h"
#include "engine/render/model.h"
#include "engine/scene/data_node.h"

namespace content {

/// One kind of body, such as "deer", "dog" or "hunter", in one of its coats.
class Creature {
public:
    Creature(std::string_view kind, std::string_view coat);

    /// A child of `parent` that holds the bones and the mesh, at rest.
    engine::SceneObject& AddBody(engine::SceneObject& parent, std::string name) const;
    /// It begins in the state `Moving`.
    engine::Animator& Animate(engine::SceneObject& body) const;
    /// On a child of the body's parent, which is what an agent carries along.
    engine::LegGrounding& Ground(engine::SceneObject& body) const;

    /// Idles, walks, trots or runs, by the parameter "Speed" in metres a second.
    engine::AnimationGraph::State Moving(std::string name, const std::string& trot = "trot") const;
    /// Of the flesh round "Hips", "Chest", "Neck", "Head" or a "Limb".
    float Radius(std::string_view part) const { return build["radii"].Get<float>(part); }

private:
    std::shared_ptr<const engine::Model> model;
    engine::DataNode build;
};

inline constexpr const char* limbNames[] = {"ForeLeft", "ForeRight", "HindLeft", "HindRight"};

/// The node that carries the mesh and its materials.
engine::Model::Node MeshNodeOf(std::string_view kind, std::string_view coat);

/// For show: the "hunter" or the "dog" idles, and the "drone" turns its rotors. The dog and the
/// drone also come in the coats "skin1" to "skin3".
engine::SceneObject& AddFigure(engine::SceneObject& parent, std::string_view kind,
                               std::string_view coat = "plain");

}  // namespace content
