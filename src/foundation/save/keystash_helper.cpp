/*
 * Stores each value as text under a scrambled name, with the device's identifier as the key for
 * both. The setters all end in SetString, and the getters all go through Read, which first moves a
 * plain entry over to the scrambled form. Scrambling must give the same result each time, because
 * entries are looked up by their scrambled name.
 */
#include "foundation/save/keystash_helper.h"

#include <optional>

#include "engine/platform/device.h"
#include "engine/platform/numbers.h"
#include "engine/platform/preferences.h"
#include "foundation/save/b64x.h"

namespace foundation {
namespace {

using namespace engine;

std::string Scrambled(std::string_view text) {
    return B64X::Encrypt(text, Device::Current().identifier);
}

/// `plainText` reads a plain entry in the type that the caller wants.
template <class PlainText>
std::optional<std::string> Read(std::string_view key, PlainText plainText) {
    if (Preferences::HasKey(key)) {
        // Joins the new entry and the deletion of the old one in a single commit. A plain entry
        // replaces a scrambled one that already exists.
        const Preferences::Batch wholeMove;
        KeystashHelper::SetString(key, plainText());
        Preferences::DeleteKey(key);
    }
    const std::string storedKey = Scrambled(key);
    // The name depends on the device as well, so an entry written under another identifier is not
    // found at all.
    if (!Preferences::HasKey(storedKey)) return std::nullopt;
    return B64X::Decrypt(Preferences::GetString(storedKey), Device::Current().identifier);
}

}  // namespace

void KeystashHelper::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void KeystashHelper::SetFloat(std::string_view key, float value) {
    SetString(key, FormatNumber(value));
}

void KeystashHelper::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(Scrambled(key), Scrambled(value));
    Preferences::Save();
}

int KeystashHelper::GetInt(std::string_view key, int defaultValue) {
    const auto text = Read(key, [key] { return std::to_string(Preferences::GetInt(key)); });
    return ParseInt(text.value_or("")).value_or(defaultValue);
}

float KeystashHelper::GetFloat(std::string_view key, float defaultValue) {
    const auto text = Read(key, [key] { return FormatNumber(Preferences::GetFloat(key)); });
    return ParseFloat(text.value_or("")).value_or(defaultValue);
}

std::string KeystashHelper::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key, [key] { return Preferences::GetString(key); })
        .value_or(std::string(defaultValue));
}

bool KeystashHelper::GetBool(std::string_view key, bool defaultValue) {
    // Any number except 0 counts as true, negative ones included.
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

bool KeystashHelper::HasKey(std::string_view key) {
    return Preferences::HasKey(key) || Preferences::HasKey(Scrambled(key));
}

// Both forms have to go: a plain entry left behind would be moved in by the next read and bring
// the value back.
void KeystashHelper::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
    Preferences::DeleteKey(Scrambled(key));
    Preferences::Save();
}

void KeystashHelper::DeleteAll() {
    Preferences::DeleteAll();
    Preferences::Save();
}

}  // namespace foundation
