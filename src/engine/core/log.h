/// The engine's log. Lines go to the application's sink (standard error, for the game) and to a
/// feed that on-screen consoles listen to. Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Error = 0, Assert = 1, Warning = 2, Info = 3, Exception = 4 };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string trace;  ///< What the engine was doing when the line was written; may be empty.

    bool IsError() const { return level != LogLevel::Info && level != LogLevel::Warning; }
};

using LogSink = std::function<void(const LogLine&)>;

class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Exception(const std::exception& exception);
    static void Write(LogLevel level, std::string text);

    /// Raised for every line, except those written by its own listeners.
    static Event<const LogLine&>& Feed();

    /// Replaces standard error for the rest of the run.
    static void SetSink(LogSink sink);
    static void WriteToStandardError(const LogLine& line);

    /// While one lives, lines carry `describe(subject)` in their trace. It is only called for a
    /// line that is written, so a scope is cheap enough to open around every callback.
    class Scope {
    public:
        using Describe = std::string (*)(const void* subject);

        Scope(Describe describe, const void* subject);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        friend class Log;

        Describe describe;
        const void* subject;
        const Scope* outer;
    };
};

}  // namespace engine
