/*
 * Simulates particles and turns them into a mesh of small fans. Each frame, Advance moves and ages
 * the living particles, drops the expired ones and has Emit add new ones. Tessellate changes none
 * of them and rebuilds the mesh from those alive. The random numbers come from one stream that all
 * systems share.
 */
#include "engine/render/particles.h"

namespace engine {
namespace {

constexpr int corners = 5;
constexpr float warmUpStep = 0.05f;  ///< Seconds.

/// Apart from the game's, so that adding a spark never changes what an animal does.
PerRun<RandomStream> chance;

float Draw(ParticleStyle::Range range) {
    return chance->Range(range.min, range.max);
}

// Drawing the cosine evenly spreads the directions evenly over the cap around +z, where drawing
// the angle would crowd them at its middle. At 60 degrees `forward` runs from 0.5 to 1, and the
// square root makes the length 1.
Vec3 DirectionWithin(float degrees) {
    const float forward = chance->Range(std::cos(glm::radians(degrees)), 1.0f);
    const float around = chance->Range(0.0f, 2 * pi);
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - forward * forward), forward};
}

}  // namespace

ParticleStyle ParticleStyle::Flames() {
    return {.rate = 42,
            .lifetime = {0.55f, 0.95f},
            .speed = {0.2f, 0.6f},
            .size = {0.28f, 0.46f},
            .radius = 0.22f,
            .acceleration = {0, 1.7f, 0},
            .softness = 0.35f,
            .growth = {{0, 0.6f}, {0.2f, 1}, {1, 0.08f}},
            .color = {{0, Color::Hex(0xffe9a0, 0)},
                      {0.1f, Color::Hex(0xffd257, 0.95f)},
                      {0.45f, Color::Hex(0xff8a24, 0.9f)},
                      {1, Color::Hex(0xd8340f, 0.5f)}},
            .shading = Shading::Unlit};
}

ParticleStyle ParticleStyle::Embers() {
    return {.rate = 7,
            .lifetime = {1.2f, 2.6f},
            .speed = {0.8f, 1.8f},
            .size = {0.02f, 0.045f},
            .spread = 28,
            .radius = 0.2f,
            .acceleration = {0.25f, 0.3f, 0.1f},
            .drag = 0.5f,
            .softness = 0,
            .color = {{0, Color::Hex(0xffd98a)}, {1, Color::Hex(0xff4a12, 0)}},
            .shading = Shading::Unlit,
            .blending = Blending::Additive};
}

// Alpha is 0 at the first and last color keys, so a puff neither pops in nor vanishes at once.
ParticleStyle ParticleStyle::Smoke() {
    return {.rate = 3.5f,
            .lifetime = {4, 6},
            .speed = {0.8f, 1.1f},
            .size = {1.3f, 2},
            .spread = 9,
            .radius = 0.12f,
            .acceleration = {0.12f, 0.15f, 0.05f},
            .drag = 0.2f,
            .softness = 0.85f,
            .growth = {{0, 0.15f}, {1, 1}},
            .color = {{0.08f, Color::Hex(0x77726e, 0)},
                      {0.25f, Color::Hex(0x8d8a88, 0.38f)},
                      {1, Color::Hex(0xc4c4c8, 0)}}};
}

void ParticleSystem::OnStarted() {
    // A fire has been burning for a while when its scene opens.
    if (style.rate > 0 && style.burst == 0) {
        // Runs for the longest lifetime, after which as many particles expire as appear. A
        // lifetime of 1 second takes about 20 steps.
        for (int step = 0; float(step) * warmUpStep < style.lifetime.max; ++step)
            Advance(warmUpStep);
    }
    if (isEmitting) Emit(style.burst);
}

void ParticleSystem::OnFrame() {
    Advance(Time::Delta());
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = Object().transform;
    for (int i = 0; i < count; ++i) {
        const Vec3 direction = transform.TransformDirection(DirectionWithin(style.spread));
        particles.push_back(
            {.position = transform.Position() + chance->InsideUnitSphere() * style.radius,
             .velocity = direction * Draw(style.speed),
             .size = Draw(style.size),
             .turn = Draw({0, 2 * pi}),
             .spin = Draw({-2, 2}),
             .lifetime = Draw(style.lifetime)});
    }
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles) {
        particle.velocity += style.acceleration * seconds;
        // The exponential makes the slowing independent of the frame rate: a drag of 0.5 leaves
        // 61% of the speed after a second, however many steps that took.
        particle.velocity *= std::exp(-style.drag * seconds);
        particle.position += particle.velocity * seconds;
        // Age is a share of the lifetime, from 0 to 1, which is also the scale of the style's
        // curves. Half a second of a 2-second life adds 0.25.
        particle.age += seconds / particle.lifetime;
    }
    // Written as a negation so that an age that is NaN is removed too.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.age < 1); });

    if (!isEmitting) return;
    // Carries the fraction over to later frames. A rate of 42 at 60 frames a second owes 0.7, then
    // 1.4, which emits one and keeps 0.4.
    owed += style.rate * seconds;
    Emit(int(owed));
    owed -= std::floor(owed);
}

void ParticleSystem::Tessellate(Quat facing, Mesh& mesh) const {
    mesh.Clear();
    for (const Particle& particle : particles) {
        const Color color = style.color.Evaluate(particle.age);
        const float radius = particle.size * style.growth.Evaluate(particle.age) / 2;
        const auto centre = std::uint32_t(mesh.positions.size());
        mesh.positions.push_back(particle.position);
        mesh.vertices.push_back({.color = color});
        mesh.bounds.Hold(particle.position, radius);

        for (std::uint32_t i = 0; i < corners; ++i) {
            // The angle falls as `i` rises, which makes the triangles clockwise from the front.
            // `spin` is multiplied by age, so it is the turn over a whole life, not per second.
            const float angle =
                particle.turn + particle.spin * particle.age - 2 * pi * float(i) / corners;
            const Vec3 outwards = facing * Vec3(std::cos(angle), std::sin(angle), 0);
            mesh.positions.push_back(particle.position + outwards * radius);
            mesh.vertices.push_back({.color = color.WithAlpha(color.a * (1 - style.softness))});
            // The remainder closes the fan: the fifth triangle joins the last corner to the first.
            mesh.indices.insert(mesh.indices.end(),
                                {centre, centre + 1 + i, centre + 1 + (i + 1) % corners});
        }
    }
    mesh.sections.push_back({.indexCount = int(mesh.indices.size())});
}

}  // namespace engine
