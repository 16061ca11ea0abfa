/// The logger of the service layer: each component has one whose lines begin with its name.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace foundation {

/// No call throws, and an absent message writes nothing.
class KioLogger {
public:
    using Message = std::optional<std::string_view>;

    /// The one without a prefix, through which the console hears the engine's log.
    static const KioLogger Logger;

    /// A blank is appended to a prefix that does not end in one.
    static KioLogger GetInstance(std::optional<std::string_view> logPrefix);

    void Log(Message message) const { Write(engine::LogLevel::Info, message); }
    void LogWarning(Message message) const { Write(engine::LogLevel::Warning, message); }
    void LogError(Message message) const { Write(engine::LogLevel::Error, message); }
    /// Without the prefix.
    void LogException(const std::exception& exception) const;

    /// Enters a line of the engine's log in the console's lists.
    void HandleLog(const engine::LogLine& line) const;

private:
    void Write(engine::LogLevel level, Message message) const;

    std::string logPrefix;
};

}  // namespace foundation
