#include "engine/platform/dates.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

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

/// Reads a date by the directives that the game's formats use. The date library's own reader
/// counts with a number of seconds that it has not read whenever a text breaks off before them.
class DateReader {
public:
    explicit DateReader(std::string_view text) : text(text) {}

    /// Whether the whole text fits the whole format.
    bool Read(std::string_view format) { return Match(format) && text.empty(); }

    /// Nothing for a day that does not exist, or a time of day beyond its range.
    std::optional<DateTime> Result() const {
        using namespace std::chrono;
        const year_month_day date{year(yearNumber), month(unsigned(monthNumber)),
                                  day(unsigned(dayNumber))};
        if (yearNumber < 0 || !date.ok() || hours > 23 || minutes > 59 || seconds > 59)
            return std::nullopt;
        const DateTime time = DateTime(sys_days(date)) + std::chrono::hours(hours) +
                              std::chrono::minutes(minutes) + std::chrono::seconds(seconds) +
                              milliseconds(thousandths) - offset;
        // An offset can carry the first or the last day of the four-digit years out of them, to
        // a date that no format of the game writes or reads back.
        if (time < sys_days(year(0) / 1 / 1) || time >= sys_days(year(10000) / 1 / 1))
            return std::nullopt;
        return time;
    }

private:
    /// Reads the start of the text by the format.
    bool Match(std::string_view format) {
        for (std::size_t i = 0; i < format.size(); ++i) {
            const char c = format[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                // As in `strptime`: a blank stands for any number of them, none included.
                while (!text.empty() && std::isspace(static_cast<unsigned char>(text[0])))
                    text.remove_prefix(1);
            } else if (c != '%' || i + 1 == format.size()) {
                if (!Literal(c)) return false;
            } else if (format.substr(i + 1, 2) == "Ez") {
                if (!Offset(true)) return false;
                i += 2;
            } else {
                if (!Directive(format[++i])) return false;
            }
        }
        return true;
    }

    bool Directive(char letter) {
        switch (letter) {
            case 'Y': return Number(yearNumber, 4);
            case 'm': return Number(monthNumber, 2);
            case 'd': return Number(dayNumber, 2);
            case 'H': return Number(hours, 2);
            case 'M': return Number(minutes, 2);
            case 'S': return Number(seconds, 2) && Fraction();
            case 'F': return Match("%Y-%m-%d");
            case 'T': return Match("%H:%M:%S");
            case 'R': return Match("%H:%M");
            case 'z': return Offset(false);
            case '%': return Literal('%');
            default: throw std::invalid_argument(fmt::format("No date is read by \"%{}\"", letter));
        }
    }

    bool Literal(char c) {
        if (text.empty() || text[0] != c) return false;
        text.remove_prefix(1);
        return true;
    }

    /// One to `width` digits.
    bool Number(int& value, std::size_t width) {
        std::size_t length = 0;
        while (length < std::min(width, text.size()) && IsDigit(text[length])) ++length;
        if (length == 0) return false;
        value = 0;
        for (const char digit : text.substr(0, length)) value = value * 10 + (digit - '0');
        text.remove_prefix(length);
        return true;
    }

    /// Any number of digits after a point, of which thousandths count.
    bool Fraction() {
        if (text.empty() || text[0] != '.') return true;
        text.remove_prefix(1);
        int place = 100;
        bool hasDigits = false;
        for (; !text.empty() && IsDigit(text[0]); text.remove_prefix(1), place /= 10) {
            thousandths += (text[0] - '0') * place;
            hasDigits = true;
        }
        return hasDigits;
    }

    /// "+hh", "+hhmm", or with `colon`, "+hh:mm"; either sign.
    bool Offset(bool colon) {
        if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
        const int sign = text[0] == '-' ? -1 : 1;
        text.remove_prefix(1);
        int offsetHours = 0, offsetMinutes = 0;
        if (text.size() < 2 || !IsDigit(text[1]) || !Number(offsetHours, 2)) return false;
        if (colon && !text.empty() && text[0] == ':') {
            text.remove_prefix(1);
            if (text.size() < 2 || !IsDigit(text[1]) || !Number(offsetMinutes, 2)) return false;
        } else if (!colon && text.size() >= 2 && IsDigit(text[0]) && IsDigit(text[1])) {
            Number(offsetMinutes, 2);
        }
        if (offsetHours > 23 || offsetMinutes > 59) return false;
        offset = sign * (std::chrono::hours(offsetHours) + std::chrono::minutes(offsetMinutes));
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text;
    int yearNumber = -1, monthNumber = 0, dayNumber = 0;
    int hours = 0, minutes = 0, seconds = 0, thousandths = 0;
    TimeSpan offset{0};
};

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
    DateReader reader{text};
    return reader.Read(format) ? reader.Result() : std::nullopt;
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
