/// The command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/language.h"

namespace app {

struct Options {
    bool touch = false;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::optional<engine::SystemLanguage> language;
    std::string saveDir;
    std::string configDir;
    std::string plugins;
    std::optional<std::uint64_t> seed;
    std::string scene;
    std::optional<int> frames;
    std::string screenshot;
};

/// Nothing if only help was asked for, which has then been printed. Throws a one-line error.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace app
