/*
 * Writes prefixed lines to the engine's log, and turns lines of that log into console entries.
 * Write puts a time stamp in front when the console exists under an editor, and HandleLog takes it
 * off again, so both must agree on its layout.
 */
#include "foundation/logging/kio_logger.h"

#include "engine/platform/device.h"
#include "foundation/logging/kio_logger_console.h"

namespace foundation {
namespace {

using namespace engine;

// The length of the date between the brackets. A date format of another length would keep
// HandleLog from splitting the stamp off.
constexpr std::size_t dateLength = 19;

std::string Timestamp(DateTime time) {
    return fmt::format("[{}] ", FormatDate(time, Device::Current().dateFormat));
}

}  // namespace

const KioLogger KioLogger::Logger{};

KioLogger KioLogger::GetInstance(std::optional<std::string_view> logPrefix) {
    KioLogger logger;
    if (logPrefix) {
        logger.logPrefix = *logPrefix;
        if (!logPrefix->ends_with(' ')) logger.logPrefix += ' ';
    }
    return logger;
}

void KioLogger::LogException(const std::exception& exception) const {
    Guarded([&] { engine::Log::Exception(exception); });
}

void KioLogger::HandleLog(const LogLine& line) const {
    KioLoggerConsole::Log entry{.message = line.text, .stackTrace = line.trace, .type = line.level};
    // 19 and the three characters of "[] " make 22, so the message proper starts at index 22. A
    // shorter line, or one whose characters 1 to 19 are no date, is entered whole and without a
    // time stamp.
    constexpr std::size_t stampLength = dateLength + std::string_view("[] ").size();
    if (line.text.size() >= stampLength) {
        if (const auto time =
                ParseDate(line.text.substr(1, dateLength), Device::Current().dateFormat)) {
            entry.timestamp = Timestamp(*time);
            entry.message = line.text.substr(stampLength);
        }
    }
    KioLoggerConsole::Enter(entry);
}

void KioLogger::Write(LogLevel level, Message message) const {
    if (!message) return;
    // The formatting is inside the guard as well, so that a failure there does not reach the
    // caller either.
    Guarded([&] {
        const bool isStamped = Device::Current().isEditor && KioLoggerConsole::Instance;
        engine::Log::Write(level, fmt::format("{}{}{}", isStamped ? Timestamp(LocalNow()) : "",
                                              logPrefix, *message));
    });
}

}  // namespace foundation
