/// The save store's scrambler: exclusive-or with a repeating key, then Base64. It keeps a save from
/// being read at a glance or moved to another device; it is no cipher.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

/// All three throw for an empty key.
class B64X {
public:
    static std::string Encrypt(std::string_view value, std::string_view key);
    /// Nothing if `value` is not Base64.
    static std::optional<std::string> Decrypt(std::string_view value, std::string_view key);
    /// In place; its own inverse.
    static std::string& Encode(std::string& bytes, std::string_view key);
};

}  // namespace foundation
