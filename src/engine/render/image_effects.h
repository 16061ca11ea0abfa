/// Components for a camera's object that work on the picture as a whole. They run once, after the
/// last camera, so the weapon is graded with the world, and an effect on both is not doubled.
#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/render/listed.h"

namespace engine {

struct PostProfile {
    float contrast = 0.22f;    ///< 0 leaves the tones alone; 1 is a full S-curve.
    float saturation = 1.08f;  ///< 1 leaves the colours alone.
    Color shadowTint = Color::Hex(0xf0f7ff);
    Color highlightTint = Color::Hex(0xfffbf2);
    float vignette = 0.25f;        ///< How much darker the corners are, 0..1.
    float bloom = 0.5f;            ///< Strength of the glow around what is bright.
    float bloomThreshold = 0.82f;  ///< The brightness, 0..1, at which things begin to glow.
};

class PostProcessing : public Listed<PostProcessing> {
public:
    std::shared_ptr<const PostProfile> profile;  ///< Without one it does, and costs, nothing.
};

struct EffectMaterial {
    std::string shader;  ///< A fragment shader in "shaders/", such as "night_vision".
    Color tint;
    float exposure = 1;  ///< Multiplies the scene's light before it is rounded to bytes.

    static EffectMaterial NightVision() { return {"night_vision", Color::Hex(0x7dff8a), 7}; }
};

/// While enabled, the picture reaches the screen through the material instead of a `PostProfile`.
class ImageEffect : public Listed<ImageEffect> {
public:
    EffectMaterial effectMaterial = EffectMaterial::NightVision();
};

}  // namespace engine
