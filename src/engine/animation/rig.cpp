/*
 * Turns clips into poses and poses into the local transforms of scene objects. Bind must have seen
 * a clip before Mix samples it, since it gives each moved node an index that `bones`, `rest` and
 * every pose share. Show then writes a finished pose to the objects.
 */
#include "engine/animation/rig.h"

namespace engine {
namespace {

using Property = Model::Channel::Property;

constexpr int noBone = -1;

Quat AsRotation(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

void Apply(const Model::Channel& channel, float seconds, Rig::BonePose& bone) {
    // The first key later than `seconds`. With keys at 0, 1 and 2, time 1.25 gives after 2, last
    // 1, next 2 and t 0.25. Before the first key and past the final one, both ends are the same
    // key.
    const std::size_t after =
        std::ranges::upper_bound(channel.times, seconds) - channel.times.begin();
    const std::size_t last = after == 0 ? 0 : after - 1;
    const std::size_t next = channel.stepped || after == channel.times.size() ? last : after;
    const float t = InverseLerp(channel.times[last], channel.times[next], seconds);
    const Vec4 from = channel.values[last];
    const Vec4 to = channel.values[next];
    switch (channel.property) {
        case Property::Position: bone.position = Lerp(from, to, t); break;
        case Property::Rotation: bone.rotation = Lerp(AsRotation(from), AsRotation(to), t); break;
        case Property::Scale: bone.scale = Lerp(from, to, t); break;
    }
}

}  // namespace

void Rig::Bind(const Model& model, const Model::Clip& clip, SceneObject& root) {
    // Keeps the entries of clips bound earlier, so several clips of one model share their bones.
    boneOfNode.resize(model.nodes.size(), noBone);
    for (const Model::Channel& channel : clip.channels) {
        if (boneOfNode[channel.node] == noBone) {
            const Model::Node& node = model.nodes[channel.node];
            // A child with the same name takes precedence over the root itself.
            const bool isRoot = node.name == root.name && !root.FindChild(node.name);
            bones.push_back({isRoot ? root : root.GetChild(node.name)});
            rest.push_back({node.position, node.rotation, node.scale});
            boneOfNode[channel.node] = int(bones.size()) - 1;
        }
        Bone& bone = bones[boneOfNode[channel.node]];
        bone.shifts |= channel.property == Property::Position;
        bone.turns |= channel.property == Property::Rotation;
        bone.stretches |= channel.property == Property::Scale;
    }
}

void Rig::Mix(Pose& pose, const Model::Clip* clip, float seconds, float weight) {
    if (weight >= 1) {
        Sample(pose, clip, seconds);
    } else if (weight > 0) {
        // `sampled` is scratch space. It and `pose` must have the same bones, which holds when
        // both were sampled after the last Bind.
        Sample(sampled, clip, seconds);
        Mix(pose, sampled, weight);
    }
}

void Rig::Mix(Pose& pose, const Pose& other, float weight) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i] = {Lerp(pose[i].position, other[i].position, weight),
                   Lerp(pose[i].rotation, other[i].rotation, weight),
                   Lerp(pose[i].scale, other[i].scale, weight)};
    }
}

void Rig::Show(const Pose& pose) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        SceneObject* object = bones[i].object.Get();
        // The index still moves on, so the remaining bones keep their own entries of the pose.
        if (!object) continue;
        if (bones[i].shifts) object->transform.SetLocalPosition(pose[i].position);
        if (bones[i].turns) object->transform.SetLocalRotation(pose[i].rotation);
        if (bones[i].stretches) object->transform.SetLocalScale(pose[i].scale);
    }
}

void Rig::Sample(Pose& pose, const Model::Clip* clip, float seconds) const {
    // Starting from rest keeps anything of an earlier clip from lingering in the bones that this
    // one leaves out.
    pose = rest;
    if (!clip) return;
    for (const Model::Channel& channel : clip->channels) {
        Apply(channel, seconds, pose[boneOfNode[channel.node]]);
    }
}

}  // namespace engine
