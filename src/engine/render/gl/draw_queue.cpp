/*
 * Cuts what one view sees into draw calls, solid or see-through, and sorts each list when it is
 * asked for. Ground and plants take two steps: `Foresee` lists them and gives the heavy work to
 * the worker or puts it off, and `AddScene` later waits for the results and queues them with the
 * meshes and particles. Shadow casters and single models are added directly. The draws point into
 * the queue's deques, so they hold only until `Clear` or the next foresight reuses that storage.
 */
#include "engine/render/gl/draw_queue.h"

#include <chrono>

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

// Clamping the eye to the box gives the box's nearest point, so an eye inside is at distance 0.
// With a box from x = 2 to 5 and the eye level with it at x = 0, the result is 2.
float DistanceTo(const Bounds& bounds, Vec3 eye) {
    return glm::distance(glm::clamp(eye, bounds.min, bounds.max), eye);
}

}  // namespace

// `work` is null once the foresight has been moved from, and `done` is no longer valid once
// `AddScene` has taken the result. Waiting on deferred work would run it, hence the test.
DrawQueue::Foresight::~Foresight() {
    // Work that was left to be asked for is not needed any more.
    if (work && work->done.valid() &&
        work->done.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) {
        work->done.wait();
    }
}

// Resetting the counters leaves the spare meshes and gatherings in place for reuse. What a
// foresight fills is not touched, so one may be under way during this call.
void DrawQueue::Clear() {
    solid.clear();
    seeThrough.clear();
    meshesInUse = 0;
    ownMaterials.clear();
    poses.clear();
    gatheringsInUse = 0;
}

// The scene is walked here, on the calling thread, and each component is paired with a slot to
// fill. Slots are taken from the first one again each time, so a second foresight writes over the
// results of the one before.
DrawQueue::Foresight DrawQueue::Foresee(const Sight& sight, LayerMask layers, std::launch launch) {
    auto work =
        std::make_unique<Foresight::Work>(Foresight::Work{.sight = sight, .layers = layers});
    ForEachOn<Scatter>(layers, [&](const Scatter& scatter) {
        // With two slots left from earlier and three plants, the third finds the sizes equal at 2
        // and adds a slot. Growing a deque at its end leaves the pointers already handed out
        // valid.
        if (foreseen.size() == work->scatters.size()) foreseen.emplace_back();
        work->scatters.emplace_back(&scatter, &foreseen[work->scatters.size()]);
    });
    ForEachOn<Terrain>(layers, [&](const Terrain& terrain) {
        if (grounds.size() == work->grounds.size()) grounds.emplace_back();
        Mesh& facets = grounds[work->grounds.size()];
        // Emptied on this thread, which holds the graphics context: its copy on the chip goes here.
        facets.Clear();
        work->grounds.emplace_back(&terrain, &facets);
    });
    // Captures the work itself, not the pointer that owns it: that pointer moves into the
    // foresight, while the work stays where it is.
    const auto workOut = [&work = *work] {
        for (const auto& [scatter, gathering] : work.scatters) {
            scatter->Gather(work.sight, *gathering);
        }
        for (const auto& [terrain, facets] : work.grounds) terrain->Tessellate(work.sight, *facets);
    };
    work->done = launch == std::launch::async ? worker.Start(workOut)
                                              : std::async(std::launch::deferred, workOut);
    return Foresight(std::move(work));
}

void DrawQueue::AddScene(Foresight foreseen, Quat facing) {
    Foresight::Work& work = *foreseen.work;
    // The mesh renderers need nothing from the foresight, so they are added while the worker may
    // still be busy.
    ForEachOn<MeshRenderer>(work.layers, [&](const auto& renderer) { Add(renderer, work.sight); });
    // Runs deferred work here, or waits for the worker, and rethrows what the work threw. Before
    // this line the gatherings and facets must not be read.
    work.done.get();
    for (const auto& [scatter, gathering] : work.scatters) Add(*scatter, gathering->batches);
    for (const auto& [terrain, facets] : work.grounds) AddGround(*facets);
    ForEachOn<ParticleSystem>(work.layers,
                              [&](const auto& system) { Add(system, work.sight, facing); });
}

