/// The game's window and its OpenGL ES 3 context. Without one, every call but `Open` does nothing.
#pragma once

#include <string>

namespace engine {

class Window {
public:
    /// For the rest of the run. Throws, naming the cause, if there is no display to draw on.
    static void Open(int width, int height, bool fullscreen);

    /// Passes size to `Screen`; focus, minimising and closing to `Lifetime`; the rest to `Input`.
    static void PumpEvents();

    /// Shows what was drawn, after waiting for that many refreshes of the display.
    static void Present(int verticalSyncCount);

    /// A box of the desktop's that waits for the player's click, for a fault that ends the game
    /// before it has a window. False, at once, where nothing would show it. An X desktop's box
    /// draws Latin-1 letters alone: there a text in another script gives way to `plainText`.
    static bool ShowFault(const std::string& title, const std::string& text,
                          const std::string& plainText);
};

}  // namespace engine
