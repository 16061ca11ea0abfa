/*
 * Turns the command line into an Options value. Plain options are bound straight to their fields,
 * while the size and the language pass through reader functions that check the text and throw a
 * validation error. Everything is first declared on the parser and takes effect only in the parse
 * call, so the local Options has to outlive it. A request for help ends in an empty result; other
 * parsing errors travel on to the caller.
 */
#include "app/options.h"

#include <cstdio>
#include <limits>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/platform/numbers.h"

namespace app {
namespace {

// "1600x900" is cut at index 4 into "1600" and "900".
void ReadSize(Options& options, const std::string& text) {
    const std::size_t cross = text.find('x');
    const auto side = [](std::string_view digits) {
        const std::optional<int> pixels = engine::ParseInt(digits);
        if (!pixels || *pixels < 200 || *pixels > 8192) {
            throw CLI::ValidationError("--size", "expected WxH, each from 200 to 8192");
        }
        return *pixels;
    };
    options.width = side(text.substr(0, cross));
    // Without an "x" the height gets empty text. The sum npos + 1 would wrap round to 0, and "800"
    // would then be read as 800x800.
    options.height = side(cross == std::string::npos ? "" : text.substr(cross + 1));
}

// The field is written before the check, but on a throw the half-filled options never leave
// ParseOptions.
void ReadLanguage(Options& options, const std::string& code) {
    options.language = engine::LanguageOfCode(code);
    if (options.language == engine::SystemLanguage::Unknown) {
        throw CLI::ValidationError("--language", "expected a code such as en, de or ja");
    }
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App line("Spoor, a first-person hunting game.", "spoor");
    const auto add = [&](const char* name, const char* value, auto& field, const char* help) {
        return line.add_option(name, field, help)->option_text(value);
    };
    // The reader is captured by value because the callback runs later, inside the parse call, when
    // this lambda's own parameters are gone. The options are captured by reference so that the
    // result lands in the caller's local.
    const auto read = [&](const char* name, const char* value, auto reader, const char* help) {
        line.add_option_function<std::string>(
                name, [&options, reader](const std::string& text) { reader(options, text); }, help)
            ->option_text(value);
    };

    line.add_flag("--touch", options.touch, "Play by touch; the mouse acts as a finger");
    read("--size", "WxH", ReadSize, "The window's size (1280x720)");
    line.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    read("--language", "CODE", ReadLanguage, "en, de, es, fr, it, pt, ru, zh, ja or ko");
    add("--save-dir", "DIR", options.saveDir, "Where the save is kept");
    add("--config-dir", "DIR", options.configDir, "Replaces the shipped configuration files");
    add("--plugins", "CLASSPATH", options.plugins, "Load the native plug-ins into a Java machine");
    add("--seed", "N", options.seed, "The same seed and input give the same game");
    add("--scene", "NAME", options.scene, "Open this scene after start-up");
    auto* frames = add("--frames", "N", options.frames, "Quit after this many frames")
                       ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    // The parser refuses --screenshot without --frames.
    add("--screenshot", "FILE.png", options.screenshot, "Save the last frame")->needs(frames);

    try {
        line.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(line.help().c_str(), stdout);
        return std::nullopt;
    }
    return options;
}

}  // namespace app
