/*
 * Encodes a model as binary glTF in memory. Meshes are welded into indexed vertex streams, whose
 * bytes are appended to one shared buffer, and accessors describe where each list lies. Geometry
 * and motion are mirrored in x on the way, and colours become linear. The skin is written first,
 * since vertex bindings need its list of bones. Nodes keep the order of the model, so that
 * parents, joints and animation channels can refer to them by the same numbers.
 */
#include "bake/kit/gltf.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace bake {
namespace {

// glTF's space is the game's, mirrored in x.
Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}
Vec4 Mirrored(Quat rotation) {
    // A mirror in x keeps a turn about x and reverses turns about y and z, so 30 degrees about y
    // become -30. The result is a Vec4 because glTF stores x, y, z, w in that order.
    return glm::normalize(Vec4(rotation.x, -rotation.y, -rotation.z, rotation.w));
}
Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = glm::scale(Mat4(1), {-1, 1, 1});
    // The mirror is its own inverse, so this carries a point into the game's space, applies the
    // matrix there and carries it back.
    return mirror * matrix * mirror;
}

Color Linear(Color color) {
    // Negative values are cut off before the conversion, whose power function cannot take them.
    // Alpha passes through unconverted; a colour value of 0.5 becomes about 0.214.
    return glm::clamp(glm::convertSRGBToLinear(glm::max(color, 0.0f)), 0.0f, 1.0f);
}

template <class Vector>
std::vector<double> Doubles(const Vector& vector) {
    return {glm::value_ptr(vector), glm::value_ptr(vector) + Vector::length()};
}

/// A mesh the way glTF wants it: one list for each attribute, equal vertices stored once.
struct Streams {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Binding> bindings;
    std::vector<std::uint32_t> indices;
};

Streams Weld(const Mesh& mesh) {
    Streams streams;
    std::map<std::string, std::uint32_t> known;
    for (const Triangle& triangle : mesh.Triangles()) {
        for (const int corner : {0, 2, 1}) {  // Mirroring reverses the winding.
            Vertex vertex = triangle.corners[corner];
            // Settled before the lookup, so that corners of flat triangles are shared only where
            // their normals agree, and hard edges stay hard.
            vertex.normal =
                vertex.normal == Vec3(0) ? triangle.Normal() : glm::normalize(vertex.normal);
            const std::string bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
            // The map's size is the index that the next new vertex will get. A flat quad of one
            // colour has six corners but stores four vertices, with the indices 0, 1, 2 and 0, 3,
            // 1.
            const auto [entry, isNew] = known.emplace(bytes, known.size());
            streams.indices.push_back(entry->second);
            if (!isNew) continue;
            streams.positions.push_back(Mirrored(vertex.position));
            streams.normals.push_back(Mirrored(vertex.normal));
            streams.colors.push_back(Linear(vertex.color));
            streams.bindings.push_back(vertex.binding);
        }
    }
    return streams;
}

// Animations in glTF have no events of their own, so these travel as free-form extras.
tinygltf::Value Extras(const std::vector<Key<std::string>>& events) {
    using tinygltf::Value;
    Value::Array list;
    for (const auto& [time, name] : events) {
        list.emplace_back(Value::Object{{"time", Value(double(time))}, {"name", Value(name)}});
    }
    return Value(Value::Object{{"events", Value(list)}});
}

class Writer {
public:
    explicit Writer(const Model& model) : model(model) {
        file.asset.generator = "spoor-bake";
        file.buffers.emplace_back();
        file.scenes.emplace_back();
        file.defaultScene = 0;
        // Needs the buffer, and must precede the nodes, whose vertices look up their joints in the
        // bones gathered here.
        AddSkin();
        for (const Node& node : model.nodes) AddNode(node);
        for (const Clip& clip : model.clips) AddClip(clip);
    }

    std::string Bytes() {
        std::ostringstream stream;
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true);
        return stream.str();
    }

