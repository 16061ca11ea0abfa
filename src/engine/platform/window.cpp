#include "engine/platform/window.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include "engine/core/per_run.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/lifetime.h"
#include "engine/platform/screen.h"
#include "engine/platform/unicode.h"

namespace engine {
namespace {

constexpr int leastWidth = 320;
constexpr int leastHeight = 180;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Said when no display answers: most often the game was started outside a desktop, from a text
/// console or over a remote shell.
constexpr std::string_view noDisplay =
    "There is no usable display. Start the game from a desktop, or give it a virtual screen with "
    "xvfb-run. To run without one, set SDL_VIDEODRIVER=offscreen";

struct Video {
    Video() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no usable display");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

struct WindowState {
    std::optional<Video> video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<int> verticalSyncCount;
};

PerRun<WindowState> state;

/// Left to choose, SDL falls back on drivers that show nothing, and the game would run unseen.
void RequireRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error(std::string(noDisplay));
    }
}

/// Mesa's drivers keep a few allocations in their globals, and lose them each time they are
/// unloaded. Left loaded they leak nothing, so the leak checker needs no exceptions.
void KeepDriverLoaded() {
    using Names = std::vector<std::string>;
    Names libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<Names*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& name : libraries) {
        if (name.ends_with("_dri.so"))
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

void ReportSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(state->window.get(), &width, &height);
    Screen::SetSize(width, height);
}

void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ReportSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Lifetime::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Lifetime::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return Lifetime::SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Lifetime::SetPaused(false);
        default: return;
    }
}

}  // namespace

void Window::Open(int width, int height, bool fullscreen) {
    state->video.emplace();
    RequireRealDisplay();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Where no effect runs over the whole picture, the world is drawn straight into the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    state->window.reset(SDL_CreateWindow("Spoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         width, height, flags));
    if (!state->window) Fail("The display cannot open a window");
    SDL_SetWindowMinimumSize(state->window.get(), std::min(width, leastWidth),
                             std::min(height, leastHeight));

    state->context.reset(SDL_GL_CreateContext(state->window.get()));
    if (!state->context) Fail("The display does not offer OpenGL ES 3");
    KeepDriverLoaded();
    ReportSize();
}

void Window::PumpEvents() {
    if (!state->window) return;
    ApplyCursorLock();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Lifetime::Quit();
        if (event.type == SDL_WINDOWEVENT) Handle(event.window);
        FeedSdlEvent(event);
    }
}

bool Window::ShowFault(const std::string& title, const std::string& text,
                       const std::string& plainText) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Past a driver that shows nothing SDL would still find the X server, and the box would wait
    // there for a click that nobody can give.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const std::string shown =
        driver == "x11" ? InLatin1(text).value_or(InLatin1(plainText).value_or(plainText)) : text;
    const bool isShown =
        driver != "offscreen" && driver != "dummy" &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), shown.c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return isShown;
}

void Window::Present(int verticalSyncCount) {
    if (!state->window) return;
    if (state->verticalSyncCount != verticalSyncCount) {
        state->verticalSyncCount = verticalSyncCount;
        SDL_GL_SetSwapInterval(verticalSyncCount);  // A display that cannot wait does not.
    }
    SDL_GL_SwapWindow(state->window.get());
}

}  // namespace engine
