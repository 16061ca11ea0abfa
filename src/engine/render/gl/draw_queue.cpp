#include "engine/render/gl/draw_queue.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/terrain.h"

namespace engine {
namespace {

template <class Kind, class Visit>
void ForEachOn(LayerMask layers, Visit visit) {
    Kind::ForEach([&](const Kind& component) {
        if (layers.Contains(component.Object().layer)) visit(component);
    });
}

float DistanceTo(const Bounds& bounds, Vec3 eye) {
    return glm::distance(glm::clamp(eye, bounds.min, bounds.max), eye);
}

}  // namespace

void DrawQueue::Clear() {
    solid.clear();
    seeThrough.clear();
    meshesInUse = 0;
    ownMaterials.clear();
    poses.clear();
    batches.clear();
}

void DrawQueue::AddScene(const Sight& sight, LayerMask layers, Quat facing) {
    ForEachOn<MeshRenderer>(layers, [&](const auto& renderer) { Add(renderer, sight); });
    ForEachOn<Scatter>(layers, [&](const auto& scatter) { Add(scatter, sight); });
    ForEachOn<Terrain>(layers, [&](const auto& terrain) { Add(terrain, sight); });
    ForEachOn<ParticleSystem>(layers, [&](const auto& system) { Add(system, sight, facing); });
}

void DrawQueue::AddShadowCasters(const Sight& sight, LayerMask layers) {
    const auto addIfCaster = [&](const auto& component) {
        if (component.castsShadow) Add(component, sight);
    };
    ForEachOn<MeshRenderer>(layers, addIfCaster);
    ForEachOn<Scatter>(layers, addIfCaster);
}

void DrawQueue::AddModel(const Model& model) {
    for (int i = 0; i < int(model.nodes.size()); ++i) {
        const Model::Node& node = model.nodes[i];
        if (node.levels.empty()) continue;
        AddSections({.mesh = node.levels[0].get(), .pose = node.skin ? Mat4() : model.RestPose(i)},
                    node.materials);
    }
}

void DrawQueue::Add(const MeshRenderer& renderer, const Sight& sight) {
    const Bounds bounds = renderer.WorldBounds();
    if (bounds.IsEmpty() || !sight.Sees(bounds.Centre(), bounds.Radius())) return;

    const int level =
        sight.LevelFor(bounds.Radius() * renderer.detail, glm::distance(bounds.Centre(), sight.eye),
                       int(renderer.levels.size()));
    Draw draw{.mesh = renderer.levels[level].get(),
              .bounds = bounds,
              .distance = DistanceTo(bounds, sight.eye)};
    if (renderer.skin) {
        std::vector<Mat4>& joints = poses.emplace_back(renderer.skin->inverseBinds);
        for (std::size_t i = 0; i < std::min(joints.size(), renderer.bones.size()); ++i) {
            // A bone that has been destroyed takes its vertices with it.
            const Ref<SceneObject>& bone = renderer.bones[i];
            joints[i] = bone ? bone->transform.Matrix() * joints[i]
                             : Mat4(Vec4(), Vec4(), Vec4(), Vec4(bounds.Centre(), 1));
        }
        draw.joints = joints;
    } else {
        draw.pose = renderer.Object().transform.Matrix();
    }
    AddSections(draw, renderer.materials);
}

void DrawQueue::Add(const Scatter& scatter, const Sight& sight) {
    const Bounds& bounds = scatter.Levels()[0]->bounds;
    const float height = std::max(bounds.max.y, 0.01f);
    const std::vector<Scatter::Batch>& levels = batches.emplace_back(scatter.Gather(sight));
    for (std::size_t level = 0; level < levels.size(); ++level) {
        if (levels[level].placements.empty()) continue;
        AddSections({.mesh = scatter.Levels()[level].get(),
                     .placements = levels[level].placements,
                     .sway = scatter.sway / (height * height),
                     .distance = std::max(levels[level].nearest - bounds.Radius(), 0.0f),
                     .kind = scatter.isGroundCover ? DrawKind::GroundCover : DrawKind::Plants},
                    scatter.Materials());
    }
}

void DrawQueue::Add(const Terrain& terrain, const Sight& sight) {
    Mesh& mesh = SpareMesh();
    terrain.Tessellate(sight, mesh);
    AddSections({.mesh = &mesh, .kind = DrawKind::Ground}, {&ownMaterials.emplace_back(), 1});
}

void DrawQueue::Add(const ParticleSystem& system, const Sight& sight, Quat facing) {
    if (system.Count() == 0) return;
    Mesh& mesh = SpareMesh();
    system.Tessellate(facing, mesh);
    if (!sight.Sees(mesh.bounds.Centre(), mesh.bounds.Radius())) return;

    const Material& material = ownMaterials.emplace_back(
        Material{.shading = system.style.shading, .blending = system.style.blending});
    // Measured to the source, the layers of one fire keep their order from frame to frame.
    const float distance = glm::distance(system.Object().transform.Position(), sight.eye);
    AddSections(
        {.mesh = &mesh, .bounds = mesh.bounds, .distance = distance, .kind = DrawKind::Particles},
        {&material, 1});
}

void DrawQueue::AddSections(Draw draw, std::span<const Material> materials) {
    if (materials.empty()) return;
    for (const Mesh::Section& section : draw.mesh->sections) {
        draw.section = section;
        draw.material = &materials[std::min(section.material, int(materials.size()) - 1)];
        (draw.material->IsSeeThrough() ? seeThrough : solid).push_back(draw);
    }
}

Mesh& DrawQueue::SpareMesh() {
    if (meshesInUse == meshes.size()) meshes.emplace_back();
    return meshes[meshesInUse++];
}

std::span<const Draw> DrawQueue::Solid() {
    // The ground comes last: it lies under everything else, and so most of it is hidden.
    std::ranges::stable_sort(solid, {}, [](const Draw& draw) {
        return std::pair(draw.kind == DrawKind::Ground, draw.distance);
    });
    return solid;
}

std::span<const Draw> DrawQueue::SeeThrough() {
    // Water is too wide to have one distance, and whatever else blends is above it.
    std::ranges::stable_sort(seeThrough, {}, [](const Draw& draw) {
        return std::pair(draw.material->shading != Shading::Water, -draw.distance);
    });
    return seeThrough;
}

}  // namespace engine
