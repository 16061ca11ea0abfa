/// Plain files and the folders that the game uses.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The whole file. Throws an error that names the file and the cause.
std::string ReadFile(const std::filesystem::path& file);

/// The folder of the running program, beside which its assets lie.
std::filesystem::path ProgramFolder();
/// The user's folders for this game. They may not exist yet.
std::filesystem::path UserDataFolder();
std::filesystem::path UserConfigFolder();

}  // namespace engine
