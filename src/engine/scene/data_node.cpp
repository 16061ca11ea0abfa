/*
 * Reads values out of a JSON document and turns each mismatch into an error that names the file
 * and the place in it. A node is a pointer into the shared document together with the path that
 * led there. Stepping to a member or item makes a new node with a longer path, and the typed
 * readers check the kind of value before they convert it.
 */
#include "engine/scene/data_node.h"

#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

struct Document {
    static constexpr std::string_view extensions[] = {".json"};
    static Document Read(const std::filesystem::path& file) { return {ParseJson(ReadFile(file))}; }

    Json top;
};

// Compares as double, so that a number too large for the target is caught before the conversion.
// The value must already be known to be a number.
template <class Number>
bool Fits(const Json& value) {
    return std::abs(value.get<double>()) <= double(std::numeric_limits<Number>::max());
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const Json> value, std::string file, std::string key)
    : value(std::move(value)), file(std::move(file)), keyPath(std::move(key)) {}

DataNode DataNode::Load(std::string_view path) {
    const auto document = Resources::Load<Document>(path);
    // The pointer aims at the top value but shares ownership of the whole document, which thus
    // lives as long as any node into it.
    return {{document, &document->top}, std::string(path), ""};
}

bool DataNode::Has(std::string_view key) const {
    return !Member(*value, key).is_null();
}

DataNode DataNode::operator[](std::string_view key) const {
    if (!value->is_object()) Fail("must be an object");
    DataNode member =
        Below(Member(*value, key), fmt::format("{}{}", keyPath.empty() ? "" : ".", key));
    // A member written as null counts as missing too, just as Has treats it. The member itself
    // complains, so that the message carries its full path, such as "waves[2].size".
    if (member.value->is_null()) member.Fail("is missing");
    return member;
}

std::vector<DataNode> DataNode::Items() const {
    if (!value->is_array()) Fail("must be a list");
    std::vector<DataNode> items;
    // The list's length before the push is the item's index, so paths count from [0].
    for (const Json& item : *value) items.push_back(Below(item, fmt::format("[{}]", items.size())));
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    if (!value->is_object()) Fail("must be an object");
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& member : value->items()) {
        // Going through the operator builds the path, and also means that a null member throws
        // here.
        members.emplace_back(member.key(), (*this)[member.key()]);
    }
    return members;
}

template <>
bool DataNode::As() const {
    if (!value->is_boolean()) Fail("must be true or false");
    return value->get<bool>();
}

template <>
int DataNode::As() const {
    // A number written as 3.0 is refused, since JSON parsing stores it as floating point; 3
    // passes.
    if (!value->is_number_integer() || !Fits<int>(*value)) Fail("must be a whole number");
    return value->get<int>();
}

template <>
float DataNode::As() const {
    if (!value->is_number() || !Fits<float>(*value)) Fail("must be a number");
    return value->get<float>();
}

template <>
std::string DataNode::As() const {
    if (!value->is_string()) Fail("must be a text");
    return value->get<std::string>();
}

template <>
Vec2 DataNode::As() const {
    const std::vector<float> numbers = Numbers(2);
    return {numbers[0], numbers[1]};
}

template <>
Vec3 DataNode::As() const {
    const std::vector<float> numbers = Numbers(3);
    return {numbers[0], numbers[1], numbers[2]};
}

template <>
Color DataNode::As() const {
    // A value that is not a string already fails in the inner call, with the complaint about text.
    const std::optional<Color> color = Color::Parse(As<std::string>());
    if (!color) Fail("must be a colour such as \"#d9a441\"");
    return *color;
}

// Always throws, so callers need no return after it and may rely on what they have just checked.
void DataNode::Fail(std::string_view complaint) const {
    throw ResourceError(
        fmt::format("{}: {} {}", file, keyPath.empty() ? "the file" : keyPath, complaint));
}

DataNode DataNode::Below(const Json& child, std::string childKey) const {
    return {{value, &child}, file, keyPath + childKey};
}

// The exact length is assured here, which lets the vector readers index without a check.
std::vector<float> DataNode::Numbers(std::size_t count) const {
    std::vector<float> numbers = AsList<float>();
    if (numbers.size() != count) Fail(fmt::format("must be a list of {} numbers", count));
    return numbers;
}

}  // namespace engine
