/*
 * Cuts the land into tiles and builds them in worker threads and in the calling one, which claim
 * tiles from one atomic counter. Each writes only the slot it claimed, so the vector needs no lock
 * but must not change size until the workers are done.
 */
#include "engine/navigation/nav_mesh_build.h"

#include <stdexcept>
#include <thread>

#include "engine/navigation/nav_tile.h"
#include "engine/render/height_field.h"

namespace engine {
namespace {

int TilesAlong(float metres) {
    return int(std::ceil(metres / navTileSize));
}

}  // namespace

NavMeshBuild::NavMeshBuild(NavPlan newPlan) : plan(std::move(newPlan)) {
    if (!plan.land) throw std::invalid_argument("A navigation mesh needs land");
    const Vec3 size = plan.land->Extent().max - plan.land->Extent().min;
    columns = TilesAlong(size.x);
    tiles.resize(std::size_t(columns) * TilesAlong(size.z));

    // One core is left to the main thread.
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 2u);
    while (workers.size() < std::min(cores - 1, tiles.size())) {
        workers.push_back(std::async(std::launch::async, [this] { WorkUntil(1); }));
    }
}

NavMeshBuild::~NavMeshBuild() {
    // Workers finish the tile they are at and then find none left.
    nextTile = int(tiles.size());
}

void NavMeshBuild::WorkUntil(float share) {
    const int count = int(tiles.size());
    while (float(nextTile) < share * float(count)) {
        const int tile = nextTile++;
        // Another thread may have taken the last tile between the test and the claim.
        if (tile >= count) return;
        tiles[tile] = BuildNavTile(plan, tile % columns, tile / columns);
    }
}

std::shared_ptr<const NavMesh> NavMeshBuild::Finish() {
    if (mesh) return mesh;
    WorkUntil(1);
    // Waits for tiles still being built, which must be done before `tiles` is moved, and rethrows
    // what a worker threw.
    for (std::future<void>& worker : workers) worker.get();
    auto graph = std::make_unique<NavGraph>(plan.land->Extent().min, navTileSize, std::move(tiles));
    mesh = std::make_shared<const NavMesh>(plan.land, std::move(graph));
    return mesh;
}

}  // namespace engine
