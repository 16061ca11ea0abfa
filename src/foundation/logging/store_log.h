/// The engine's log behind a switch.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace foundation {

// The four public methods only choose a level; Write alone reads the switch. Switching it off
// therefore drops errors and exceptions too, and nothing is kept for later.
class StoreLog {
public:
    static inline engine::PerRun<bool> isLogEnable{true};

    static void Log(const std::string& message) { Write(engine::LogLevel::Info, message); }
    static void LogWarning(const std::string& message) {
        Write(engine::LogLevel::Warning, message);
    }
    static void LogError(const std::string& message) { Write(engine::LogLevel::Error, message); }
    // Only the text of what() is passed on.
    static void LogException(const std::exception& exception) {
        Write(engine::LogLevel::Exception, exception.what());
    }

private:
    static void Write(engine::LogLevel level, const std::string& message) {
        if (*isLogEnable) engine::Log::Write(level, message);
    }
};

}  // namespace foundation
