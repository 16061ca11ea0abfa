/// How a surface looks. A material is a small value, and every renderer owns its copies.
#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Texture;

enum class Shading {
    Lit,
    Unlit,  ///< Its own colour whatever the light, though still behind the haze.
    Water,  ///< Ripples that mirror the sky and the sun, over the vertex colours.
};

enum class Blending {
    Opaque,
    Cutout,    ///< Left out where alpha is below a half.
    Alpha,     ///< Drawn after everything opaque, far to near; casts no shadow.
    Additive,  ///< Likewise, but only ever brightens.
};

struct Material {
    std::string name;
    Color color;  ///< Multiplies the vertex colours and the texture.
    Color emissive = colors::black;
    std::shared_ptr<const Texture> texture;
    Vec2 textureOffset;  ///< In texture widths; on water it carries the ripples along.
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    bool doubleSided = false;

    bool IsSeeThrough() const {
        return blending == Blending::Alpha || blending == Blending::Additive;
    }
};

}  // namespace engine
