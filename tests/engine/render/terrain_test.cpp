/*
 * Tessellates bumpy height fields and checks the mesh against the field it came from. Hills
 * supplies the field, and Facets cuts it up under a view that culls none of it, with zoom raising
 * the detail kept far away. The mesh is read as a plain triangle list, three corners at a time.
 * The last test takes its heights from picture bytes instead.
 */
#include "engine/render/terrain.h"

#include <map>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

std::shared_ptr<HeightField> Hills(int columns, int rows) {
    RandomStream random;
    std::vector<float> heights;
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            heights.push_back(9 * std::sin(x * 0.1f) * std::cos(z * 0.07f) +
                              random.Range(0.0f, 0.2f));
        }
    }
    return std::make_shared<HeightField>(columns, heights, 2, Vec3(-20, 5, -30));
}

/// Sees everything, from a point near the field's least corner.
Mesh Facets(const std::shared_ptr<HeightField>& field, float zoom) {
    // Maps anything within 10,000 units of the origin into clip space. The w entry must go back to
    // 1, or the perspective divide would cancel the scaling.
    Mat4 wide(1e-4f);
    wide[3][3] = 1;
    Mesh mesh;
    Terrain(field, nullptr).Tessellate({Frustum(wide), {0, 10, 0}, 1e4f, zoom}, mesh);
    return mesh;
}

TEST(TerrainTest, FacetsCoverTheFieldOnceAndMeetWithoutCracks) {
    for (const auto& [columns, rows] : {std::pair{129, 129}, {101, 70}, {2, 2}, {3, 40}}) {
        SCOPED_TRACE(fmt::format("{} by {}", columns, rows));
        const auto field = Hills(columns, rows);
        const Mesh mesh = Facets(field, 1);

        float area = 0;
        std::map<std::array<float, 4>, int> edges;
        for (std::size_t i = 0; i < mesh.positions.size(); i += 3) {
            const Vec3* corner = &mesh.positions[i];
            // Signed area on the ground plane, so a facet wound the wrong way subtracts from the
            // total.
            area += glm::cross(corner[1] - corner[0], corner[2] - corner[0]).y / 2;
            for (int c = 0; c < 3; ++c) {
                ++edges[{corner[c].x, corner[c].z, corner[(c + 1) % 3].x, corner[(c + 1) % 3].z}];
            }
        }
        const Bounds& extent = field->Extent();
        EXPECT_FLOAT_EQ(area, extent.Size().x * extent.Size().z);
        for (const auto& [edge, count] : edges) {
            const auto [x0, z0, x1, z1] = edge;
            const bool isOnRim = (x0 == x1 && (x0 == extent.min.x || x0 == extent.max.x)) ||
                                 (z0 == z1 && (z0 == extent.min.z || z0 == extent.max.z));
            ASSERT_EQ(count, 1);
            // A neighbour runs along the shared edge the other way. Keys are exact floats, so a
            // corner resting midway on a longer edge leaves edges without their reverse.
            ASSERT_TRUE(isOnRim || edges.contains({x1, z1, x0, z0})) << x0 << " " << z0;
        }
    }
}

TEST(TerrainTest, NearFacetsAreTheOnesThatAreWalkedOnAndFarOnesReturnInAScope) {
    const auto field = Hills(129, 129);
    const Mesh mesh = Facets(field, 1);
    for (std::size_t i = 0; i < mesh.positions.size(); i += 3) {
        const Vec3 inside =
            mesh.positions[i] * 0.5f + mesh.positions[i + 1] * 0.3f + mesh.positions[i + 2] * 0.2f;
        if (glm::length(Flat(inside)) > 20) continue;
        ASSERT_NEAR(field->HeightAt(inside), inside.y, 1e-4f);
        ASSERT_NEAR(glm::dot(field->NormalAt(inside), mesh.vertices[i].normal), 1, 1e-5f);
    }
    // Full detail is 2 * 128 * 128 = 32768 facets; at zoom 1 fewer than 8192 may remain.
    EXPECT_LT(mesh.TriangleCount(), 2 * 128 * 128 / 4);
    EXPECT_EQ(Facets(field, 20).TriangleCount(), 2 * 128 * 128);
}

TEST(TerrainTest, APictureGivesSixteenBitHeightsThatHoldBeyondTheEdge) {
    // Red is the high byte and green the low one: 128, 0 is 32768 of 65535, which at a full height
    // of 65.535 gives 32.768, plus 1 from the origin.
    const Texture picture{2, 2, {0, 0, 0, 255, 0, 1, 0, 255, 128, 0, 0, 255, 255, 255, 0, 255}};
    const auto field = HeightField::FromPicture(picture, 10, 65.535f, {0, 1, 0});
    EXPECT_NEAR(field.HeightAt({10, 0, 0}), 1.001f, 1e-4f);
    EXPECT_NEAR(field.HeightAt({0, 0, 10}), 33.768f, 1e-4f);
    EXPECT_NEAR(field.HeightAt({500, -9, 500}), 66.535f, 1e-4f);
    EXPECT_THROW(HeightField::FromPicture({}, 1, 1), std::invalid_argument);
}

}  // namespace
}  // namespace engine
