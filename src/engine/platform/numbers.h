/// Numbers as text, in the device's format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The shortest text that reads back as the same number.
std::string FormatNumber(float value);
std::string FormatNumber(float value, int decimals);

/// Nothing unless the whole text is a number that fits.
std::optional<int> ParseInt(std::string_view text);
/// Takes a point or a comma, whatever the device writes today. Nothing for a number not finite.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
