#include "engine/render/gl/scene_painter.h"

#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

constexpr std::array<float, Quality::highestLevel + 1> detailByLevel = {0.7f, 0.9f, 0.95f, 1};

struct ShadowSetting {
    int pixels;
    float range;  ///< Metres from the eye.
};
// Both give a texel of about 6 cm: at 1280×720 a finer map shows no sharper edge, and the
// processor that draws it pays for every one of its pixels, each frame.
constexpr std::array<ShadowSetting, 2> shadowSettings = {{{1024, 45}, {1536, 65}}};
/// Where the picture is read again in the same frame, by the glow and the grade, the processor
/// waits there for the rasteriser, which on the processor starts only on what it has been handed:
/// handed the world this many draws at a time, it shades the near things while the far ones are
/// still being set up, and the wait is shorter.
constexpr int drawsAHandOver = 24;
/// Metres towards the light from which something can still cast a shadow into the range.
constexpr float casterReach = 60;
/// Degrees that the sun moves before the shadows follow: on a map that turned every frame, every
/// edge would crawl.
constexpr float shadowTurnStep = 0.15f;

Mat4 ViewMatrix(Vec3 eye, Quat rotation) {
    return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);
}

float HalfTangent(float fieldOfView) {
    return std::tan(glm::radians(fieldOfView) / 2);
}

