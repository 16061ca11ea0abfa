/*
 * Brings the engine up for one run, drives its frames and shuts it down. Step fixes the order in
 * which the subsystems see a frame: input and loading, physics, game code, animation, then sound
 * and picture. StepInRealTime only adds waiting and measuring around it.
 */
#include "engine/application.h"

#include <chrono>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/animation/leg_grounding.h"
#include "engine/audio/audio.h"
#include "engine/core/mailbox.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/platform/files.h"
#include "engine/platform/packaged_file.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/web_request.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

double SteadySeconds() {
    // This clock never runs backwards. Its zero point is arbitrary, so only differences between
    // two readings mean anything.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

}  // namespace

Application::RunScope::RunScope() {
    PerRunBase::DropAll();
}

Application::RunScope::~RunScope() {
    // Runs after the body of ~Application, so the last callbacks there still find their per-run
    // values.
    PerRunBase::DropAll();
}

Application::Application(const ApplicationSettings& settings) {
    // What is set up first is dropped last: the log, then devices, then what uses them.
    Log::SetSink(settings.logSink);
    Random::Seed(settings.seed);
    Device::Current() = settings.device;
    Preferences::Open(settings.saveFolder);
    PackagedFile::SetFolder(settings.streamingAssets.empty()
                                ? (ProgramFolder() / "assets/config").string()
                                : settings.streamingAssets);
    Screen::SetSize(settings.width, settings.height);
    Input::SetTouchScreen(settings.touch);

    if (settings.hasWindow) {
        Window::Open(settings.width, settings.height, settings.fullscreen);
        Graphics::Open();
    }
    if (settings.hasWindow) Audio::OpenLoudspeakers();

    Resources::AddRoot(ProgramFolder() / "baked");
    Resources::AddRoot(ProgramFolder() / "assets");
}

Application::~Application() {
    World::Current().SendQuit();
    Scenes::EndRun();
    // Comes after the quit callbacks and the end of the scenes, so that preferences they change
    // are saved too.
    Preferences::Save();
}

void Application::Step(double realSeconds) {
    World& world = World::Current();
    Scheduler& scheduler = Scheduler::Current();

    Time::BeginFrame(realSeconds);
    Window::PumpEvents();
    Input::BeginFrame();
    Mailbox::OfThisRun()->Deliver();
    WebRequest::AdvanceAll();
    Resources::Advance();
    Scenes::Advance();
    world.StartComponents();

    // Runs as often as the physics clock asks, which may be several times in one frame or not at
    // all.
    while (Time::NextPhysicsStep()) {
        world.SendPhysicsStep();
        Input::EndPhysicsStep();
        Physics::Step();
    }
    Physics::Present();

    Interface::SendPointerEvents();
    world.SendFrame();
    scheduler.Advance();
    // What this frame has made is set up before anyone sees it.
    world.StartComponents();

    // The order matters: agents carry the objects along, animators pose the bones, and grounding
    // then bends the legs of that finished pose to the land where the animal now stands.
    NavAgent::AdvanceAll();
    Animator::AdvanceAll();
    LegGrounding::AdvanceAll();

    world.CarryOutDestruction();

    Audio::Advance();

    Interface::Compose();

    Graphics::DrawFrame();

    scheduler.AdvanceAtEndOfFrame();
}

void Application::StepInRealTime() {
    // Pretends that a frame came just before, so the first call hardly waits and steps about 1/60
    // of a second.
    if (lastFrameAt == 0) lastFrameAt = SteadySeconds() - shortestFrame;
    // Many motions step per frame, so a fast machine must not run more of them.
    std::this_thread::sleep_for(
        std::chrono::duration<double>(lastFrameAt + shortestFrame - SteadySeconds()));
    // Read again after the sleep, so oversleeping counts. If the last frame was 30 ms ago, the
    // wait is negative, sleep_for returns at once and Step gets the full 0.03.
    const double now = SteadySeconds();
    Step(now - std::exchange(lastFrameAt, now));
}

}  // namespace engine
