/// A folder of a test's own, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string_view>

namespace support {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file, making the folders on its way, and returns where it is.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path path;
};

}  // namespace support
