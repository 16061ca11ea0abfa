/*
 * Takes each frame from the cameras to the window, and hands out pictures and counts of it. One
 * renderer, made when the graphics are opened, owns the painters and their targets; the other
 * entry points check that it exists, and otherwise do nothing or return an empty result. A frame
 * paints the cameras into one target, passes that through an effect if there is one, and draws the
 * interface last. After it is presented, a fence keeps the processor from running further ahead.
 */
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

    // The cameras must be gathered first, since the effects are checked against them. Cameras of
    // equal depth keep the order in which they were enabled, and of several effects of a kind the
    // last one enabled wins.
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

    // Compares objects by address, so an effect whose object has no enabled camera is passed over.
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

    /// A driver that does not hold back frames of its own would otherwise queue one frame after
    /// another, each with its memory, while the processor runs ahead. One frame may be under way
    /// while the next is prepared. What is left at the end goes with the context.
    void WaitForFrameBefore() {
        // Null before the first frame, when there is nothing to wait for. The flush bit makes sure
        // that the fence has been sent to the driver, without which the wait might never end.
        if (frameBefore) {
            glClientWaitSync(frameBefore, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
            glDeleteSync(frameBefore);
        }
        frameBefore = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }

    void TakeCensus(Census census) { gpu.census.mode = census; }
    void LeaveOut(std::string_view pass) { gpu.census.leftOut = pass; }

    void DrawFrame() {
        gpu.cost = {};
        PassCensus& census = gpu.census;
        census.Begin();
        // Stays null if painting throws, so that a screenshot comes back empty instead of reading
        // a half-drawn frame.
        lastPicture = nullptr;
        const Lineup lineup;
        const Target& window =
            Target::Fit(this->window, {.size = Screen::Size(), .isWindow = true});
        const Target& picture = ApplyEffects(lineup, PaintCameras(lineup, window), window);
        // Under a census the target holds counts, so it is cleared to zeros before the interface
        // adds its own.
        if (census.IsCounting()) {
            // The interface is counted on its own.
            picture.DrawInto();
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        screenPainter.Paint(Interface::Draw(), picture);
        lastPicture = &picture;
        lastCost = gpu.cost;
        if (census.mode != Census::Off) lastCensus = census.Result();
        // Expired lines go only after the cameras have drawn them, so a line with 0 seconds, whose
        // `until` is already the present time, still shows in one frame.
        std::erase_if(debugLines,
                      [](const DebugSegment& line) { return line.until <= Time::Now(); });
    }

    Texture Photograph(const Model& model, const Portrait& portrait) {
        const glm::ivec2 size(portrait.width, portrait.height);
        // A target with several samples to a pixel cannot be read directly, so it is resolved into
        // a plain one first.
        const Target sampled({size, Target::Holds::ColorAndDepth, portraitSamples});
        const Target picture({size});
        scenePainter.Paint(model, portrait, sampled);
        sampled.CopyTo(picture);
        return picture.Read();
    }

private:
    static bool HasEffects(const Lineup& lineup) { return lineup.effect || lineup.profile; }

    /// Into the window itself, unless an effect or the resolving of samples has to read it.
    const Target& PaintCameras(const Lineup& lineup, const Target& window) {
        const glm::ivec2 size = window.Size();
        const int samples = Quality::Current().antiAliasing;
        // With 4 samples and no effects, the cameras draw into `scene`, which is resolved into
        // `resolved` and then copied to the window. With 0 samples and an effect, `scene` is
        // returned for the effect to read.
        const Target& target =
            samples <= 0 && !HasEffects(lineup)
                ? window
                : Target::Fit(scene, {size, Target::Holds::ColorAndDepth, samples});
        target.DrawInto();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);

        const float exposure = lineup.effect ? lineup.effect->exposure : 1;
        // The target is cleared once, before the loop, so that each camera draws over those of
        // lesser depth.
        for (const Camera* camera : lineup.cameras) {
            scenePainter.Paint(*camera, target, exposure, debugLines);
        }
        if (samples <= 0) return target;
        // Samples are resolved only into a target of the same format, which the window need not be.
        const Target& single = Target::Fit(resolved, {size});
        target.CopyTo(single);
        if (HasEffects(lineup)) return single;
        if (gpu.census.IsCounting()) gpu.census.Cover("copy to the window", 1);
        gpu.census.Take("copy to the window", [&] { single.CopyTo(window); });
        return window;
    }

    /// The last effect writes into the window.
    const Target& ApplyEffects(const Lineup& lineup, const Target& picture, const Target& window) {
        // A material takes precedence: with both present, the profile is not applied.
        if (!HasEffects(lineup)) return picture;
        if (lineup.effect) {
            screenPainter.Paint(*lineup.effect, picture, window);
        } else {
            screenPainter.Paint(*lineup.profile, picture, window);
        }
        return window;
    }

    // Must stay above the painters: members are made in the order of declaration and destroyed in
    // reverse, and both painters are given this one.
    Gpu gpu;
    ScenePainter scenePainter{gpu};
    ScreenPainter screenPainter{gpu};
    std::unique_ptr<Target> window, scene, resolved;
    GLsync frameBefore = nullptr;
};

PerRun<Renderer> renderer;

}  // namespace

// The dereference is what makes the renderer.
void Graphics::Open() {
    *renderer;
}

// A fault while drawing asks for the end of the run, but this frame is still presented. The fence
// comes after that, behind all of the frame's commands.
void Graphics::DrawFrame() {
    if (!renderer.IfMade()) return;
    if (!Guarded([] { renderer->DrawFrame(); })) Lifetime::Quit(ExitStatus::Fault);
    Window::Present(Quality::Current().verticalSyncCount);
    renderer->WaitForFrameBefore();
}

FrameCost Graphics::LastFrameCost() {
    return renderer.IfMade() ? renderer->lastCost : FrameCost{};
}

Texture Graphics::Screenshot() {
    if (!renderer.IfMade() || !renderer->lastPicture) return {};
    Texture picture = renderer->lastPicture->Read();
    // Alpha is every fourth byte. What drawing left there means nothing in a screenshot, which has
    // to be opaque.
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
        // Undoes the multiplication by alpha: a channel of 64 at alpha 128 becomes 64 * 255 / 128
        // = 127. A channel above its alpha would pass 255 and wrap round in a byte, hence the
        // limit. Pixels of alpha 0 are skipped above, as they would divide by zero.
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
