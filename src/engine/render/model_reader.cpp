// Reads glTF into a `Model`. The library only parses: every index and range in the file is checked
// here before it is followed. glTF's space is the engine's, mirrored in x.

#include <cstring>
#include <span>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Ends the whole read by throwing `fault`, so the code after a call can rely on the condition.
void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

// A negative index throws too. In the file's structures it stands for an absent reference, so
// callers that allow absence test for it before they come here.
template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || index >= int(list.size())) {
        throw std::runtime_error(fmt::format("there is no {} {}", what, index));
    }
    return list[index];
}

Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// Mirroring in x keeps a turn about x and reverses the turns about y and z. A quarter turn about
// y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
Vec4 MirroredRotation(Vec4 xyzw) {
    return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w};
}

// The right-hand mirror takes a point to the file's space and the left-hand one brings the result
// back; a mirror is its own inverse. This relies on a default `Mat4` being the identity.
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror;
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// Replaces as many components as the file gives, at most four. Three emissive numbers over the
// fallback (0, 0, 0, 1) leave the last at 1, and an empty list returns the fallback itself.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < std::min(4, int(numbers.size())); ++i) fallback[i] = float(numbers[i]);
    return fallback;
}

// glTF keeps color factors and vertex colors in linear light. The conversion leaves alpha as it
// is.
Color FromLinear(Vec4 linear) {
    const Vec4 color = glm::convertLinearToSRGB(linear);
    return {color.r, color.g, color.b, color.a};
}

template <class Stored>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    Stored value;
    // Copied byte by byte, because an element need not be aligned for its type within the buffer.
    std::memcpy(&value, bytes, sizeof value);
    // Normalized integers are fractions of their type's largest value: an unsigned byte of 51
    // becomes 0.2.
    return normalized ? float(value) / float(std::numeric_limits<Stored>::max()) : float(value);
}

float ReadNumber(const unsigned char* bytes, int componentType, bool normalized) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadNumber<std::uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadNumber<std::uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

// glTF gives a pose either as a matrix or as separate parts. Both ways end in a mirrored position,
// rotation and scale.
void SetPose(Model::Node& node, const tinygltf::Node& source) {
    if (source.matrix.size() == 16) {
        const Mat4 matrix = Mirrored(Mat4(glm::make_mat4(source.matrix.data())));
        glm::mat3 basis(matrix);
        for (int i = 0; i < 3; ++i) node.scale[i] = glm::length(basis[i]);
        // A negative determinant means that the matrix mirrors, which no rotation can express, so
        // the flip goes into the scale of x.
        if (glm::determinant(basis) < 0) node.scale.x = -node.scale.x;
        // The sign turns the flipped column back, which leaves a pure rotation for `quat_cast`. A
        // first column of (-2, 0, 0) with a scale of -2 becomes (1, 0, 0).
        for (int i = 0; i < 3; ++i) basis[i] = Normalized(basis[i] * glm::sign(node.scale[i]));
        node.position = matrix[3];
        node.rotation = glm::quat_cast(basis);
        return;
    }
    const Vec4 rotation = MirroredRotation(ToVector(source.rotation, {0, 0, 0, 1}));
    node.position = Mirrored(Vec3(ToVector(source.translation, {})));
    // The constructor takes w first, while the file stores it last.
    node.rotation = glm::normalize(Quat(rotation.w, rotation.x, rotation.y, rotation.z));
    node.scale = ToVector(source.scale, Vec4(1));
}

/// Keeps pictures encoded, so that `Texture` is their only decoder.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    // A picture in a buffer view can be read from there later, so bytes are copied only when they
    // come from elsewhere. `ReadTexture` makes the same distinction to find them.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

// Builds one model from one parsed file. ReadTree numbers the nodes anew, and from then on
// `sources` leads from a model's node to the file's, and `placeOf` the other way. A reader serves
// once, since Read moves the model out, and the file must outlive it.
class Reader {
public:
    explicit Reader(const tinygltf::Model& file)
        : file(file), placeOf(file.nodes.size(), Model::noNode), textures(file.images.size()) {}

    Model Read() {
        // Comes first, because skins, detail levels and clips all look up nodes in the finished
        // tree.
        ReadTree();
        for (int node = 0; node < int(model.nodes.size()); ++node) ReadMeshes(node);
        for (const auto& animation : file.animations) model.clips.push_back(ReadClip(animation));
        // A member is not moved by a plain return, so without `std::move` the whole model would be
        // copied.
        return std::move(model);
    }

private:
    std::span<const unsigned char> Bytes(int bufferView) const {
        const auto& view = At(file.bufferViews, bufferView, "buffer view");
        const auto& data = At(file.buffers, view.buffer, "buffer").data;
        // Subtracts instead of adding offset and length, whose sum could wrap around. The first
        // test keeps the subtraction from going below zero: with 100 bytes and an offset of 60, a
        // view may hold up to 40.
        Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
                "a buffer view runs past its buffer");
        return std::span(data).subspan(view.byteOffset, view.byteLength);
    }

    /// An accessor's elements, padded from (0, 0, 0, 1). A matrix gives its four columns.
    std::vector<Vec4> Elements(int index) const {
        const tinygltf::Accessor& accessor = At(file.accessors, index, "accessor");
        Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
        const auto bytes = Bytes(accessor.bufferView);
        // The buffer view can be indexed directly here, because `Bytes` has just checked its
        // number.
        const int stride = accessor.ByteStride(file.bufferViews[accessor.bufferView]);
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // At least one element is required, so `count - 1` below cannot wrap around and callers
        // may take the first or last of the result.
        Require(stride > 0 && size > 0 && accessor.count > 0, "an accessor is malformed");
        // The last element needs only its own bytes, not a full stride: three elements of 12 bytes
        // at a stride of 16 take 2 * 16 + 12 = 44. Count and offset are limited first, which keeps
        // the sum small enough to compare.
        Require(
            accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
                accessor.byteOffset + (accessor.count - 1) * stride + width * size <= bytes.size(),
            "an accessor runs past its buffer view");

        std::vector<Vec4> elements;
        for (std::size_t i = 0; i < accessor.count; ++i) {
            const unsigned char* element = &bytes[accessor.byteOffset + i * stride];
            for (int c = 0; c < width; ++c) {
                // Starts a new vector at every fourth component, so a matrix of 16 numbers starts
                // one at 0, 4, 8 and 12, while a scalar fills just the x of a single one.
                if (c % 4 == 0) elements.emplace_back(0, 0, 0, 1);
                float& number = elements.back()[c % 4];
                number =
                    ReadNumber(element + c * size, accessor.componentType, accessor.normalized);
                // Later checks count on this. A NaN among a clip's times, for example, would pass
                // as sorted, since every comparison with it is false.
                Require(std::isfinite(number), "a number is not finite");
            }
        }
        return elements;
    }

    /// One value for each of `count` vertices, or none if the primitive lacks the attribute.
    std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const char* name,
                                std::size_t count) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return {};
        std::vector<Vec4> values = Elements(found->second);
        // Callers use one index for positions and attributes alike, so a shorter list would be
        // read past its end.
        Require(values.size() == count, "a mesh's attributes differ in length");
        return values;
    }

    /// Breadth first, which puts every parent before its children.
    void ReadTree() {
        // A file without a default scene has -1 here and gets its first scene. Nodes that the
        // scene doesn't reach stay out of the model.
        for (const int root : At(file.scenes, std::max(file.defaultScene, 0), "scene").nodes) {
            AddNode(root, Model::noNode);
        }
        // `sources` is the queue as well as the result: AddNode appends to it while this loop
        // runs, so its size is read again each time. The inner loop walks the file's own list of
        // children, which doesn't move when `sources` grows.
        for (int parent = 0; parent < int(sources.size()); ++parent) {
            for (const int child : sources[parent]->children) AddNode(child, parent);
        }
    }

    void AddNode(int index, int parent) {
        const tinygltf::Node& source = At(file.nodes, index, "node");
        // A node that is reached twice has two parents or closes a circle. Without this check a
        // circle would keep ReadTree running forever.
        Require(placeOf[index] == Model::noNode, "the nodes do not form a tree");
        // Taken before the node is appended, so the count is the index it is about to get.
        placeOf[index] = int(model.nodes.size());
        sources.push_back(&source);
        SetPose(model.nodes.emplace_back(Model::Node{source.name, parent}), source);
    }

    // Turns a node number of the file into one of the model. Valid only after ReadTree has filled
    // `placeOf`.
    int NodeFor(int index) const {
        const int node = At(placeOf, index, "node");
        Require(node != Model::noNode, "a skin or a clip names a node outside the scene");
        return node;
    }

    // Finds the sibling named "lod" and the number, or null. Roots count as siblings of each
    // other, since they share `noNode` as their parent.
    const tinygltf::Node* DetailLevel(int parent, std::size_t level) const {
        const std::string name = fmt::format("lod{}", level);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (model.nodes[i].parent == parent && sources[i]->name == name) return sources[i];
        }
        return nullptr;
    }

    void ReadMeshes(int index) {
        // The reference stays valid, because `nodes` no longer grows once the tree is read.
        Model::Node& node = model.nodes[index];
        const tinygltf::Node* source = sources[index];
        // The meshes of such a node go to its sibling "lod0" instead. Without that sibling, a node
        // named "lod1" keeps its own mesh.
        const bool isCoarser = node.name != "lod0" && node.name.size() == 4 &&
                               node.name.starts_with("lod") && DetailLevel(node.parent, 0);
        if (source->mesh < 0 || isCoarser) return;

        const auto skin = source->skin < 0 ? nullptr : ReadSkin(source->skin);
        std::vector<int> materials;
        // The number of levels read so far is also the number of the next one, and the first gap
        // ends the list: "lod0", "lod1" and "lod3" give two levels. They all share the skin of
        // "lod0" and one list of materials. A level without a mesh throws.
        while (source) {
            node.levels.push_back(ReadMesh(source->mesh, skin.get(), materials));
            source = node.name == "lod0" ? DetailLevel(node.parent, node.levels.size()) : nullptr;
        }
        for (const int material : materials) node.materials.push_back(ReadMaterial(material));
        node.skin = skin;
    }

    /// Adds the file's materials that it uses to `materials`, which its sections then index.
    std::shared_ptr<Mesh> ReadMesh(int index, Skin* skin, std::vector<int>& materials) const {
        auto mesh = std::make_shared<Mesh>();
        for (const tinygltf::Primitive& primitive : At(file.meshes, index, "mesh").primitives) {
            Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
            // The place of the material in the list, or the list's end, which is where the next
            // line appends it. With {4, 7}, material 7 gets slot 1 and a new 9 gets slot 2. A
            // primitive without a material enters as -1.
            const auto slot = std::ranges::find(materials, primitive.material) - materials.begin();
            if (slot == std::ssize(materials)) materials.push_back(primitive.material);

            const std::size_t firstVertex = mesh->positions.size();
            const int firstIndex = int(mesh->indices.size());
            // Vertices go first, because the triangles and bindings work out from `positions` how
            // many this primitive added.
            ReadVertices(primitive, *mesh);
            ReadTriangles(primitive, *mesh, firstVertex);
            if (skin) ReadBindings(primitive, *mesh, *skin);
            mesh->sections.push_back(
                {firstIndex, int(mesh->indices.size()) - firstIndex, int(slot)});
        }
        Require(!mesh->indices.empty(), "a mesh has no triangles");
        return mesh;
    }

    void ReadVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
        const auto positions = Elements(primitive.attributes.at("POSITION"));
        const auto normals = Attribute(primitive, "NORMAL", positions.size());
        const auto uvs = Attribute(primitive, "TEXCOORD_0", positions.size());
        const auto colors = Attribute(primitive, "COLOR_0", positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            mesh.bounds.Hold(mesh.positions.emplace_back(Mirrored(Vec3(positions[i]))));
            // Starts with the defaults, which stand wherever the file lacks an attribute.
            Mesh::Vertex& vertex = mesh.vertices.emplace_back();
            if (!normals.empty()) vertex.normal = Mirrored(Vec3(normals[i]));
            if (!uvs.empty()) vertex.uv = uvs[i];
            if (!colors.empty()) vertex.color = FromLinear(colors[i]);
        }
    }

    void ReadTriangles(const tinygltf::Primitive& primitive, Mesh& mesh, std::size_t first) const {
        // Indices in the file count from the primitive's own first vertex. They are checked
        // against this count and then shifted by `first`: index 2 in a primitive that starts at
        // 100 becomes 102.
        const std::size_t count = mesh.positions.size() - first;
        const auto listed =
            primitive.indices < 0 ? std::vector<Vec4>() : Elements(primitive.indices);
        // Without indices, the vertices themselves are the corners, three to a triangle in their
        // order.
        const std::size_t corners = listed.empty() ? count : listed.size();
        Require(corners % 3 == 0, "a mesh ends in half a triangle");
        for (std::size_t i = 0; i < corners; i += 3) {
            for (const std::size_t corner : {i, i + 2, i + 1}) {  // Mirroring reverses the winding.
                const float vertex = listed.empty() ? float(corner) : listed[corner].x;
                Require(vertex >= 0 && vertex < float(count), "a triangle names a missing vertex");
                mesh.indices.push_back(std::uint32_t(first + std::size_t(vertex)));
            }
        }
    }

    void ReadBindings(const tinygltf::Primitive& primitive, Mesh& mesh, Skin& skin) const {
        // The bindings lag behind the positions by just the primitive that was read last: 100
        // positions and 60 bindings leave 40 to add.
        const std::size_t count = mesh.positions.size() - mesh.bindings.size();
        const auto joints = Attribute(primitive, "JOINTS_0", count);
        const auto weights = Attribute(primitive, "WEIGHTS_0", count);
        Require(!joints.empty() && !weights.empty(), "a skinned mesh has no joints or weights");
        for (std::size_t i = 0; i < count; ++i) {
            // Must be read before the binding is appended, while the number of bindings is still
            // this vertex's index.
            const Vec4 position(mesh.positions[mesh.bindings.size()], 1);
            Mesh::Binding& binding = mesh.bindings.emplace_back(Mesh::Binding{{}, weights[i]});
            for (int c = 0; c < 4; ++c) {
                // Applies to joints of weight 0 as well, since they are looked up below too. It
                // also makes the cast to a byte lossless, as a skin has at most 128 joints.
                Require(joints[i][c] >= 0 && joints[i][c] < float(skin.joints.size()),
                        "a vertex follows a missing joint");
                binding.joints[c] = std::uint8_t(joints[i][c]);
                const Vec3 offset = skin.inverseBinds[binding.joints[c]] * position;
                // The inverse bind puts the vertex in the joint's space, so the length of `offset`
                // is its distance from the joint. Joints of weight 0 don't move the vertex and
                // would only inflate the reach.
                if (weights[i][c] > 0) skin.reach = std::max(skin.reach, glm::length(offset));
            }
        }
    }

    std::shared_ptr<Skin> ReadSkin(int index) const {
        const tinygltf::Skin& source = At(file.skins, index, "skin");
        Require(source.joints.size() <= Skin::maxJoints, "a skin has too many joints");
        auto skin = std::make_shared<Skin>();
        for (const int joint : source.joints) skin->joints.push_back(NodeFor(joint));
        // These defaults remain when the file has no bind matrices, which in glTF means
        // identities.
        skin->inverseBinds.resize(source.joints.size());
        if (source.inverseBindMatrices < 0) return skin;

        const auto columns = Elements(source.inverseBindMatrices);
        Require(columns.size() >= 4 * source.joints.size(), "a skin lacks bind matrices");
        for (std::size_t i = 0; i < source.joints.size(); ++i) {
            // Each matrix takes four vectors in a row, so joint 2 uses columns 8 to 11.
            const Vec4* column = &columns[4 * i];
            skin->inverseBinds[i] = Mirrored(Mat4(column[0], column[1], column[2], column[3]));
        }
        return skin;
    }

    // An index of -1 stands for a primitive without a material and gives the defaults.
    Material ReadMaterial(int index) {
        if (index < 0) return {};
        const tinygltf::Material& source = At(file.materials, index, "material");
        const auto& surface = source.pbrMetallicRoughness;
        Material material{.name = source.name,
                          .color = FromLinear(ToVector(surface.baseColorFactor, Vec4(1))),
                          .emissive = FromLinear(ToVector(source.emissiveFactor, {0, 0, 0, 1})),
                          .texture = ReadTexture(surface.baseColorTexture.index),
                          .doubleSided = source.doubleSided};
        if (source.alphaMode == "BLEND") material.blending = Blending::Alpha;
        if (source.alphaMode == "MASK") material.blending = Blending::Cutout;
        if (source.extensions.contains("KHR_materials_unlit")) material.shading = Shading::Unlit;
        // Tested last, so that the name wins over the unlit extension.
        if (source.name == "water") material.shading = Shading::Water;
        return material;
    }

    std::shared_ptr<const Texture> ReadTexture(int index) {
        if (index < 0) return nullptr;
        const int picture = At(file.textures, index, "texture").source;
        const tinygltf::Image& image = At(file.images, picture, "image");
        // Kept by image rather than by texture, so that materials and textures that share a
        // picture decode it once and share the result.
        if (!textures[picture]) {
            textures[picture] = std::make_shared<Texture>(Texture::Decode(
                image.bufferView < 0 ? std::span(image.image) : Bytes(image.bufferView)));
        }
        return textures[picture];
    }

    Model::Clip ReadClip(const tinygltf::Animation& animation) const {
        Model::Clip clip{.name = animation.name, .extras = animation.extras_json_string};
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            if (source.target_path == "weights") continue;  // Morph targets are not drawn.
            clip.channels.push_back(
                ReadChannel(source, At(animation.samplers, source.sampler, "sampler")));
            // The times are sorted and never empty, so the last one is the channel's latest.
            clip.length = std::max(clip.length, clip.channels.back().times.back());
        }
        return clip;
    }

    Model::Channel ReadChannel(const tinygltf::AnimationChannel& source,
                               const tinygltf::AnimationSampler& sampler) const {
        using enum Model::Channel::Property;
        // The property starts as a position, so a "translation" path needs no case of its own.
        Model::Channel channel{.node = NodeFor(source.target_node),
                               .stepped = sampler.interpolation == "STEP"};
        if (source.target_path == "rotation") channel.property = Rotation;
        if (source.target_path == "scale") channel.property = Scale;
        for (const Vec4& time : Elements(sampler.input)) channel.times.push_back(time.x);
        Require(std::ranges::is_sorted(channel.times), "a clip's keys are out of order");

        // A spline's key is a value between two tangents; straight lines join the values instead.
        const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const auto values = Elements(sampler.output);
        Require(values.size() == perKey * channel.times.size(), "a clip's keys lack values");
        // Starts at the value between the tangents: a spline reads entries 1, 4, 7 and so on,
        // while other kinds start at 0 and read every one.
        for (std::size_t i = perKey / 2; i < values.size(); i += perKey) {
            Vec4& value = channel.values.emplace_back(values[i]);
            // Keys are mirrored in the same way as the resting pose. A scale is the same on both
            // sides of the mirror.
            if (channel.property == Position) value.x = -value.x;
            if (channel.property == Rotation) value = MirroredRotation(value);
        }
        return channel;
    }

    const tinygltf::Model& file;
    Model model;
    std::vector<const tinygltf::Node*> sources;  ///< For each of the model's nodes.
    // Holds `noNode` until ReadTree reaches the node.
    std::vector<int> placeOf;                    ///< For each of the file's nodes.
    // One for each of the file's images, null until a material first needs it.
    std::vector<std::shared_ptr<const Texture>> textures;
};

}  // namespace

Model Model::Read(const std::filesystem::path& file) {
    tinygltf::TinyGLTF parser;
    // Both settings must be made before loading. The second one fills the JSON text that ReadClip
    // copies into a clip's extras.
    parser.SetImageLoader(KeepEncoded, nullptr);
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    tinygltf::Model parsed;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromFile(&parsed, &error, &warning, file.string())) {
        // Keeps the first line of the parser's message, or all of it if there is no line break.
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    return Reader(parsed).Read();
}

}  // namespace engine
