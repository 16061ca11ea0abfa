/*
 * Writes and reads numbers without regard to the process's locale. The formatters produce a
 * decimal point and then swap in the device's separator, while ParseFloat turns commas into points
 * before parsing.
 */
#include "engine/platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/platform/device.h"

namespace engine {
namespace {

std::string InDeviceFormat(std::string number) {
    // No thousands separators are written, so the only point is the decimal one: 1234.5 becomes
    // "1234,5" on a device that uses a comma.
    std::replace(number.begin(), number.end(), '.', Device::Current().decimalSeparator);
    return number;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    // from_chars skips no leading spaces and takes no plus sign, so " 12" and "+12" fail at once.
    // "12px" stops early, which the comparison with the end catches.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatNumber(float value) {
    return InDeviceFormat(fmt::format("{}", value));
}

std::string FormatNumber(float value, int decimals) {
    return InDeviceFormat(fmt::format("{:.{}f}", value, decimals));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    std::string withPoint(text);
    // A comma is never a thousands separator: "1,234" reads as 1.234, and "1,234.5" gives nothing
    // because parsing stops at the second point.
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    const std::optional<float> value = ParseWhole<float>(withPoint);
    // from_chars accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace engine
