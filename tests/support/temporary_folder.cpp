/*
 * Makes a uniquely named folder under the system's temporary one, and deletes it on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "spoor-test-XXXXXX").string();
    // `mkdtemp` writes the final name over the X's, so `path` is set only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder can be made");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& name, std::string_view content) const {
    fs::path file = path / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace support
