/*
 * Builds small binary glTF files in memory, writes them to the test's folder and loads them
 * through Resources. One JSON document and one array of floats describe a sound model. The first
 * test checks how it is converted, and the next damages one value at a time, or cuts the file
 * short, and expects an error that names the file. The last test does the same for a picture
 * written as PNG.
 */
#include "engine/render/model.h"

#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// One triangle that faces +z, at two detail levels, below a node that a clip moves.
constexpr const char* document = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [2]}],
    "nodes": [{"name": "lod1", "mesh": 0}, {"name": "lod0", "mesh": 0},
              {"name": "root", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068],
               "children": [0, 1]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 1, 0, 0.5]},
                   "alphaMode": "BLEND"}],
    "animations": [{"name": "walk", "extras": {"loop": true},
                    "samplers": [{"input": 1, "output": 0}],
                    "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR",
                   "count": 3}],
    "bufferViews": [{"buffer": 0, "byteLength": 48}],
    "buffers": [{"byteLength": 48}]})";
// The first nine floats are the corners (0, 0, 0), (1, 0, 0) and (0, 1, 0), which the clip also
// uses as its positions. From byte 36 on follow the key times 0, 1 and 4.
constexpr float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 4};

std::string Glb(const json& description) {
    // Lengths are stored with the lowest byte first: 48 becomes the bytes 48, 0, 0, 0.
    const auto word = [](std::size_t value) {
        return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    std::string text = description.dump();
    // Chunks must fill whole words of 4 bytes, and JSON is padded with spaces: 61 characters
    // become 64.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // The zero that ends the chunk's type is added as a character of its own, since a string
    // literal would stop at it.
    const std::string chunks = word(text.size()) + "JSON" + text + word(sizeof numbers) + "BIN" +
                               '\0' +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    // The total length counts the 12 bytes of this header too.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class ModelTest : public support::EngineTest {
protected:
    void OnRunStarted() override { Resources::AddRoot(folder.Path()); }
};

TEST_F(ModelTest, AModelArrivesMirroredWithItsLevelsOnOneNode) {
    folder.Write("thing.glb", Glb(json::parse(document)));
    const auto model = Resources::Load<Model>("thing");

    // Both levels gather on the node of the finest one, although lod1 comes first in the file;
    // lod1 itself is left empty.
    const int finest = model->FindNode("lod0");
    const Model::Node& node = model->nodes.at(finest);
    ASSERT_EQ(node.levels.size(), 2u);
    EXPECT_TRUE(model->nodes.at(model->FindNode("lod1")).levels.empty());
    ASSERT_EQ(node.materials.size(), 1u);
    // The file holds linear colour: 0.214 is 0.5 in sRGB.
    EXPECT_NEAR(node.materials[0].color.r, 0.5f, 0.01f);
    EXPECT_EQ(node.materials[0].blending, Blending::Alpha);

    // In the file the triangle ends up facing +x, with a corner at (1, 2, 2).
    const Mesh mesh = model->Merged();
    // Goes through the indices, as these carry the order of the corners, which the mirroring
    // changes.
    const auto corner = [&](int i) { return mesh.positions[mesh.indices[i]]; };
    EXPECT_LT(glm::distance(mesh.positions[1], Vec3(-1, 2, 2)), 1e-5f);
    // Mirroring x alone would turn this product to +1. It is -1 only if the corners' order is
    // reversed as well, so that the triangle still shows its front.
    EXPECT_NEAR(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).x, -1, 1e-5f);

    const Model::Clip& clip = model->clips.at(0);
    EXPECT_EQ(clip.length, 4);
    EXPECT_EQ(json::parse(clip.extras), json({{"loop", true}}));
    EXPECT_EQ(clip.channels.at(0).node, model->FindNode("root"));
    // The second key is the corner (1, 0, 0), so the clip's movement has to be mirrored like the
    // mesh.
    EXPECT_EQ(clip.channels.at(0).values.at(1).x, -1);
}

TEST_F(ModelTest, ADamagedModelNamesItsFileAndItsFault) {
    struct Case {
        const char* place;
        json value;
        const char* fault;
    };
    // Each case changes one value. For example, 400 corners of 12 bytes need 4800 of the 48 there
    // are, and times read from byte 8 on are 0, 1, 0.
    const Case cases[] = {
        {"/accessors/0/count", 400, "runs past its buffer view"},
        {"/accessors/0/count", 2, "half a triangle"},
        {"/accessors/0/bufferView", 7, "no buffer view 7"},
        {"/bufferViews/0/byteOffset", 40, "runs past its buffer"},
        {"/nodes/0/children", {2}, "do not form a tree"},
        {"/nodes/1/mesh", 3, "no mesh 3"},
        {"/nodes/1/skin", 0, "no skin 0"},
        {"/meshes/0/primitives/0/indices", 1, "missing vertex"},
        {"/meshes/0/primitives/0/indices", 9, "accessor"},
        {"/meshes/0/primitives/0/material", 5, "no material 5"},
        {"/accessors/1/byteOffset", 8, "out of order"},
        {"/accessors/1/count", 2, "lack values"},
    };
    for (const Case& c : cases) {
        json damaged = json::parse(document);
        // The document is parsed anew for each case, so faults do not add up. Where the place does
        // not exist yet, such as a skin, the assignment creates it.
        damaged[json::json_pointer(c.place)] = c.value;
        folder.Write("thing.glb", Glb(damaged));
        EXPECT_THAT([] { Resources::Load<Model>("thing"); },
                    ThrowsMessage<ResourceError>(AllOf(HasSubstr("thing.glb"), HasSubstr(c.fault))))
            << c.place;
    }

    const std::string whole = Glb(json::parse(document));
    // Steps of 7 bytes put the cuts in the header, the JSON and the numbers, on and off word
    // borders. Length 0 is an empty file.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        folder.Write("thing.glb", whole.substr(0, length));
        EXPECT_THROW(Resources::Load<Model>("thing"), ResourceError) << length;
    }
}

TEST_F(ModelTest, APictureSurvivesTheDiskAndADamagedOneIsNamed) {
    // Two rows and a low alpha of 4, so that swapped rows or colours multiplied by alpha would be
    // noticed.
    const Texture picture{1, 2, {1, 2, 3, 4, 250, 251, 252, 253}};
    picture.Write(folder.Path() / "whole.png");
    EXPECT_EQ(Resources::Load<Texture>("whole")->pixels, picture.pixels);

    std::filesystem::copy(folder.Path() / "whole.png", folder.Path() / "cut.png");
    // 40 bytes keep the PNG signature and header chunk, 33 bytes in all, so the damage shows only
    // in what follows.
    std::filesystem::resize_file(folder.Path() / "cut.png", 40);
    EXPECT_THAT([] { Resources::Load<Texture>("cut"); },
                ThrowsMessage<ResourceError>(HasSubstr("cut.png")));
    EXPECT_THROW(picture.Write(folder.Path() / "absent/picture.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
