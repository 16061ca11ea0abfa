/// The things that one view sees, cut into draw calls and put in the order of drawing.
#pragma once

#include <deque>
#include <future>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/worker.h"
#include "engine/render/model.h"
#include "engine/render/scatter.h"
#include "engine/render/sight.h"

namespace engine {

class MeshRenderer;
class ParticleSystem;
class Terrain;

/// What a draw belongs to, for a census of the passes.
enum class DrawKind { Object, Ground, Plants, GroundCover, Particles };

/// One draw call. It points into the scene and into its queue, so it is good for one frame.
struct Draw {
    const Mesh* mesh = nullptr;
    Mesh::Section section;
    const Material* material = nullptr;
    Mat4 pose;
    std::span<const Mat4> joints;                    ///< From the mesh to the world, if skinned.
    std::span<const Scatter::Placement> placements;  ///< If scattered.
    float sway = 0;                                  ///< Metres, for each square metre of height.
    Bounds bounds;                                   ///< In the world; empty if it is all around.
    float distance = 0;                              ///< From the eye to its nearest part.
    DrawKind kind = DrawKind::Object;
};

class DrawQueue {
public:
    /// What one view sees of the ground and the plants, being worked out. Whoever drops it
    /// waits for the work, so that nothing that it reads can go first.
    class Foresight {
    public:
        Foresight(Foresight&&) = default;
        Foresight& operator=(Foresight&&) = delete;
        ~Foresight();

    private:
        friend class DrawQueue;
        struct Work {
            Sight sight;
            LayerMask layers;
            std::vector<std::pair<const Scatter*, Scatter::Gathering*>> scatters;
            std::vector<std::pair<const Terrain*, Mesh*>> grounds;
            std::future<void> done;  ///< Last, so that it ends before what it fills.
        };
        explicit Foresight(std::unique_ptr<Work> work) : work(std::move(work)) {}

        std::unique_ptr<Work> work;  ///< Where the other thread can find it, wherever this moves.
    };

    /// Forgets the last view's draws, but keeps their memory.
    void Clear();

    /// Starts to work out what a view with this sight sees of the ground and the plants: with
    /// `std::launch::async` on the queue's own thread, so that this one can meanwhile draw
    /// something else, such as the shadow map; otherwise when `AddScene` asks for it. One at a
    /// time.
    Foresight Foresee(const Sight& sight, LayerMask layers, std::launch launch);
    /// All that the view of the foresight sees.
    void AddScene(Foresight foreseen, Quat facing);
    void AddShadowCasters(const Sight& sight, LayerMask layers);
    /// At rest, in full detail.
    void AddModel(const Model& model);

    /// Near to far, so that what is hidden is never shaded.
    std::span<const Draw> Solid();
    /// Far to near, so that they blend in order.
    std::span<const Draw> SeeThrough();

private:
    void Add(const MeshRenderer& renderer, const Sight& sight);
    void Add(const Scatter& scatter, const std::vector<Scatter::Batch>& levels);
    void AddGround(const Mesh& facets);
    void Add(const ParticleSystem& system, const Sight& sight, Quat facing);
    void AddSections(Draw draw, std::span<const Material> materials);
    Scatter::Gathering& SpareGathering();
    Mesh& SpareMesh();

    std::vector<Draw> solid;
    std::vector<Draw> seeThrough;

    // What the draws point at. A deque never moves its elements.
    std::deque<Mesh> meshes;
    std::size_t meshesInUse = 0;
    std::deque<Mesh> grounds;  ///< One for each ground that a foresight works out.
    std::deque<Material> ownMaterials;
    std::deque<std::vector<Mat4>> poses;
    std::deque<Scatter::Gathering> gatherings;  ///< For the shadow casters.
    std::size_t gatheringsInUse = 0;
    std::deque<Scatter::Gathering> foreseen;  ///< One for each plant that a foresight gathers.
    Worker worker;                            ///< Last, so that it ends before what it fills.
};

}  // namespace engine
