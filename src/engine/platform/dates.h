/// Dates and spans of time, and their texts.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using TimeSpan = std::chrono::milliseconds;
/// In UTC, unless it comes from `LocalNow`.
using DateTime = std::chrono::sys_time<TimeSpan>;

inline TimeSpan SpanOfSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}
inline double SecondsOf(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// By the device's clock, which the player can set.
DateTime UtcNow();
DateTime LocalNow();

/// To the second. The format is `strftime`'s, and does not depend on the device.
std::string FormatDate(DateTime time, const std::string& format);
/// Nothing unless the whole text fits the format and names a day that exists. The format may hold
/// %Y, %m, %d, %H, %M, %S (with any fraction), %F, %T, %R, %z, %Ez and %%, and a blank stands for
/// any number of them; any other directive throws. With an offset, the result is converted to UTC.
std::optional<DateTime> ParseDate(std::string_view text, const std::string& format);
/// ISO 8601, with or without seconds, converted to UTC. No offset means UTC.
std::optional<DateTime> ParseIsoDate(std::string_view text);

/// Runs of d, h, m and s stand for days, hours (0..23), minutes and seconds (0..59), padded to the
/// run's length, and f for digits of the fraction. A backslash or single quotes protect letters;
/// anything else stands for itself. "mm:ss" writes 3725 s as "02:05". The sign is dropped.
std::string FormatTimeSpan(TimeSpan span, std::string_view format);

}  // namespace engine
