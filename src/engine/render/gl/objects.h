/// OpenGL's objects as owners: buffers for a mesh, a texture, a target to draw into.
#pragma once

#include <memory>

#include <GLES3/gl3.h>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

/// The name of one OpenGL object. Meshes and textures may outlive the run that drew them, so a name
/// knows when its context has gone, and then deletes nothing.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlName(Kind kind);
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName();

    operator GLuint() const { return name; }
    bool IsAlive() const { return !context.expired(); }

private:
    Kind kind;
    GLuint name = 0;
    std::weak_ptr<const void> context;
};

class GlBuffer : public GlName {
public:
    GlBuffer() : GlName(Kind::Buffer) {}

    /// Binds it and gives it new storage, so that draws still under way keep the old.
    template <class T>
    void Fill(GLenum target, const T* values, std::size_t count, GLenum usage) const {
        glBindBuffer(target, *this);
        glBufferData(target, GLsizeiptr(count * sizeof(T)), values, usage);
    }
};

/// The locations of the vertex shaders' inputs.
enum class Attribute { Position, Normal, Uv, Color, Joints, Weights, Place, Turn, Tint };

/// Feeds an input from the bound array buffer: for each vertex, or with a divisor for each copy.
void SetAttribute(Attribute attribute, int size, std::size_t stride, std::size_t offset,
                  GLenum type = GL_FLOAT, int divisor = 0);

class GpuMesh {
public:
    /// Binds the mesh's buffers, uploading them at first use.
    static void Bind(const Mesh& mesh);

private:
    void Upload(const Mesh& mesh);

    GlName layout{GlName::Kind::VertexArray};
    GlBuffer positions, vertices, bindings, indices;
    const void* source = nullptr;  ///< Tells a copied mesh from the one that was uploaded.
};

class GpuTexture {
public:
    enum class Use {
        Scene,      ///< Repeats, has mipmaps, and obeys the texture limit.
        Interface,  ///< None of these.
    };

    /// Binds it to the active unit, with premultiplied alpha, uploading it if it is new or changed.
    static void Bind(const Texture& texture, Use use);

private:
    void Upload(const Texture& texture);

    GlName name{GlName::Kind::Texture};
    const void* source = nullptr;
    int revision = 0;
    bool hasMipmaps = false;
};

/// Somewhere to draw other than the window.
class Target {
public:
    enum class Holds { Color, ColorAndDepth, ShadowDepth };

    struct Format {
        glm::ivec2 size;
        Holds holds = Holds::Color;
        int samples = 0;  ///< With any, it can only be read by `CopyTo`.
        /// The window itself, which holds colour and depth: drawing there saves a copy, but it
        /// cannot be bound as a texture.
        bool isWindow = false;

        bool operator==(const Format&) const = default;
    };

    /// Throws if the driver cannot make it.
    explicit Target(Format format);
    /// What `slot` holds, made anew if it has another format.
    static Target& Fit(std::unique_ptr<Target>& slot, Format format);

    glm::ivec2 Size() const { return format.size; }
    bool IsWindow() const { return format.isWindow; }
    void DrawInto() const;
    void BindAsTexture(int unit) const;
    /// To one of the same size.
    void CopyTo(const Target& other) const;
    /// As stored, which is with premultiplied alpha.
    Texture Read() const;

private:
    void AttachTexture(GLenum attachment, GLenum storage) const;
    void AttachBuffer(GLenum attachment, GLenum storage, GLuint buffer) const;
    GLuint Framebuffer() const { return format.isWindow ? 0 : GLuint(framebuffer); }

    Format format;
    GlName framebuffer{GlName::Kind::Framebuffer};
    GlName texture{GlName::Kind::Texture};
    GlName colorBuffer{GlName::Kind::Renderbuffer};
    GlName depthBuffer{GlName::Kind::Renderbuffer};
};

/// For the texture bound to the active unit.
void SetSampling(GLint minification, GLint wrap);

}  // namespace engine