private:
    /// Every element type here is a multiple of four bytes long, which keeps all views aligned.
    template <class T>
    int AddAccessor(const std::vector<T>& values, int type, int target = 0,
                    int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // Each call appends one view and one accessor, so the two share an index. The offset is
        // taken before the data grows. A target of 0 is left for data that is neither vertices nor
        // indices, such as animation keys.
        std::vector<unsigned char>& data = file.buffers[0].data;
        tinygltf::BufferView& view = file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = int(file.bufferViews.size()) - 1;
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return int(file.accessors.size()) - 1;
    }

    // glTF demands the bounds of positions. The list must not be empty, which AddMesh makes sure
    // of.
    int AddPositions(const std::vector<Vec3>& positions) {
        Vec3 min = positions.front();
        Vec3 max = min;
        for (const Vec3& position : positions) {
            min = glm::min(min, position);
            max = glm::max(max, position);
        }
        const int index = AddAccessor(positions, TINYGLTF_TYPE_VEC3, vertexData);
        file.accessors[index].minValues = Doubles(min);
        file.accessors[index].maxValues = Doubles(max);
        return index;
    }

    int AddMaterial(const Material& material) {
        // Equal materials are written once. This list and the file's grow together, so an index
        // into one holds for the other.
        const auto found = std::ranges::find(materials, material);
        if (found != materials.end()) return int(found - materials.begin());
        materials.push_back(material);
        tinygltf::Material& written = file.materials.emplace_back();
        written.name = material.name;
        written.pbrMetallicRoughness.baseColorFactor = Doubles(Linear(material.color));
        // Left out, this would count as 1, which is fully metallic.
        written.pbrMetallicRoughness.metallicFactor = 0;
        written.emissiveFactor = Doubles(Vec3(Linear(material.emissive)));
        written.alphaMode = material.blended ? "BLEND" : "OPAQUE";
        written.doubleSided = material.doubleSided;
        return int(materials.size()) - 1;
    }

    // Vertices name joints by their place in the skin, not by node: with bones at nodes 2, 5 and
    // 6, node 5 is joint 1.
    int JointOf(int node) const {
        const auto found = std::ranges::find(bones, node);
        if (found == bones.end()) throw std::invalid_argument("a vertex is bound to no bone");
        return int(found - bones.begin());
    }

    void AddBindings(tinygltf::Primitive& primitive, const std::vector<Binding>& bindings) {
        std::vector<glm::u16vec4> joints;
        std::vector<Vec4> weights;
        // glTF allows no joint twice, and none but the first where the weight is zero.
        for (Binding binding : bindings) {
            // A full share for the other bone becomes a plain binding to it, with weights 1 and 0;
            // a share of 0.25 between two bones gives 0.75 and 0.25.
            if (binding.otherShare >= 1) binding.bone = binding.otherBone;
            const bool blends = binding.otherShare > 0 && binding.otherBone != binding.bone;
            const float share = blends ? binding.otherShare : 0;
            joints.emplace_back(JointOf(binding.bone), blends ? JointOf(binding.otherBone) : 0, 0,
                                0);
            weights.emplace_back(1 - share, share, 0, 0);
        }
        primitive.attributes["JOINTS_0"] = AddAccessor(joints, TINYGLTF_TYPE_VEC4, vertexData,
                                                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        primitive.attributes["WEIGHTS_0"] = AddAccessor(weights, TINYGLTF_TYPE_VEC4, vertexData);
    }

    int AddMesh(const Node& node) {
        tinygltf::Mesh& mesh = file.meshes.emplace_back();
        mesh.name = node.name;
        for (const Part& part : node.parts) {
            const Streams streams = Weld(part.mesh);
            if (streams.indices.empty()) throw std::invalid_argument(node.name + " is empty");
            tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
            primitive.mode = TINYGLTF_MODE_TRIANGLES;
            primitive.material = AddMaterial(part.material);
            primitive.indices = AddAccessor(streams.indices, TINYGLTF_TYPE_SCALAR, indexData,
                                            TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
            primitive.attributes = {
                {"POSITION", AddPositions(streams.positions)},
                {"NORMAL", AddAccessor(streams.normals, TINYGLTF_TYPE_VEC3, vertexData)},
                {"COLOR_0", AddAccessor(streams.colors, TINYGLTF_TYPE_VEC4, vertexData)}};
            if (node.skinned) AddBindings(primitive, streams.bindings);
        }
        return int(file.meshes.size()) - 1;
    }

    void AddNode(const Node& node) {
        std::vector<int>& siblings =
            node.parent == noNode ? file.scenes[0].nodes : file.nodes.at(node.parent).children;
        // Done before the node itself is added, because growing file.nodes may move its elements
        // and leave this reference dangling. A parent that is not yet written makes at() throw.
        siblings.push_back(int(file.nodes.size()));

        tinygltf::Node& written = file.nodes.emplace_back();
        written.name = node.name;
        if (node.position != Vec3(0)) written.translation = Doubles(Mirrored(node.position));
        if (node.rotation != Quat()) written.rotation = Doubles(Mirrored(node.rotation));
        if (!node.parts.empty()) written.mesh = AddMesh(node);
        if (node.skinned) written.skin = 0;
    }

    void AddSkin() {
        std::vector<Mat4> inverseBinds;
        for (int node = 0; node < int(model.nodes.size()); ++node) {
            if (!model.nodes[node].bone) continue;
            bones.push_back(node);
            // Takes a vertex from the model's space into the bone's, so that a skeleton at rest
            // leaves the mesh as it was modelled.
            Mat4& inverse = inverseBinds.emplace_back(glm::inverse(Mirrored(model.RestPose(node))));
            inverse[3][3] = 1;  // Exactly, whatever the rounding.
        }
        if (bones.empty()) return;
        tinygltf::Skin& skin = file.skins.emplace_back();
        skin.joints = bones;
        skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
    }

    template <class T, class Convert>
    void AddChannel(int node, const char* path, const std::vector<Key<T>>& keys, Convert convert) {
        // A track without keys gets no channel, which also means that the times below have a front
        // and a back.
        if (keys.empty()) return;
        using Value = std::invoke_result_t<Convert, T>;
        std::vector<float> times;
        std::vector<Value> values;
        for (const Key<T>& key : keys) {
            times.push_back(key.time);
            values.push_back(convert(key.value));
        }
        tinygltf::Animation& animation = file.animations.back();
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        // Both lists grow by one per call, so the sampler added next gets this index.
        channel.sampler = int(animation.samplers.size());
        channel.target_node = node;
        channel.target_path = path;

        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
        // The first and last times serve as the bounds, so keys must come in order of time.
        file.accessors[sampler.input].minValues = {times.front()};
        file.accessors[sampler.input].maxValues = {times.back()};
        sampler.output =
            AddAccessor(values, Value::length() == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC4);
    }

    void AddClip(const Clip& clip) {
        file.animations.emplace_back().name = clip.name;
        if (!clip.events.empty()) file.animations.back().extras = Extras(clip.events);
        const auto mirrored = [](auto value) { return Mirrored(value); };
        for (const Track& track : clip.tracks) {
            AddChannel(track.node, "translation", track.positions, mirrored);
            AddChannel(track.node, "rotation", track.rotations, mirrored);
            // Factors along the axes are the same in a mirrored space.
            AddChannel(track.node, "scale", track.scales, [](Vec3 scale) { return scale; });
        }
    }

    static constexpr int vertexData = TINYGLTF_TARGET_ARRAY_BUFFER;
    static constexpr int indexData = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;

    const Model& model;
    tinygltf::Model file;
    std::vector<Material> materials;
    std::vector<int> bones;
};

}  // namespace

std::string EncodeGlb(const Model& model) {
    return Writer(model).Bytes();
}

}  // namespace bake
