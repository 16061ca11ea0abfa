/*
 * Reads files in binary and works out where the program and the user's folders are. Both forms of
 * ReadFile end in the one with an offset, which reports a failure to open, seek or read as a
 * std::system_error. The folders for data and settings follow the XDG convention, and nothing here
 * creates them.
 */
#include "engine/platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    // A variable that is empty or holds a relative path is passed over. With HOME=/home/ann and no
    // XDG_CONFIG_HOME, the settings folder is /home/ann/.config/spoor.
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "spoor";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "spoor";
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    return ReadFile(file, 0, std::string().max_size());
}

std::string ReadFile(const fs::path& file, std::uintmax_t offset, std::size_t size) {
    const auto close = [](std::FILE* stream) { std::fclose(stream); };
    const std::unique_ptr<std::FILE, decltype(close)> stream(std::fopen(file.c_str(), "rb"));
    std::string content;
    std::array<char, 65536> block;
    // Seeking past the end succeeds, so such an offset yields an empty string rather than an
    // error.
    const bool isThere = stream && fseeko(stream.get(), off_t(offset), SEEK_SET) == 0;
    while (isThere && content.size() < size && !std::feof(stream.get()) &&
           !std::ferror(stream.get())) {
        // The last block is cut to what is still wanted: a size of 100000 is read as 65536 and
        // then 34464 bytes.
        const std::size_t wanted = std::min(block.size(), size - content.size());
        content.append(block.data(), std::fread(block.data(), 1, wanted, stream.get()));
    }
    if (!isThere || std::ferror(stream.get())) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
    return content;
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path UserDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

fs::path UserConfigFolder() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

}  // namespace engine
