/// Quitting, going to the background and losing focus.
#pragma once

#include <optional>

namespace engine {

enum class ExitStatus { Success = 0, Fault = 1 };

class Lifetime {
public:
    /// The frame runs to its end first. A fault outweighs any other request to quit.
    static void Quit(ExitStatus status = ExitStatus::Success);
    /// How the program will exit, once it has been asked to.
    static std::optional<ExitStatus> QuitStatus();

    /// What the window reports, and tests imitate. Components hear of a change at once.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool IsFocused();
};

}  // namespace engine
