/// Runs one of the built programs as a user would.
#pragma once

#include <string>

namespace support {

struct ProgramResult {
    int status = -1;     ///< -1 if it did not exit by itself.
    std::string output;  ///< Standard output and standard error together.
};

/// `command` is a line for the shell, with the built programs on its path.
ProgramResult RunProgram(const std::string& command);

}  // namespace support
