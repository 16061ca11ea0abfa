/*
 * Tests the bake library stage by stage: single shapes, the glTF writer, whole recipes and a grown
 * plant. Models are encoded in memory and read back with tinygltf, so the checks apply to what the
 * file says and not to the writer's own structures. The glTF tests expect the file's space to be
 * the game's with x negated.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "bake/kinds.h"
#include "bake/kit/gltf.h"
#include "bake/kit/shapes.h"
#include "bake/land/plants.h"
#include "support/temporary_folder.h"

namespace bake {
namespace {

const Color grey{0.5f, 0.5f, 0.5f, 1};

// A face points outwards when its normal leans away from the origin, a test that works only for
// shapes that surround the origin, as these do. Some are drawn in the order that could turn a
// surface inside out: a negative scale, a profile from top to bottom, a clockwise outline.
TEST(Shapes, AreWatertightAndFaceOutwardsWhicheverWayTheyAreDrawn) {
    Random random(1);
    const std::map<std::string, Mesh> shapes{
        {"box", Box({1, 2, 3}, grey)},
        {"mirrored box", Box({1, 2, 3}, grey).Scale({-1, 1, 1})},
        {"lathe upwards", Lathe({{1, -1}, {0, 1}}, 5, grey)},
        {"lathe downwards", Lathe({{0, 1}, {1, -1}}, 5, grey)},
        {"rod along x", Rod({-1, 0, 0}, {1, 0, 0}, 0.2f, grey)},
        {"rod down", Rod(up, -up, 0.2f, grey)},
        {"clockwise outline", Extrude({{-1, -1}, {0, 1}, {1, -1}}, 1, grey)},
        {"blob", Blob({1, 2, 3}, 20, 0.15f, grey, random)},
    };
    for (const auto& [name, mesh] : shapes) {
        SCOPED_TRACE(name);
        ASSERT_GE(mesh.Triangles().size(), 4u);
        Vec3 area;  // Over a closed surface, the faces' area vectors cancel.
        for (const Triangle& face : mesh.Triangles()) {
            EXPECT_GT(glm::dot(face.Normal(), face.Centre()), 0);
            const auto& [a, b, c] = face.corners;
            // Each cross product is twice the face's area along its normal. A missing or reversed
            // face leaves a remainder.
            area += glm::cross(b.position - a.position, c.position - a.position);
        }
        EXPECT_LT(glm::length(area), 1e-4f);
    }
}

/// A written model, as any reader of glTF sees it.
struct ReadBack : tinygltf::Model {
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed load is recorded and
    // the test runs on. Errors and warnings go to the same string.
    explicit ReadBack(const bake::Model& model) {
        const std::string bytes = EncodeGlb(model);
        std::string error;
        EXPECT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(
            this, &error, &error, reinterpret_cast<const unsigned char*>(bytes.data()),
            unsigned(bytes.size())))
            << error;
    }

    // Counts from the start of the accessor's buffer view in steps of sizeof(T). It therefore
    // suits only tightly packed data that begins its view, and T must match the stored type
    // exactly. Element 2 of a Vec3 accessor starts 24 bytes in.
    template <class T>
    T Element(int accessor, std::size_t index) const {
        const std::size_t start = bufferViews.at(accessors.at(accessor).bufferView).byteOffset;
        T value;
        std::memcpy(static_cast<void*>(&value), &buffers[0].data.at(start + index * sizeof(T)),
                    sizeof(T));
        return value;
    }
};

TEST(Gltf, MirrorsSpaceKeepsTheFrontInFrontAndMakesColoursLinear) {
    const Mesh floor = Mesh().AddTriangle({{1, 0, 0}, grey}, {{1, 0, 1}, grey}, {{2, 0, 0}, grey});
    const ReadBack file(WithDetailLevels({floor}));
    EXPECT_EQ(file.nodes.at(0).name, "lod0");

    const tinygltf::Primitive& primitive = file.meshes.at(0).primitives.at(0);
    const auto corner = [&](int i) {
        return file.Element<Vec3>(primitive.attributes.at("POSITION"),
                                  file.Element<std::uint32_t>(primitive.indices, i));
    };
    EXPECT_EQ(corner(0), Vec3(-1, 0, 0));
    // In the game's space the corners (1,0,0), (1,0,1), (2,0,0) face up. Negating x alone would
    // turn this product downwards, so the writer must reverse the winding too.
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), up);
    EXPECT_EQ(file.Element<Vec3>(primitive.attributes.at("NORMAL"), 0), up);
    // The sRGB value 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4, about 0.214, in linear light.
    EXPECT_NEAR(file.Element<Vec4>(primitive.attributes.at("COLOR_0"), 0).r, 0.214f, 1e-3f);
}

TEST(Gltf, AClipCarriesASkinnedVertexWhereItWouldGoInTheGamesSpace) {
    Model model;
    const int body = model.Add({.name = "body", .skinned = true});
    const int hip = model.Add({.name = "hip", .position = {1, 0, 0}, .bone = true});
    const int knee =
        model.Add({.name = "knee", .parent = hip, .position = {2, 0, 0}, .bone = true});
    model.nodes[body].parts = {
        {Mesh().AddTriangle({{3, 0, 1}}, {{4, 0, 0}}, {{3, 0, 0}}).Bind({knee})}};
    model.clips = {{"turn", {{.node = knee, .rotations = {{0, {}}, {1, Euler({0, 90, 0})}}}}}};

    const ReadBack file(model);
    const auto& attributes = file.meshes.at(0).primitives.at(0).attributes;
    const int joint = file.Element<glm::u16vec4>(attributes.at("JOINTS_0"), 0).x;
    // JOINTS_0 holds a position in the skin's joint list, not a node index. The same position
    // picks the inverse bind matrix below.
    ASSERT_EQ(file.skins.at(file.nodes[body].skin).joints.at(joint), knee);
    // Element 1 is the key at one second. glTF stores a quaternion as x, y, z, w, while Quat takes
    // w first.
    const Vec4 key = file.Element<Vec4>(file.animations.at(0).samplers.at(0).output, 1);
    const Vec3 inKnee = file.Element<Mat4>(file.skins[0].inverseBindMatrices, joint) *
                        Vec4(file.Element<Vec3>(attributes.at("POSITION"), 0), 1);
    // The hip does not turn, so the offsets simply add: -1 and -2 put the knee at x = -3.
    const Vec3 kneeAt(file.nodes[hip].translation[0] + file.nodes[knee].translation[0], 0, 0);

    // A right turn takes the point a metre ahead of the knee to a metre on its right: x = 4.
    const Vec3 moved = kneeAt + Quat(key.w, key.x, key.y, key.z) * inKnee;
    EXPECT_LT(glm::distance(moved, Vec3(-4, 0, 0)), 1e-5f);
}

std::string Contents(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

TEST(Baking, TheSameRecipeGivesTheSameBytes) {
    const support::TemporaryFolder folder;
    for (const char* run : {"first", "second"}) {
        Bake(Recipe::Load(SPOOR_ART "/grounds/forest.json"), Output(folder.Path() / run));
    }
    // Without this, a bake that wrote nothing would pass, as the loop would have no files to
    // compare.
    ASSERT_TRUE(exists(folder.Path() / "first/layout.json"));
    for (const auto& file : std::filesystem::directory_iterator(folder.Path() / "first")) {
        EXPECT_TRUE(Contents(file) == Contents(folder.Path() / "second" / file.path().filename()))
            << file;
    }
}

TEST(Baking, AMistakeIsReportedWithItsFileAndKey) {
    const support::TemporaryFolder folder;
    struct Case {
        const char* patch;
        const char* report;
    };
    for (const Case c : {
             Case{R"({"kind": "cake"})", "/kind must be one of: "},
             Case{R"({"relief": {"rim": null}})", "/relief/rim is missing"},
             Case{R"({"size": "big"})", "/size must be a number"},
             Case{R"({"woodland": 7})", "/woodland must lie between 0 and 1"},
             Case{R"({"camp": {"at": [1]}})", "/camp/at must be a list of 2 numbers"},
             Case{R"({"trails": [[[0, 0]]]})", "/trails/0 must have at least 2 entries"},
             Case{R"({"palette": {"slate": "#12345g"}})", "/palette/slate must be a colour"},
             Case{R"({"plants": {"oak": {"bark": "teak"}}})", "/plants/oak/bark must be a colour"},
             Case{R"({"plants": {"oak": {"swey": 1}}})", "/plants/oak/swey is not used"},
         }) {
        auto recipe = nlohmann::ordered_json::parse(Contents(SPOOR_ART "/grounds/forest.json"));
        // A merge patch changes just the keys it names, so each recipe has one mistake. A null
        // deletes its key, which is how rim comes to be missing, and a list is replaced whole.
        recipe.merge_patch(nlohmann::ordered_json::parse(c.patch));
        try {
            Bake(Recipe::Parse(recipe.dump(), "wood.json"), Output(folder.Path() / "wood"));
            ADD_FAILURE() << "accepted " << c.patch;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(
                std::string(error.what()).starts_with(std::string("wood.json: ") + c.report))
                << error.what();
        }
    }
}

TEST(Plants, ABushShowsItsBerriesAboveTheGroundAndOnlyFromNearby) {
    const Recipe bush = Recipe::Parse(R"({"shape": "bush", "height": 1, "radius": 0.9,
        "clumps": 5, "shade": "#204020", "light": "#80a060",
        "berries": {"count": 20, "size": 0.05, "colour": "#3040c0"}})",
                                      "bush.json");
    const Plant plant = GrowPlant(bush, Random(7));
    // The leaves are green, and only the berries blue.
    const auto berries = [](const Mesh& level) {
        std::vector<Vec3> corners;
        for (const Triangle& face : level.Triangles()) {
            for (const Vertex& corner : face.corners) {
                // Both leaf colours have more green than blue (hex 40 over 20, a0 over 60), the
                // berries more blue than green (c0 over 40).
                if (corner.color.b > corner.color.g) corners.push_back(corner.position);
            }
        }
        return corners;
    };
    ASSERT_EQ(plant.levels.size(), 3u);
    EXPECT_GT(berries(plant.levels[0]).size(), berries(plant.levels[1]).size());
    EXPECT_FALSE(berries(plant.levels[1]).empty());
    EXPECT_TRUE(berries(plant.levels[2]).empty());
    for (const Vec3& corner : berries(plant.levels[0])) {
        EXPECT_GT(corner.y, 0.05f);
        // The factor lets berries stand out from the radius of 0.9 as far as 1.17.
        EXPECT_LT(glm::length(Vec2(corner.x, corner.z)), 0.9f * 1.3f);
    }
}

}  // namespace
}  // namespace bake
