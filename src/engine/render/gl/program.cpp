/*
 * Builds a GL program from two shader texts and keeps its uniform locations. The constructor
 * compiles and attaches both stages, links, then ties samplers and uniform blocks to fixed slots;
 * a failed compile or link throws ResourceError with the driver's log. Set writes to whichever
 * program is in use, so Use must come first.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/resources.h"

namespace engine {
namespace {

// In the order of the Feature enum, because Source turns an index into a feature: index 3 is
// Cutout and gives "#define CUTOUT".
constexpr std::array featureNames = {"INSTANCED", "SKINNED",  "TEXTURED", "CUTOUT", "UNLIT",
                                     "WATER",     "SHADOWED", "LAMPS",    "NIGHT",  "COUNT"};

using InfoLog = std::array<char, 2048>;

std::string Source(const std::string& path, Features features) {
    std::string source = "#version 300 es\n";
    for (std::size_t i = 0; i < featureNames.size(); ++i) {
        if (features.Has(Feature(i))) source += fmt::format("#define {}\n", featureNames[i]);
    }
    // The line count restarts after the shared text, so that the compiler's messages give line
    // numbers in the shader's own file.
    return source + Resources::Load<TextAsset>("shaders/view")->text + "#line 1\n" +
           Resources::Load<TextAsset>(path)->text;
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, Features features) {
    Attach(GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", vertex), features);
    Attach(GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", fragment), features);
    glLinkProgram(name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        InfoLog log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        throw ResourceError(
            fmt::format("The shaders {} and {} do not fit: {}", vertex, fragment, log.data()));
    }
    BindSlots();
}

void Program::Attach(GLenum stage, const std::string& path, Features features) const {
    const std::string source = Source(path, features);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(name, shader);
    glDeleteShader(shader);  // It lasts for as long as the program holds it.

    // The deleted shader can still be asked, because it is attached.
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw ResourceError(fmt::format("{} does not compile: {}", path, log.data()));
}

void Program::BindSlots() {
    Use();
    glUniform1i(Locate("picture"), slot::picture);
    glUniform1i(Locate("shadowMap"), slot::shadowMap);
    glUniform1i(Locate("noise"), slot::noise);
    glUniform1i(Locate("glow"), slot::glow);
    for (const auto& [block, place] :
         {std::pair{"View", slot::viewBlock}, {"Bones", slot::bonesBlock}}) {
        // A program may lack either block, and binding an invalid index would raise a GL error.
        const GLuint index = glGetUniformBlockIndex(name, block);
        if (index != GL_INVALID_INDEX) glUniformBlockBinding(name, index, place);
    }
}

GLint Program::Locate(const char* uniform) {
    const auto [entry, isNew] = locations.try_emplace(uniform);
    // A missing uniform is kept as -1, which glUniform calls ignore, so the driver is asked once
    // for each name.
    if (isNew) entry->second = glGetUniformLocation(name, uniform);
    return entry->second;
}

void Program::Set(const char* uniform, Vec4 value) {
    glUniform4fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine
