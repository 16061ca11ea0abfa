/// Reads the designers' JSON files. Every value knows its file and key, so a mistake is reported
/// as `data/weapons: [2].damage must be a number`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace engine {

/// Cheap to copy; keeps its document alive. Asking for what is absent or of another type throws
/// `ResourceError`.
class DataNode {
public:
    /// The top of the JSON resource at that path.
    static DataNode Load(std::string_view path);

    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    std::vector<DataNode> Items() const;
    std::vector<std::pair<std::string, DataNode>> Members() const;

    /// `T` is bool, int, float, std::string, Vec2 or Vec3 (arrays), or Color ("#RRGGBB[AA]").
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }
    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const DataNode& item : Items()) list.push_back(item.As<T>());
        return list;
    }

    /// For the reader's own checks: `Fail("must be above 0")`.
    [[noreturn]] void Fail(std::string_view complaint) const;

private:
    DataNode(std::shared_ptr<const Json> value, std::string file, std::string key);
    DataNode Below(const Json& child, std::string childKey) const;
    std::vector<float> Numbers(std::size_t count) const;

    std::shared_ptr<const Json> value;
    std::string file;
    std::string keyPath;
};

// clang-format off
template <> bool DataNode::As() const;
template <> int DataNode::As() const;
template <> float DataNode::As() const;
template <> std::string DataNode::As() const;
template <> Vec2 DataNode::As() const;
template <> Vec3 DataNode::As() const;
template <> Color DataNode::As() const;
// clang-format on

}  // namespace engine
