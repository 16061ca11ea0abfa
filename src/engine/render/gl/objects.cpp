/*
 * Owns OpenGL objects and fills them from the engine's meshes and textures. Each name holds a weak
 * link to a token that lives as long as the run's context; when the token goes, names delete
 * nothing and `Bind` uploads afresh. Meshes and textures carry their uploaded copy with them, and
 * it is checked at each bind. Targets are fixed in format once made, so `Fit` replaces one instead
 * of resizing it. All of this acts on the current context's bindings, and many functions leave
 * them changed.
 */
#include "engine/render/gl/objects.h"

#include <cstddef>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

/// Made after the window's context, and so dropped just before it.
PerRun<std::shared_ptr<int>> liveContext;

}  // namespace

GlName::GlName(Kind kind) : kind(kind) {
    // The first name of a run makes the token that all later ones share.
    if (!*liveContext) *liveContext = std::make_shared<int>();
    context = *liveContext;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

GlName::~GlName() {
    // A new context may have given the same number to another object, which deleting here would
    // destroy.
    if (!IsAlive()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

// The bound vertex array records the setting together with the buffer bound at this moment, so
// that buffer must be bound first. Values are not normalised: a byte of 7 reaches the shader as
// 7.0.
void SetAttribute(Attribute attribute, int size, std::size_t stride, std::size_t offset,
                  GLenum type, int divisor) {
    const auto location = GLuint(attribute);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, GL_FALSE, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

void SetSampling(GLint minification, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GpuMesh::Bind(const Mesh& mesh) {
    std::shared_ptr<GpuMesh>& gpu = mesh.uploaded;
    // A copied mesh shares the upload but has its positions elsewhere, so it gets its own, and the
    // first mesh keeps the old one. A change in place at the same address is not noticed here.
    if (gpu && gpu->layout.IsAlive() && gpu->source == mesh.positions.data()) {
        return glBindVertexArray(gpu->layout);
    }
    gpu = std::make_shared<GpuMesh>();
    gpu->Upload(mesh);
}

void GpuMesh::Upload(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    using Binding = Mesh::Binding;
    const auto fill = [](const GlBuffer& buffer, const auto& list,
                         GLenum target = GL_ARRAY_BUFFER) {
        buffer.Fill(target, list.data(), list.size(), GL_STATIC_DRAW);
    };

    source = mesh.positions.data();
    // Has to come before the index buffer is bound, since that binding is stored in the vertex
    // array. It stays bound afterwards, so both ways through `Bind` end alike.
    glBindVertexArray(layout);
    fill(indices, mesh.indices, GL_ELEMENT_ARRAY_BUFFER);
    fill(positions, mesh.positions);
    SetAttribute(Attribute::Position, 3, sizeof(Vec3), 0);
    fill(vertices, mesh.vertices);
    SetAttribute(Attribute::Normal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(Attribute::Uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(Attribute::Color, 4, sizeof(Vertex), offsetof(Vertex, color));
    // Without bindings, the joint and weight inputs stay disabled in this vertex array.
    if (mesh.bindings.empty()) return;
    fill(bindings, mesh.bindings);
    SetAttribute(Attribute::Joints, 4, sizeof(Binding), offsetof(Binding, joints),
                 GL_UNSIGNED_BYTE);
    SetAttribute(Attribute::Weights, 4, sizeof(Binding), offsetof(Binding, weights));
}

void GpuTexture::Bind(const Texture& texture, Use use) {
    std::shared_ptr<GpuTexture>& gpu = texture.uploaded;
    // A new object is needed for a first use, a lost context or a copied texture. A mere change of
    // revision uploads into the same name.
    const bool isNew = !gpu || !gpu->name.IsAlive() || gpu->source != texture.pixels.data();
    if (isNew) gpu = std::make_shared<GpuTexture>();
    glBindTexture(GL_TEXTURE_2D, gpu->name);
    if (isNew || gpu->revision != texture.revision) gpu->Upload(texture);

    // Sampling belongs to the texture object, so it is set at each bind, as one texture may serve
    // both uses in turn.
    if (use == Use::Interface) return SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Made once after each upload, which resets the flag, and never for a texture used only by the
    // interface.
    if (!std::exchange(gpu->hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    // Keeps sampling off the finer levels: with a limit of 2, a texture 1024 wide is read at 256
    // or less.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, Quality::Current().textureLimit);
}

void GpuTexture::Upload(const Texture& texture) {
    source = texture.pixels.data();
    revision = texture.revision;
    hasMipmaps = false;

    // Premultiplied, the colour of a clear pixel cannot bleed into its neighbours when filtered.
    std::vector<std::uint8_t> pixels = texture.pixels;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101, not 100.
        for (int c = 0; c < 3; ++c) pixels[i + c] = (pixels[i + c] * pixels[i + 3] + 127) / 255;
    }
    const glm::ivec2 size =
        pixels.empty() ? glm::ivec2(1) : glm::ivec2(texture.width, texture.height);
    // An empty texture becomes a single clear pixel. The resize also makes the list as long as the
    // upload will read.
    pixels.resize(std::size_t(4) * size.x * size.y);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

Target::Target(Format format) : format(format) {
    if (format.isWindow) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (format.holds == Holds::ShadowDepth) {
        AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        // Makes the shader's lookup return the result of a depth comparison instead of the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (format.samples > 0) {
        // A multisampled colour goes into a renderbuffer, which cannot be sampled, so `texture`
        // stays without storage.
        AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, colorBuffer);
    } else {
        AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }
    if (format.holds == Holds::ColorAndDepth) {
        AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // The members are already built at this point, so throwing still deletes their names.
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {} by {} pixels",
                                             format.size.x, format.size.y));
    }
}

void Target::AttachTexture(GLenum attachment, GLenum storage) const {
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is immutable, so it can be given only once to each texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, format.size.x, format.size.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void Target::AttachBuffer(GLenum attachment, GLenum storage, GLuint buffer) const {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A request for 8 samples becomes 4 where the driver allows no more. Colour and depth are
    // clamped alike, because their counts must match for the framebuffer to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::clamp(format.samples, 0, mostSamples),
                                     storage, format.size.x, format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

Target& Target::Fit(std::unique_ptr<Target>& slot, Format format) {
    // The new target is made before the old one is dropped, so if that throws, the slot keeps what
    // it had. References to the old target end here.
    if (!slot || slot->format != format) slot = std::make_unique<Target>(format);
    return *slot;
}

void Target::DrawInto() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, format.size.x, format.size.y);
}

void Target::BindAsTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Other code binds to the active unit and expects it to be the first.
    glActiveTexture(GL_TEXTURE0);
}

// Copies colour only, and resolves the samples if there are any. Both framebuffer bindings are
// left changed, so call `DrawInto` before drawing again.
void Target::CopyTo(const Target& other) const {
    const glm::ivec2 size = format.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.Framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Texture Target::Read() const {
    Texture picture{format.size.x, format.size.y};
    const std::ptrdiff_t rowBytes = 4 * picture.width;
    picture.pixels.resize(rowBytes * picture.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    // Rows of four-byte pixels already meet the default packing alignment, so no padding is
    // written between them.
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // OpenGL hands over the bottom row first.
    for (int y = 0; y < picture.height / 2; ++y) {
        const auto row = picture.pixels.begin() + y * rowBytes;
        // Swaps rows from the outside in: of five, 0 with 4 and 1 with 3, while the middle one
        // stays.
        std::swap_ranges(row, row + rowBytes, picture.pixels.end() - (y + 1) * rowBytes);
    }
    return picture;
}

}  // namespace engine
