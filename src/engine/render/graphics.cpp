#include "engine/render/graphics.h"

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/lifetime.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/scene_painter.h"
#include "engine/render/gl/screen_painter.h"
#include "engine/render/image_effects.h"
#include "engine/render/quality.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr int portraitSamples = 4;

/// The enabled cameras in the order of drawing, and the effects that they carry.
struct Lineup {
    std::vector<const Camera*> cameras;
    const EffectMaterial* effect = nullptr;
    const PostProfile* profile = nullptr;

    Lineup() {
        Camera::ForEach([&](const Camera& camera) { cameras.push_back(&camera); });
        std::ranges::stable_sort(cameras, {}, &Camera::depth);
        ImageEffect::ForEach([&](const ImageEffect& component) {
            if (IsOnCamera(component)) effect = &component.effectMaterial;
        });
        PostProcessing::ForEach([&](const PostProcessing& component) {
            if (IsOnCamera(component) && component.profile) profile = component.profile.get();
        });
    }

    bool IsOnCamera(const Component& component) const {
        return std::ranges::any_of(cameras, [&](const Camera* camera) {
            return &camera->Object() == &component.Object();
        });
    }
};

class Renderer {
public:
    FrameCost lastCost;
    const Target* lastPicture = nullptr;
    std::vector<DebugSegment> debugLines;

    std::vector<PassTally> lastCensus;

    void TakeCensus(Census census) { gpu.census.mode = census; }
    void LeaveOut(std::string_view pass) { gpu.census.leftOut = pass; }

    void DrawFrame() {
        gpu.cost = {};
        PassCensus& census = gpu.census;
        census.Begin();
        lastPicture = nullptr;
        const Lineup lineup;
        const Target& picture = ApplyEffects(lineup, PaintCameras(lineup));
        if (census.IsCounting()) {
            // The interface is counted on its own.
            picture.DrawInto();
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        screenPainter.Paint(Interface::Draw(), picture);
        if (census.IsCounting()) census.Cover("copy to the window", 1);
        census.Take("copy to the window", [&] { picture.CopyTo(nullptr); });
        lastPicture = &picture;
        lastCost = gpu.cost;
        if (census.mode != Census::Off) lastCensus = census.Result();
        std::erase_if(debugLines,
                      [](const DebugSegment& line) { return line.until <= Time::Now(); });
    }

    Texture Photograph(const Model& model, const Portrait& portrait) {
        const glm::ivec2 size(portrait.width, portrait.height);
        const Target sampled({size, Target::Holds::ColorAndDepth, portraitSamples});
        const Target picture({size});
        scenePainter.Paint(model, portrait, sampled);
        sampled.CopyTo(&picture);
        return picture.Read();
    }

private:
    const Target& PaintCameras(const Lineup& lineup) {
        const glm::ivec2 size(Screen::Size());
        const int samples = Quality::Current().antiAliasing;
        const Target& target = Target::Fit(scene, {size, Target::Holds::ColorAndDepth, samples});
        target.DrawInto();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);

        const float exposure = lineup.effect ? lineup.effect->exposure : 1;
        for (const Camera* camera : lineup.cameras) {
            scenePainter.Paint(*camera, target, exposure, debugLines);
        }
        if (samples <= 0) return target;
        target.CopyTo(&Target::Fit(resolved, {size}));
        return *resolved;
    }

    const Target& ApplyEffects(const Lineup& lineup, const Target& picture) {
        if (!lineup.effect && !lineup.profile) return picture;
        const Target& target = Target::Fit(finished, {picture.Size()});
        if (lineup.effect) {
            screenPainter.Paint(*lineup.effect, picture, target);
        } else {
            screenPainter.Paint(*lineup.profile, picture, target);
        }
        return target;
    }

    Gpu gpu;
    ScenePainter scenePainter{gpu};
    ScreenPainter screenPainter{gpu};
    std::unique_ptr<Target> scene, resolved, finished;
};

PerRun<Renderer> renderer;

}  // namespace

void Graphics::Open() {
    *renderer;
}

void Graphics::DrawFrame() {
    if (!renderer.IfMade()) return;
    if (!Guarded([] { renderer->DrawFrame(); })) Lifetime::Quit(ExitStatus::Fault);
    Window::Present(Quality::Current().verticalSyncCount);
}

FrameCost Graphics::LastFrameCost() {
    return renderer.IfMade() ? renderer->lastCost : FrameCost{};
}

Texture Graphics::Screenshot() {
    if (!renderer.IfMade() || !renderer->lastPicture) return {};
    Texture picture = renderer->lastPicture->Read();
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
        picture.pixels[alpha] = 255;
    return picture;
}

Texture Graphics::Photograph(const Model& model, const Portrait& portrait) {
    if (!renderer.IfMade()) return {};
    Texture picture = renderer->Photograph(model, portrait);
    // A texture has straight alpha.
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        std::uint8_t* pixel = &picture.pixels[i];
        if (pixel[3] == 0) continue;
        for (int c = 0; c < 3; ++c) pixel[c] = std::min(pixel[c] * 255 / pixel[3], 255);
    }
    return picture;
}

void Graphics::TakeCensus(Census census) {
    if (renderer.IfMade()) renderer->TakeCensus(census);
}

std::vector<PassTally> Graphics::LastCensus() {
    return renderer.IfMade() ? renderer->lastCensus : std::vector<PassTally>{};
}

void Graphics::LeaveOut(std::string_view pass) {
    if (renderer.IfMade()) renderer->LeaveOut(pass);
}

void Graphics::DebugLine(Vec3 from, Vec3 to, Color color, float seconds, bool depthTest) {
    if (!renderer.IfMade() || !Device::Current().isDevelopmentBuild) return;
    renderer->debugLines.push_back({from, to, color, Time::Now() + seconds, depthTest});
}

}  // namespace engine
