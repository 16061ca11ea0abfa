/// What ships with the game, by path: files, which are read once and shared, and object templates.
#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/operation.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A resource is missing or damaged. The text names the file and the cause.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A kind of resource lists the endings of its files and reads one, throwing what is wrong with it.
template <class T>
concept Resource = requires(const std::filesystem::path& file) {
    std::span<const std::string_view>(T::extensions);
    { T::Read(file) } -> std::same_as<T>;
};

struct TextAsset {
    static constexpr std::string_view extensions[] = {".txt", ".xml", ".json", ".glsl"};
    static TextAsset Read(const std::filesystem::path& file);

    std::string name;  ///< The file's name without its ending.
    std::string text;
};

/// A path has "/" between its folders and no ending: "models/trees/birch". Main thread only.
class Resources {
public:
    /// Adds a folder to search, ahead of those added before.
    static void AddRoot(const std::filesystem::path& folder);

    /// Null if there is no such file; throws `ResourceError` if it is damaged.
    template <Resource T>
    static std::shared_ptr<const T> Find(std::string_view path) {
        return std::static_pointer_cast<const T>(
            Fetch(typeid(T), path, T::extensions, [](const std::filesystem::path& file) {
                return std::shared_ptr<const void>(std::make_shared<const T>(T::Read(file)));
            }));
    }

    /// Throws `ResourceError` if it is missing, too.
    template <Resource T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        auto resource = Find<T>(path);
        if (!resource) ThrowMissing(path, T::extensions);
        return resource;
    }

    /// The paths of all resources of a kind in a folder and those below it, sorted.
    template <Resource T>
    static std::vector<std::string> List(std::string_view folder) {
        return List(folder, T::extensions);
    }

    static void AddTemplate(std::string path, std::function<void(SceneObject&)> build);
    /// Named after the last step of its path; empty if there is none.
    static ObjectTemplate FindTemplate(std::string_view path);

    /// Drops, at the start of the next frame, every resource that nobody holds.
    static std::shared_ptr<Operation> ReleaseUnused();

private:
    friend class Application;

    using Extensions = std::span<const std::string_view>;
    using Reader = std::shared_ptr<const void> (*)(const std::filesystem::path&);

    static std::shared_ptr<const void> Fetch(const std::type_info& type, std::string_view path,
                                             Extensions extensions, Reader read);
    static std::vector<std::string> List(std::string_view folder, Extensions extensions);
    [[noreturn]] static void ThrowMissing(std::string_view path, Extensions extensions);
    static void Advance();
};

}  // namespace engine
