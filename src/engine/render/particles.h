/// Flames, smoke, sparks and puffs: small shapes that face the camera, thrown out along the
/// object's forward axis. They live in world space and on game time.
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct ParticleStyle {
    /// Each particle draws its own value.
    struct Range {
        float min = 1;
        float max = 1;
    };

    float rate = 0;        ///< Particles a second, while emitting.
    int burst = 0;         ///< Particles at once, at the start.
    Range lifetime;        ///< Seconds.
    Range speed;           ///< Metres a second.
    Range size;            ///< Metres across.
    float spread = 15;     ///< Degrees from the forward axis; 180 is every way.
    float radius = 0;      ///< Of the ball in which they are born.
    Vec3 acceleration;     ///< In world space: gravity, lift or wind.
    float drag = 0;        ///< The share of its speed that a particle loses in a second.
    float softness = 1;    ///< 0 is a crisp facet; 1 fades to nothing at the rim.
    Curve growth{{0, 1}};  ///< Multiplies the size over a life, 0..1.
    Gradient color;        ///< Over a life.
    Shading shading = Shading::Lit;
    Blending blending = Blending::Alpha;

    // The three layers of a camp fire, for an object whose forward axis points up.
    static ParticleStyle Flames();
    static ParticleStyle Embers();
    static ParticleStyle Smoke();
};

class ParticleSystem : public Listed<ParticleSystem> {
public:
    ParticleStyle style;
    bool isEmitting = true;  ///< Switched off, the living particles play out.

    explicit ParticleSystem(ParticleStyle style = {}) : style(std::move(style)) {}

    void Emit(int count);
    int Count() const { return int(particles.size()); }

    /// Fills `mesh` with the particles as a camera turned this way sees them.
    void Tessellate(Quat facing, Mesh& mesh) const;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size = 1;
        float turn = 0;  ///< Radians.
        float spin = 0;  ///< Radians over the whole life.
        float lifetime = 1;
        float age = 0;  ///< 0..1.
    };

    void OnStarted() override;
    void OnFrame() override;
    void Advance(float seconds);

    std::vector<Particle> particles;
    float owed = 0;  ///< The fraction of a particle that the rate has not yet paid out.
};

}  // namespace engine
