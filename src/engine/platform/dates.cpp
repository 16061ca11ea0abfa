#include "engine/platform/dates.h"

#include <algorithm>
#include <sstream>

#include <date/date.h>
#include <fmt/core.h>

#include "engine/platform/device.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// The text for a run of `length` equal letters.
std::string SpanField(TimeSpan span, char letter, std::size_t length) {
    const auto padded = [length](long long value) { return fmt::format("{:0{}}", value, length); };
    switch (letter) {
        case 'd': return padded(span / 24h);
        case 'h': return padded(span / 1h % 24);
        case 'm': return padded(span / 1min % 60);
        case 's': return padded(span / 1s % 60);
        case 'f': return fmt::format("{:03}0000", span.count() % 1000).substr(0, length);
        default: return std::string(length, letter);
    }
}

}  // namespace

DateTime UtcNow() {
    return Device::Current().clock();
}

DateTime LocalNow() {
    return UtcNow() + Device::Current().utcOffset;
}

std::string FormatDate(DateTime time, const std::string& format) {
    return date::format(std::locale::classic(), format,
                        std::chrono::floor<std::chrono::seconds>(time));
}

std::optional<DateTime> ParseDate(std::string_view text, const std::string& format) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    // Finer than the result, so that a long fraction of a second is read to its end.
    std::chrono::sys_time<std::chrono::duration<long long, std::ratio<1, 10'000'000>>> time;
    date::from_stream(stream, format.c_str(), time);
    if (stream.fail() || stream.rdbuf()->in_avail() > 0) return std::nullopt;
    return std::chrono::floor<TimeSpan>(time);
}

std::optional<DateTime> ParseIsoDate(std::string_view text) {
    for (const std::string clock : {"%FT%T", "%FT%R"}) {
        for (const char* zone : {"%Ez", "Z", ""}) {
            if (const auto time = ParseDate(text, clock + zone)) return time;
        }
    }
    return std::nullopt;
}

std::string FormatTimeSpan(TimeSpan span, std::string_view format) {
    span = std::chrono::abs(span);
    std::string text;
    while (!format.empty()) {
        std::size_t used = 0;
        if (format[0] == '\\') {
            text += format.substr(1, 1);
            used = 2;
        } else if (format[0] == '\'') {
            const std::size_t end = std::min(format.find('\'', 1), format.size());
            text += format.substr(1, end - 1);
            used = end + 1;
        } else {
            used = std::min(format.find_first_not_of(format[0]), format.size());
            text += SpanField(span, format[0], used);
        }
        format.remove_prefix(std::min(used, format.size()));
    }
    return text;
}

}  // namespace engine
