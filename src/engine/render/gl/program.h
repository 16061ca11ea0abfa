/// A pair of shaders from "shaders/", compiled with just the features that a draw needs.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/gl/objects.h"

namespace engine {

/// Each is a `#define` of the same name in capitals. `Count` writes one count in place of a colour,
/// for a census.
enum class Feature {
    Instanced,
    Skinned,
    Textured,
    Cutout,
    Unlit,
    Water,
    Shadowed,
    Lamps,
    Night,
    Count
};

class Features {
public:
    Features& Set(Feature feature, bool wanted = true) {
        bits = (bits & ~Bit(feature)) | (wanted ? Bit(feature) : 0);
        return *this;
    }
    bool Has(Feature feature) const { return (bits & Bit(feature)) != 0; }
    auto operator<=>(const Features&) const = default;

private:
    static unsigned Bit(Feature feature) { return 1u << int(feature); }

    unsigned bits = 0;
};

/// Where the shaders' samplers and uniform blocks are bound.
namespace slot {
inline constexpr int picture = 0, shadowMap = 1, noise = 2, glow = 3;
inline constexpr int viewBlock = 0, bonesBlock = 1;
}  // namespace slot

class Program {
public:
    /// Throws with the compiler's own words if a shader is at fault.
    Program(std::string_view vertex, std::string_view fragment, Features features);

    void Use() const { glUseProgram(name); }

    /// For the program in use. `uniform` must be a literal; one that the shaders lack is ignored.
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, Color value) {
        Set(uniform, Vec4(value.r, value.g, value.b, value.a));
    }
    void Set(const char* uniform, const Mat4& value);

private:
    void Attach(GLenum stage, const std::string& path, Features features) const;
    void BindSlots();
    GLint Locate(const char* uniform);

    GlName name{GlName::Kind::Program};
    std::map<std::string_view, GLint> locations;
};

}  // namespace engine
