/// Plain files and the folders that the game uses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// The whole file. Throws an error that names the file and the cause.
std::string ReadFile(const std::filesystem::path& file);
/// Up to `size` bytes from `offset` on: fewer where the file ends. Throws as `ReadFile` does.
std::string ReadFile(const std::filesystem::path& file, std::uintmax_t offset, std::size_t size);

/// The folder of the running program, beside which its assets lie.
std::filesystem::path ProgramFolder();
/// The user's folders for this game. They may not exist yet.
std::filesystem::path UserDataFolder();
std::filesystem::path UserConfigFolder();

}  // namespace engine
