/// One whole run of the game for one fuzzed input: an `Application` without a window, on the
/// virtual clock, with a save folder and a copy of the shipped configuration of its own. The
/// readers may refuse an input with error lines, but an exception that escapes one ends the
/// fuzzing as a crash, with the line that tells of it, unless the reader logs it as its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "support/temporary_folder.h"

namespace fuzz {

/// A promise of the reader's that the input broke: ends the fuzzing as a crash.
inline void Expect(bool condition) {
    if (!condition) std::abort();
}

/// The bytes of an input as the text that a reader is handed.
inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

class FuzzRun {
public:
    FuzzRun();
    ~FuzzRun();

    /// An exception line that holds this text is the reader's own report of a refused input.
    void AllowException(std::string text) { ownReports.push_back(std::move(text)); }

    /// Replaces one of the configuration files, by name, before `Start`.
    void WriteConfig(std::string_view file, std::string_view text) const;
    void Start();
    /// Quits in the normal way, and starts again on the same folders.
    void Restart();
    void Step(int frames = 1);
    /// Steps for as long as web requests are under way, and a frame more.
    void AwaitNetwork();

    support::TemporaryFolder folder;
    engine::ApplicationSettings settings;

private:
    std::vector<std::string> ownReports;
    std::optional<engine::Application> application;
};

}  // namespace fuzz
