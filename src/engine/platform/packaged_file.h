/// Files of the streaming-assets folder: configuration that ships beside the game. The folder is a
/// plain path, or an address ("file://", "http://", "https://") when it lies inside a package.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/operation.h"

namespace engine {

class WebRequest;

class PackagedFile : public Operation {
public:
    /// From a plain folder it is done at once; from an address, in a later frame.
    static std::shared_ptr<PackagedFile> Load(std::string_view name);
    /// Blocks until the file is there; throws if it cannot be read.
    static std::string ReadNow(std::string_view name);

    /// Empty unless the file could not be read.
    const std::string& Error() const { return error; }
    const std::string& Text() const { return text; }

private:
    friend class Application;

    static void SetFolder(std::string folder);
    void ReadFromDisk();

    std::string diskPath;
    std::shared_ptr<WebRequest> request;
    std::string error;
    std::string text;
};

}  // namespace engine
