#include "engine/physics/walker.h"

#include "engine/render/height_field.h"

namespace engine {
namespace {

/// The gap kept from every surface: a sweep that starts in contact gives no clean answer.
constexpr float skin = 0.01f;
/// Sweeps are this inexact, and acting on less would make a standing capsule tremble.
constexpr float noise = 0.002f;
constexpr float negligible = 1e-5f;
constexpr int mostDeflections = 4;
/// A surface whose normal points up less than this is a wall even to something sliding down it.
constexpr float leastGroundNormalY = 0.05f;

}  // namespace

Walker::Walker(const CharacterController& character)
    : capsule(character.radius, std::max(character.height - 2 * character.radius, 0.0f)),
      halfHeight(std::max(character.height / 2, character.radius)),
      stepHeight(character.stepHeight),
      leastNormalY(std::max(std::cos(glm::radians(character.slopeLimit)), leastGroundNormalY)) {}

Walker::Outcome Walker::Walk(Vec3 from, Vec3 motion, bool wasGrounded) {
    const Vec3 freed = Freed(from);
    const Vec3 risen = Rise(freed, std::max(motion.y, 0.0f));
    const Vec3 sideways = Flat(motion);
    const bool isOnFoot = wasGrounded && motion.y <= 0;

    auto [position, metWall] = GoSideways(risen, sideways);
    if (metWall && isOnFoot) {
        const auto stepped = StepUp(risen, sideways);
        if (stepped && glm::dot(*stepped - position, Normalized(sideways)) > negligible) {
            position = *stepped;
        }
    }

    Outcome outcome{position};
    if (motion.y <= 0) {
        // On foot it clings to ground that drops away, instead of hopping down every hill.
        const float cling = isOnFoot ? stepHeight + glm::length(sideways) : 0;
        outcome = Fall(position, -motion.y, cling);
    }
    outcome.pushedOut = freed - from;
    return outcome;
}

std::vector<Contact> Walker::TriggersAt(Vec3 position) {
    return scene.Overlaps(capsule, position, Collider::Role::Trigger);
}

/// Out of whatever it was put into, or has been moved into it.
Vec3 Walker::Freed(Vec3 position) {
    if (const HeightField* land = scene.LandAt(position)) {
        const float standing = land->HeightAt(position) + halfHeight;
        if (position.y < standing - noise) position.y = standing + skin;
    }
    for (int i = 0; i < mostDeflections; ++i) {
        const auto overlaps = scene.Overlaps(capsule, position, Collider::Role::Solid);
        const auto deepest = std::ranges::min_element(overlaps, {}, &Contact::distance);
        if (deepest == overlaps.end() || deepest->distance > -noise) break;
        const float depth = skin - deepest->distance;
        position += IsGentle(deepest->normal) ? axis::up * (depth / deepest->normal.y)
                                              : deepest->normal * depth;
    }
    return position;
}

/// What stops the capsule within `distance`. The contact's own distance is how far the capsule can
/// go and still keep its skin, and is negative if it is closer already.
std::optional<Contact> Walker::Probe(Vec3 from, Vec3 direction, float distance) {
    constexpr float longestBackOff = 8 * skin;
    auto contact = scene.Sweep(capsule, {from, direction}, distance + longestBackOff);
    if (!contact) return std::nullopt;
    contact->distance -= std::min(skin / -glm::dot(contact->normal, direction), longestBackOff);
    if (contact->distance > distance) return std::nullopt;
    if (std::abs(contact->distance) < noise) contact->distance = 0;
    return contact;
}

Vec3 Walker::Rise(Vec3 from, float distance) {
    if (distance <= 0) return from;
    const auto ceiling = Probe(from, axis::up, distance);
    return from + axis::up * (ceiling ? std::max(ceiling->distance, 0.0f) : distance);
}

Walker::Slide Walker::GoSideways(Vec3 from, Vec3 motion) {
    Slide slide{from};
    Vec3 left = motion;
    Vec3 lastWall;
    for (int i = 0; i < mostDeflections && glm::length(left) > negligible; ++i) {
        const float length = glm::length(left);
        const Vec3 direction = left / length;
        const auto contact = Probe(slide.position, direction, length);
        const float travel = contact ? std::max(contact->distance, 0.0f) : length;
        slide.position += direction * travel;
        if (!contact) break;

        left = Flat(direction) * (length - travel);
        if (IsGentle(contact->normal)) {
            // Up the slope, on the same bearing and at the same pace over the map.
            left.y = -glm::dot(left, contact->normal) / contact->normal.y;
            continue;
        }
        // What is too steep counts as upright, so that sliding along it gains no height.
        const Vec3 wall = Normalized(Flat(contact->normal));
        slide.metWall = true;
        left -= wall * std::min(glm::dot(left, wall), 0.0f);
        const bool isCornered = glm::dot(left, lastWall) < -noise * glm::length(left);
        if (isCornered || glm::dot(left, motion) <= 0) break;
        lastWall = wall;
    }
    return slide;
}

/// The same motion with lifted feet, if that ends on something low enough to step on.
std::optional<Vec3> Walker::StepUp(Vec3 from, Vec3 motion) {
    const Vec3 over = GoSideways(Rise(from, stepHeight), motion).position;
    const auto tread = Probe(over, -axis::up, over.y - from.y + skin);
    if (!tread || !IsGentle(FootingNormal(*tread))) return std::nullopt;
    if (tread->point.y - (from.y - halfHeight - skin) > stepHeight + noise) return std::nullopt;
    return over - axis::up * tread->distance;
}

Walker::Outcome Walker::Fall(Vec3 from, float distance, float cling) {
    Outcome outcome{from};
    Vec3 direction = -axis::up;
    for (int i = 0; i < mostDeflections; ++i) {
        const auto contact = Probe(outcome.position, direction, distance + (i == 0 ? cling : 0));
        if (!contact) {
            outcome.position += direction * distance;
            break;
        }
        const Vec3 footing = FootingNormal(*contact);
        if (footing.y > std::max(outcome.groundNormal.y, leastGroundNormalY)) {
            outcome.groundNormal = footing;
            outcome.ground = contact->collider;
        }
        // Only gentle ground may lift the capsule to restore its skin; a wall would be climbed so.
        const float travel =
            IsGentle(contact->normal) ? contact->distance : std::max(contact->distance, 0.0f);
        outcome.position += direction * travel;
        if (IsGentle(footing) || travel >= distance) break;

        const Vec3 left = ProjectOnPlane(direction * (distance - travel), contact->normal);
        if (left.y > -negligible) break;
        distance = glm::length(left);
        direction = left / distance;
    }
    return outcome;
}

/// A capsule meets the edge of a step at a slant, but what it stands on there is the top.
Vec3 Walker::FootingNormal(const Contact& contact) {
    if (IsGentle(contact.normal)) return contact.normal;
    constexpr float inset = 0.03f;
    const Vec3 above = contact.point + (axis::up - Normalized(Flat(contact.normal))) * inset;
    const auto tops = scene.Cast({above, -axis::up}, 2 * inset, {.solids = true});
    return !tops.empty() && IsGentle(tops[0].normal) ? tops[0].normal : contact.normal;
}

}  // namespace engine
