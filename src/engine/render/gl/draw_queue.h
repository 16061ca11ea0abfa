/// The things that one view sees, cut into draw calls and put in the order of drawing.
#pragma once

#include <deque>
#include <span>
#include <vector>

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
    /// Forgets the last view's draws, but keeps their memory.
    void Clear();

    void AddScene(const Sight& sight, LayerMask layers, Quat facing);
    void AddShadowCasters(const Sight& sight, LayerMask layers);
    /// At rest, in full detail.
    void AddModel(const Model& model);

    /// Near to far, so that what is hidden is never shaded.
    std::span<const Draw> Solid();
    /// Far to near, so that they blend in order.
    std::span<const Draw> SeeThrough();

private:
    void Add(const MeshRenderer& renderer, const Sight& sight);
    void Add(const Scatter& scatter, const Sight& sight);
    void Add(const Terrain& terrain, const Sight& sight);
    void Add(const ParticleSystem& system, const Sight& sight, Quat facing);
    void AddSections(Draw draw, std::span<const Material> materials);
    Mesh& SpareMesh();

    std::vector<Draw> solid;
    std::vector<Draw> seeThrough;

    // What the draws point at. A deque never moves its elements.
    std::deque<Mesh> meshes;
    std::size_t meshesInUse = 0;
    std::deque<Material> ownMaterials;
    std::deque<std::vector<Mat4>> poses;
    std::deque<std::vector<Scatter::Batch>> batches;
};

}  // namespace engine
