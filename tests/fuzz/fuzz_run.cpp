/*
 * Keeps one application on folders of its own and turns an unexpected exception line in the log
 * into an abort. The constructor only fills in the settings and copies the configuration; `Start`
 * makes the application, so `Step` and `AwaitNetwork` may be called only after it.
 */
#include "fuzz/fuzz_run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/web_request.h"
#include "engine/scene/resources.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

void Crash(const engine::LogLine& line) {
    std::fprintf(stderr, "An exception escaped a reader: %s\n%s\n", line.text.c_str(),
                 line.trace.c_str());
    std::abort();
}

}  // namespace

FuzzRun::FuzzRun() {
    settings.seed = 1;
    settings.saveFolder = folder.Path() / "save";
    settings.streamingAssets = (folder.Path() / "config").string();
    // Error lines of other levels pass. An exception passes only if its text contains one of the
    // allowed reports.
    settings.logSink = [this](const engine::LogLine& line) {
        if (line.level != engine::LogLevel::Exception) return;
        for (const std::string& report : ownReports) {
            if (line.text.find(report) != std::string::npos) return;
        }
        Crash(line);
    };
    fs::copy(engine::ProgramFolder() / "assets/config", folder.Path() / "config");
}

FuzzRun::~FuzzRun() {
    application.reset();
}

void FuzzRun::WriteConfig(std::string_view file, std::string_view text) const {
    folder.Write(fs::path("config") / file, text);
}

void FuzzRun::Start() {
    application.emplace(settings);
    engine::Resources::AddRoot(folder.Path());
}

void FuzzRun::Restart() {
    application.reset();
    Start();
}

void FuzzRun::Step(int frames) {
    for (int i = 0; i < frames; ++i) application->Step();
}

void FuzzRun::AwaitNetwork() {
    while (engine::WebRequest::AnyPending()) {
        // The answer arrives in real time, which the virtual clock does not wait for.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    Step();
}

}  // namespace fuzz