void DrawQueue::AddShadowCasters(const Sight& sight, LayerMask layers) {
    ForEachOn<MeshRenderer>(layers, [&](const MeshRenderer& renderer) {
        if (renderer.castsShadow) Add(renderer, sight);
    });
    ForEachOn<Scatter>(layers, [&](const Scatter& scatter) {
        if (!scatter.castsShadow) return;
        // Not one of the `foreseen` slots, because a foresight for the main view may be filling
        // those at the same time.
        Scatter::Gathering& gathering = SpareGathering();
        scatter.Gather(sight, gathering);
        Add(scatter, gathering.batches);
    });
}

// Distances stay at 0, so the stable sorts keep the order of nodes and sections among draws of the
// same class.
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
        // Each joint becomes bone to world times mesh to bone. Joints beyond the last bone keep
        // their inverse bind alone.
        for (std::size_t i = 0; i < std::min(joints.size(), renderer.bones.size()); ++i) {
            // A bone that has been destroyed takes its vertices with it.
            const Ref<SceneObject>& bone = renderer.bones[i];
            // Three zero columns send every vertex to the centre of the bounds, so triangles that
            // hang wholly on this bone shrink to a point.
            joints[i] = bone ? bone->transform.Matrix() * joints[i]
                             : Mat4(Vec4(), Vec4(), Vec4(), Vec4(bounds.Centre(), 1));
        }
        draw.joints = joints;
    } else {
        draw.pose = renderer.Object().transform.Matrix();
    }
    AddSections(draw, renderer.materials);
}

void DrawQueue::Add(const Scatter& scatter, const std::vector<Scatter::Batch>& levels) {
    const Bounds& bounds = scatter.Levels()[0]->bounds;
    const float height = std::max(bounds.max.y, 0.01f);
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

void DrawQueue::AddGround(const Mesh& facets) {
    AddSections({.mesh = &facets, .kind = DrawKind::Ground}, {&ownMaterials.emplace_back(), 1});
}

void DrawQueue::Add(const ParticleSystem& system, const Sight& sight, Quat facing) {
    if (system.Count() == 0) return;
    Mesh& mesh = SpareMesh();
    system.Tessellate(facing, mesh);
    // The bounds are known only after tessellating, so the test cannot come earlier. An unseen
    // system's mesh stays taken until `Clear`.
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
        // A section whose index is past the end takes the last material: with two materials, index
        // 5 uses the second.
        draw.material = &materials[std::min(section.material, int(materials.size()) - 1)];
        (draw.material->IsSeeThrough() ? seeThrough : solid).push_back(draw);
    }
}

// Hands out slots in turn and adds one only when all are in use. A slot may still hold what its
// last use left there.
Scatter::Gathering& DrawQueue::SpareGathering() {
    if (gatheringsInUse == gatherings.size()) gatherings.emplace_back();
    return gatherings[gatheringsInUse++];
}

Mesh& DrawQueue::SpareMesh() {
    if (meshesInUse == meshes.size()) meshes.emplace_back();
    return meshes[meshesInUse++];
}

std::span<const Draw> DrawQueue::Solid() {
    // The ground comes last: it lies under everything else, and so most of it is hidden.
    std::ranges::stable_sort(solid, {}, [](const Draw& draw) {
        // False sorts before true, so an object at distance 50 still precedes the ground at 0.
        return std::pair(draw.kind == DrawKind::Ground, draw.distance);
    });
    return solid;
}

std::span<const Draw> DrawQueue::SeeThrough() {
    // Water is too wide to have one distance, and whatever else blends is above it.
    std::ranges::stable_sort(seeThrough, {}, [](const Draw& draw) {
        // Water gives false and so comes first. Negating the distance puts 30 ahead of 5.
        return std::pair(draw.material->shading != Shading::Water, -draw.distance);
    });
    return seeThrough;
}

}  // namespace engine
