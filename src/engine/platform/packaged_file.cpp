#include "engine/platform/packaged_file.h"

#include <stdexcept>

#include "engine/core/mailbox.h"
#include "engine/core/per_run.h"
#include "engine/platform/files.h"
#include "engine/platform/web_request.h"

namespace engine {
namespace {

constexpr std::string_view fileScheme = "file://";

PerRun<std::string> streamingAssets;

}  // namespace

std::shared_ptr<PackagedFile> PackagedFile::Load(std::string_view name) {
    const std::string path =
        *streamingAssets + (streamingAssets->ends_with('/') ? "" : "/") + std::string(name);
    auto file = std::make_shared<PackagedFile>();
    if (path.starts_with(fileScheme)) {
        file->diskPath = path.substr(fileScheme.size());
        // The task shares ownership, so the file lives until it has been read even if the caller
        // lets go of it.
        Mailbox::OfThisRun()->Post([file] { file->ReadFromDisk(); });
    } else if (path.find("://") != std::string::npos) {
        file->request = WebRequest::Send({path});
        // The file owns the request and the request holds this callback, so a shared pointer here
        // would keep both alive in a circle. If the file is gone by the time the answer comes, the
        // answer is dropped.
        file->request->completed.Add([path, waiting = std::weak_ptr(file)] {
            const auto self = waiting.lock();
            if (!self) return;
            const WebRequest& answer = *self->request;
            if (!answer.Error().empty()) self->error = path + ": " + answer.Error();
            self->text = answer.Text();
            self->Complete();
        });
    } else {
        file->diskPath = path;
        file->ReadFromDisk();
    }
    return file;
}

std::string PackagedFile::ReadNow(std::string_view name) {
    const auto file = Load(name);
    file->request ? file->request->WaitUntilDone() : file->ReadFromDisk();
    if (!file->error.empty()) throw std::runtime_error(file->error);
    return file->text;
}

void PackagedFile::SetFolder(std::string folder) {
    *streamingAssets = std::move(folder);
}

void PackagedFile::ReadFromDisk() {
    if (IsDone()) return;
    try {
        text = ReadFile(diskPath);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    Complete();
}

}  // namespace engine
