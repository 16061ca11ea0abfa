/*
 * Serves resources by kind and path out of one library, and goes to the disk only when that pair
 * is not loaded yet. A miss searches the root folders, newest first, and what the reader returns
 * stays in the library, which counts as one holder. A call for release only leaves an operation
 * behind; Advance later drops what the library alone still holds and then completes it. Templates
 * have their own map, which that sweep does not touch.
 */
#include "engine/scene/resources.h"

#include <algorithm>
#include <map>
#include <set>
#include <typeindex>

#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Release : Operation {
    using Operation::Complete;
};

struct Library {
    std::vector<fs::path> roots;
    // The type is part of the key because Find casts the untyped pointer back to it. One path read
    // as two kinds makes two entries.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> loaded;
    std::map<std::string, ObjectTemplate, std::less<>> templates;
    std::shared_ptr<Release> release;
};
PerRun<Library> library;

/// Empty if no root has it.
fs::path Locate(std::string_view path, std::span<const std::string_view> extensions) {
    // The root counts before the ending: a .json in a newer folder wins over a .txt in an older
    // one, though TextAsset lists .txt first.
    for (const fs::path& root : library->roots) {
        for (const std::string_view extension : extensions) {
            fs::path file = root / fmt::format("{}{}", path, extension);
            std::error_code ignored;
            if (fs::exists(file, ignored)) return file;
        }
    }
    return {};
}

}  // namespace

TextAsset TextAsset::Read(const fs::path& file) {
    return {file.stem().string(), ReadFile(file)};
}

void Resources::AddRoot(const fs::path& folder) {
    library->roots.insert(library->roots.begin(), folder);
}

std::shared_ptr<const void> Resources::Fetch(const std::type_info& type, std::string_view path,
                                             Extensions extensions, Reader read) {
    const std::pair<std::type_index, std::string> key(type, path);
    if (const auto known = library->loaded.find(key); known != library->loaded.end()) {
        return known->second;
    }
    const fs::path file = Locate(path, extensions);
    // A miss is not remembered, so a root added later can still supply the file.
    if (file.empty()) return nullptr;
    try {
        // The reader runs before the entry is made, so a failed read leaves nothing behind and the
        // next request tries again.
        return library->loaded.emplace(key, read(file)).first->second;
    } catch (const std::exception& failure) {
        throw ResourceError(fmt::format("{} is damaged: {}", file.string(), failure.what()));
    }
}

std::vector<std::string> Resources::List(std::string_view folder, Extensions extensions) {
    std::set<std::string> paths;
    for (const fs::path& root : library->roots) {
        std::error_code absent;
        // A root without this folder yields no entries instead of an error, and the set merges a
        // path that several roots have.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            const std::string extension = entry.path().extension().string();
            if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
                paths.insert(entry.path().lexically_relative(root).replace_extension().string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

void Resources::ThrowMissing(std::string_view path, Extensions extensions) {
    std::string endings;
    for (const std::string_view extension : extensions) {
        endings += fmt::format("{}{}", endings.empty() ? "" : " or ", extension);
    }
    throw ResourceError(fmt::format("The resource \"{}\" ({}) is missing", path, endings));
}

void Resources::AddTemplate(std::string path, std::function<void(SceneObject&)> build) {
    // Taken before the path is moved from. Without a slash, rfind gives npos and adding 1 wraps to
    // 0, so the whole path becomes the name.
    std::string name = path.substr(path.rfind('/') + 1);
    library->templates[std::move(path)] = {std::move(name), std::move(build)};
}

ObjectTemplate Resources::FindTemplate(std::string_view path) {
    const auto known = library->templates.find(path);
    return known == library->templates.end() ? ObjectTemplate() : known->second;
}

std::shared_ptr<Operation> Resources::ReleaseUnused() {
    if (!library->release) library->release = std::make_shared<Release>();
    return library->release;
}

void Resources::Advance() {
    // Empties the slot first, so a request made from here on gets an operation of its own.
    const std::shared_ptr<Release> release = std::exchange(library->release, nullptr);
    if (!release) return;
    // One resource may have been the last holder of another.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    while (std::erase_if(library->loaded, isUnused) > 0) continue;
    release->Complete();
}

}  // namespace engine
