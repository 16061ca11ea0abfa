/*
 * Runs a shell line through a pipe and collects its output and exit status.
 */
#include "support/program.h"

#include <cstdio>

#include <fmt/core.h>
#include <sys/wait.h>

#include "engine/platform/files.h"

namespace support {

ProgramResult RunProgram(const std::string& command) {
    const std::string line =
        fmt::format("PATH='{}':$PATH; exec 2>&1; {}", engine::ProgramFolder().string(), command);
    ProgramResult result;
    std::FILE* output = popen(line.c_str(), "r");
    if (!output) return result;
    // Reads to the end before closing, so a talkative program is not cut off or stuck on a full
    // pipe.
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) result.output += char(c);
    const int status = pclose(output);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

}  // namespace support