void Clear(GLbitfield buffers, Color color = colors::clear) {
    Gpu::SetState(Gpu::Depth::TestAndWrite);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

/// Takes the clip space of the whole view to that of a part of it, so that a frustum made from it
/// leaves out what lies outside the part.
Mat4 NarrowedTo(const Rect& area) {
    const Vec2 low = area.min * 2.0f - 1.0f;
    const Vec2 high = area.max * 2.0f - 1.0f;
    Mat4 narrowed(1);
    narrowed[0][0] = 2 / (high.x - low.x);
    narrowed[1][1] = 2 / (high.y - low.y);
    narrowed[3][0] = -(low.x + high.x) / (high.x - low.x);
    narrowed[3][1] = -(low.y + high.y) / (high.y - low.y);
    return narrowed;
}

/// Keeps drawing inside the area until it goes.
class Scissor {
public:
    Scissor(const Rect& area, glm::ivec2 size) {
        if (area == Camera::wholeView) return;
        const glm::ivec2 low = glm::floor(area.min * Vec2(size));
        const glm::ivec2 high = glm::ceil(area.max * Vec2(size));
        glEnable(GL_SCISSOR_TEST);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    Scissor(const Scissor&) = delete;
    Scissor& operator=(const Scissor&) = delete;
    ~Scissor() { glDisable(GL_SCISSOR_TEST); }
};

/// An upright box, in the camera's space, around the model's finest meshes.
Bounds Outline(const Model& model, Quat cameraRotation) {
    Bounds outline;
    const Mesh merged = model.Merged();
    for (const Vec3& point : merged.positions) outline.Hold(glm::conjugate(cameraRotation) * point);
    return outline;
}

}  // namespace

void ScenePainter::Paint(const Camera& camera, const Target& target, float exposure,
                         const std::vector<DebugSegment>& segments) {
    const Quality& quality = Quality::Current();
    const Transform& transform = camera.Object().transform;
    const float aspect = float(target.Size().x) / float(target.Size().y);
    const Mat4 viewProjection = glm::perspective(glm::radians(camera.fieldOfView), aspect,
                                                 camera.nearClip, camera.farClip) *
                                ViewMatrix(transform.Position(), transform.Rotation());
    // A part with no room at all would be a slip, not a wish to see nothing.
    Rect shown = camera.shownArea.Intersection(Camera::wholeView);
    if (shown.IsEmpty()) shown = Camera::wholeView;
    const Sight sight{
        .frustum = Frustum(NarrowedTo(shown) * viewProjection),
        .eye = transform.Position(),
        .range = camera.farClip,
        .zoom = HalfTangent(Sight::normalFieldOfView) / HalfTangent(camera.fieldOfView),
        .detail = detailByLevel[std::clamp(quality.level, 0, Quality::highestLevel)],
        .groundCover = Clamp01(quality.groundCover)};

    // A camera that draws over the world stands in that world's haze and in its shadows.
    const bool drawsOver = camera.background == Camera::Background::Keep;
    const ViewBlock below = std::exchange(view, {.eye = {sight.eye, 1}, .farClip = camera.farClip});
    view.SetDaylight(exposure);
    view.SetLamps(sight, exposure);
    const bool hasShadows =
        !drawsOver && quality.shadows != Shadows::Off && view.keyLight != Vec4();
    // The ground and the plants in sight are worked out while the shadow map is set up.
    DrawQueue::Foresight foreseen = queue.Foresee(
        sight, camera.layers, hasShadows ? std::launch::async : std::launch::deferred);
    if (drawsOver) {
        view.farClip = std::max(view.farClip, below.farClip);
        view.toShadowMap = below.toShadowMap;
        view.toKeyLight.w = below.toKeyLight.w;
        view.shadowRange = below.shadowRange;
    } else if (hasShadows) {
        PaintShadowMap(camera, sight);
    }
    view.viewProjection = viewProjection;
    UploadView();

    target.DrawInto();
    {
        const Scissor scissor(shown, target.Size());
        // A census counts from nothing.
        Clear(GL_DEPTH_BUFFER_BIT | (drawsOver ? 0 : GL_COLOR_BUFFER_BIT),
              gpu.census.IsCounting() ? colors::clear : camera.backgroundColor.WithAlpha(1));
        queue.Clear();
        queue.AddScene(std::move(foreseen), transform.Rotation());
        const bool handsOver = gpu.rasterisesOnTheProcessor && !target.IsWindow();
        const bool hasSky = camera.background == Camera::Background::Sky;
        const std::span<const Draw> solid = queue.Solid();
        const auto ground = std::ranges::find(solid, DrawKind::Ground, &Draw::kind);
        const std::span<const Draw> standing(solid.begin(), ground), lying(ground, solid.end());
        if (handsOver) {
            // The effects wait for whatever was handed over last, so the ground and the sky,
            // which have the most pixels to shade, go first and are shaded while the rest is set
            // up. The picture is the same: the sky neither writes depth nor blends, and the ground
            // yields where it meets what stands on it.
            for (const Draw& draw : lying) Submit(draw, Pass::Color);
            if (hasSky) PaintSky();
            glFlush();
            int drawn = 0;
            for (const Draw& draw : standing) {
                Submit(draw, Pass::Color);
                if (++drawn % drawsAHandOver == 0) glFlush();
            }
        } else {
            for (const Draw& draw : solid) Submit(draw, Pass::Color);
            if (hasSky) PaintSky();
        }
        for (const Draw& draw : queue.SeeThrough()) Submit(draw, Pass::Color);
    }
    // Debug lines would be counted with whatever comes next.
    if (drawsOver || gpu.census.IsCounting()) return;
    for (const bool depthTest : {true, false}) PaintLines(segments, depthTest);
}

void ScenePainter::Paint(const Model& model, const Portrait& portrait, const Target& target) {
    target.DrawInto();
    Clear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    const Quat rotation = Euler(portrait.cameraAngles);
    const Bounds outline = Outline(model, rotation);
    if (outline.IsEmpty()) return;

    const Vec2 shape(target.Size());
    const Vec2 fit = Vec2(outline.Size()) / shape / (1 - 2 * portrait.margin);
    const Vec2 half = shape * std::max(fit.x, fit.y) / 2.0f;
    const float standOff = 2 * outline.Radius();
    const Vec3 eye = rotation * (outline.Centre() - axis::forward * standOff);

    const Environment studio{
        .fogDensity = 0, .ambientSky = Color::Hex(0xc4cbd9), .ambientGround = Color::Hex(0x948c84)};
    view = {.viewProjection = glm::ortho(-half.x, half.x, -half.y, half.y, 0.0f, 2 * standOff) *
                              ViewMatrix(eye, rotation),
            .eye = {eye, 1},
            .farClip = 100 * standOff};
    view.SetDaylight(studio, axis::up, LightOf(Color::Hex(0xfff4e0)), 1);
    view.toKeyLight = {rotation * glm::normalize(Vec3(-0.5f, 0.65f, -0.6f)), 0};
    UploadView();

    queue.Clear();
    queue.AddModel(model);
    for (const Draw& draw : queue.Solid()) Submit(draw, Pass::Color);
    for (const Draw& draw : queue.SeeThrough()) Submit(draw, Pass::Color);
}

void ScenePainter::PaintShadowMap(const Camera& camera, Sight sight) {
    const Quality& quality = Quality::Current();
    const auto [pixels, range] = shadowSettings[int(quality.shadowResolution)];
    if (glm::distance(shadowDirection, Vec3(view.toKeyLight)) > glm::radians(shadowTurnStep)) {
        shadowDirection = view.toKeyLight;
    }

    // The map covers a ball ahead of the eye, and moves in whole texels so that edges hold still.
    const float radius = range * 0.72f;
    const float texel = 2 * radius / float(pixels);
    const Quat rotation = LookRotation(-shadowDirection);
    const Vec3 ahead = sight.eye + camera.Object().transform.Forward() * (range * 0.5f);
    const Vec3 centre = rotation * (glm::round(glm::conjugate(rotation) * ahead / texel) * texel);
    view.viewProjection =
        glm::ortho(-radius, radius, -radius, radius, -radius - casterReach, radius) *
        ViewMatrix(centre, rotation);
    UploadView();

    // A census needs colours to count in, and then the shadows are lost as well.
    const bool isCounting = gpu.census.IsCounting();
    const Target& map = Target::Fit(
        shadowMap,
        {{pixels, pixels}, isCounting ? Target::Holds::ColorAndDepth : Target::Holds::ShadowDepth});
    map.DrawInto();
    Clear(GL_DEPTH_BUFFER_BIT | (isCounting ? GL_COLOR_BUFFER_BIT : 0));
    // A caster beside the view would only darken what nobody sees: a shadow falls at most across
    // the map and the reach before it.
    sight.shadowed = sight.frustum;
    sight.shadowFall = -shadowDirection * (2 * radius + casterReach);
    sight.frustum = Frustum(view.viewProjection);
    sight.range = range + casterReach / 2;
    sight.zoom = 1;
    sight.coarser = 1;
    queue.Clear();
    queue.AddShadowCasters(sight, camera.layers);
    for (const Draw& draw : queue.Solid()) Submit(draw, Pass::Shadow);
    // The world's first shadowed draw waits for the map: handed over now, it is drawn while the
    // world's draws are gathered.
    if (gpu.rasterisesOnTheProcessor) glFlush();

    // Filtering blends the four nearest comparisons, which is all that a soft edge takes.
    const GLint filter = quality.shadows == Shadows::Soft ? GL_LINEAR : GL_NEAREST;
    map.BindAsTexture(slot::picture);
    SetSampling(filter, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    map.BindAsTexture(slot::shadowMap);

    view.toShadowMap =
        glm::scale(glm::translate(Mat4(), Vec3(0.5f)), Vec3(0.5f)) * view.viewProjection;
    view.toKeyLight.w = texel;
    view.shadowRange = range;
}

void ScenePainter::PaintSky() {
    // Without the eye's place, so that the directions keep their precision far from the origin.
    const Mat4 aboutEye = glm::translate(view.viewProjection, Vec3(view.eye));
    const Features features = Features().Set(Feature::Night, view.toSun.w > 0);
    const auto issue = [&](Features chosen, Gpu::Depth depth, bool blends) {
        Gpu::SetState(depth, blends);
        gpu.Use("sky", "sky", chosen).Set("toDirection", glm::inverse(aboutEye));
        gpu.DrawScreen();
    };
    PassCensus& census = gpu.census;
    if (!census.IsCounting()) {
        census.Take("sky", [&] { issue(features, Gpu::Depth::Test, false); });
        return;
    }
    census.Count("sky", [&](PassCensus::Tally tally) {
        const bool isTested = tally == PassCensus::Tally::Written;
        Features counted = features;
        issue(counted.Set(Feature::Count), isTested ? Gpu::Depth::Test : Gpu::Depth::Ignore, true);
    });
}

void ScenePainter::PaintLines(const std::vector<DebugSegment>& segments, bool depthTest) {
    Mesh lines;
    for (const DebugSegment& segment : segments) {
        if (segment.depthTest != depthTest) continue;
        for (const Vec3& end : {segment.from, segment.to}) {
            lines.indices.push_back(std::uint32_t(lines.positions.size()));
            lines.positions.push_back(end);
            lines.vertices.push_back({.color = segment.color});
        }
    }
    if (lines.indices.empty()) return;
    Gpu::SetState(depthTest ? Gpu::Depth::Test : Gpu::Depth::Ignore);
    Program& program = gpu.Use("surface", "surface", Features().Set(Feature::Unlit));
    program.Set("pose", Mat4());
    program.Set("color", colors::white);
    program.Set("emissive", colors::black);
    GpuMesh::Bind(lines);
    gpu.DrawLines(int(lines.indices.size()));
}

Features ScenePainter::FeaturesOf(const Draw& draw, Pass pass) const {
    const Material& material = *draw.material;
    const bool isCutout = material.blending == Blending::Cutout;
    Features features;
    features.Set(Feature::Instanced, !draw.placements.empty())
        .Set(Feature::Skinned, !draw.joints.empty())
        .Set(Feature::Cutout, isCutout)
        .Set(Feature::Textured, material.texture && (pass == Pass::Color || isCutout));
    if (pass == Pass::Shadow) return features;
    if (material.shading == Shading::Unlit) return features.Set(Feature::Unlit);

    const bool isNearLamp = draw.bounds.IsEmpty()
                                ? draw.distance < view.LampReach()
                                : view.AnyLampTouches(draw.bounds.Centre(), draw.bounds.Radius());
    return features.Set(Feature::Water, material.shading == Shading::Water)
        .Set(Feature::Shadowed, draw.distance < view.shadowRange)
        .Set(Feature::Lamps, isNearLamp);
}

std::string_view ScenePainter::PassOf(const Draw& draw, Pass pass) {
    if (pass == Pass::Shadow) return "shadows";
    if (draw.material->shading == Shading::Water) return "water";
    switch (draw.kind) {
        case DrawKind::Ground: return "ground";
        case DrawKind::Plants: return "trees, bushes, rocks";
        case DrawKind::GroundCover: return "ground cover";
        case DrawKind::Particles: return "particles";
        case DrawKind::Object: break;
    }
    return "camp, animals, weapon";
}

void ScenePainter::Submit(const Draw& draw, Pass pass) {
    const Features features = FeaturesOf(draw, pass);
    const bool blends = draw.material->IsSeeThrough();
    const Gpu::Depth depth = blends ? Gpu::Depth::Test : Gpu::Depth::TestAndWrite;
    PassCensus& census = gpu.census;
    if (!census.IsCounting()) {
        census.Take(PassOf(draw, pass), [&] { Issue(draw, pass, features, depth, blends); });
        return;
    }
    const bool cutsOut = features.Has(Feature::Cutout);
    census.Count(
        PassOf(draw, pass),
        [&](PassCensus::Tally tally) {
            using enum PassCensus::Tally;
            Features counted = features;
            counted.Set(Feature::Count).Set(Feature::Cutout, cutsOut && tally != Rasterised);
            const Gpu::Depth tested = tally == Rasterised ? Gpu::Depth::Ignore
                                      : tally == CutOut   ? Gpu::Depth::Test
                                                          : depth;
            Issue(draw, pass, counted, tested, true, tally == CutOut);
        },
        cutsOut);
}

void ScenePainter::Issue(const Draw& draw, Pass pass, Features features, Gpu::Depth depth,
                         bool blends, bool countsCutOut) {
    const Material& material = *draw.material;
    Program& program = gpu.Use("surface", pass == Pass::Shadow ? "shadow" : "surface", features);
    if (features.Has(Feature::Count)) program.Set("census", Vec4(countsCutOut ? 1 : 0));
    program.Set("pose", draw.pose);
    program.Set("color", material.color);
    program.Set("emissive",
                material.emissive.WithAlpha(material.blending == Blending::Additive ? 0 : 1));
    program.Set("motion", Vec4(material.textureOffset, draw.sway, 0));
    if (features.Has(Feature::Textured))
        GpuTexture::Bind(*material.texture, GpuTexture::Use::Scene);

    Gpu::SetState(depth, blends, !material.doubleSided);
    glFrontFace(glm::determinant(glm::mat3(draw.pose)) < 0 ? GL_CCW : GL_CW);
    // The ground is drawn after what stands on it, and yields to it where they meet, as when it
    // came first.
    if (draw.kind == DrawKind::Ground) glDepthFunc(GL_LESS);
    BindGeometry(draw);
    gpu.DrawTriangles(draw.section.firstIndex, draw.section.indexCount,
                      std::max(int(draw.placements.size()), 1));
    glDepthFunc(GL_LEQUAL);
}

void ScenePainter::BindGeometry(const Draw& draw) {
    GpuMesh::Bind(*draw.mesh);
    if (!draw.joints.empty()) {
        std::array<Mat4, Skin::maxJoints> joints;
        std::copy_n(draw.joints.begin(), std::min(draw.joints.size(), joints.size()),
                    joints.begin());
        jointBuffer.Fill(GL_UNIFORM_BUFFER, joints.data(), joints.size(), GL_STREAM_DRAW);
        glBindBufferBase(GL_UNIFORM_BUFFER, slot::bonesBlock, jointBuffer);
    }
    if (!draw.placements.empty()) {
        using Placement = Scatter::Placement;
        placementBuffer.Fill(GL_ARRAY_BUFFER, draw.placements.data(), draw.placements.size(),
                             GL_STREAM_DRAW);
        const auto forEachCopy = [](Attribute attribute, std::size_t offset) {
            SetAttribute(attribute, 4, sizeof(Placement), offset, GL_FLOAT, 1);
        };
        forEachCopy(Attribute::Place, offsetof(Placement, position));  // The scale follows it.
        forEachCopy(Attribute::Turn, offsetof(Placement, rotation));
        forEachCopy(Attribute::Tint, offsetof(Placement, tint));
    }
}

void ScenePainter::UploadView() {
    viewBuffer.Fill(GL_UNIFORM_BUFFER, &view, 1, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, slot::viewBlock, viewBuffer);
}

}  // namespace engine
