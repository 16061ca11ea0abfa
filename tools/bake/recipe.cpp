/*
 * Parses JSON into one shared document and hands out views of its values, which carry a path for
 * error messages. Stepping to a value through operator[] or Items records its address in the
 * document, and copies of a view share that record. RejectUnreadKeys compares the whole tree with
 * it, so it belongs after the last read. The typed getters check the kind of value first and throw
 * with file and path when it does not fit.
 */
#include "bake/recipe.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

std::optional<Color> ParseHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hexadecimal digit, so anything left over
    // means a bad colour.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without alpha the colour is opaque: #c08040 becomes c08040ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Color(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
}

}  // namespace

// Kept alive by the views, whose raw pointers lead into root; it must not change once parsed.
struct Recipe::Document {
    std::string fileName;
    Json root;
    std::set<const Json*> read;
};

Recipe::Recipe(std::shared_ptr<Document> document, const Json& value, std::string path,
               std::string name)
    : document(std::move(document)), value(&value), path(std::move(path)), name(std::move(name)) {}

Recipe Recipe::Load(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

Recipe Recipe::Parse(std::string_view text, std::string fileName) {
    const auto document = std::make_shared<Document>();
    document->fileName = std::move(fileName);
    try {
        document->root = Json::parse(text);
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", document->fileName, error.what()));
    }
    return {document, document->root, "", ""};
}

// Asking is not reading: a key that is only tested still counts as unused. False for anything but
// an object.
bool Recipe::Has(std::string_view key) const {
    return value->contains(key);
}

Recipe Recipe::operator[](std::string_view key) const {
    if (!value->is_object()) Fail("must be an object");
    const std::string memberPath = fmt::format("{}/{}", path, key);
    // Made only for its path, so that the message names the missing key and not its parent.
    if (!Has(key)) Recipe(document, *value, memberPath, "").Fail("is missing");
    const Json& member = value->at(key);
    document->read.insert(&member);
    return {document, member, memberPath, std::string(key)};
}

// Does not mark anything as read, since RejectUnreadKeys walks with it. In a list the keys are
// positions, such as /layers/0.
std::vector<Recipe> Recipe::Children() const {
    std::vector<Recipe> children;
    if (!value->is_structured()) return children;
    for (const auto& item : value->items()) {
        children.push_back({document, item.value(), path + "/" + item.key(), item.key()});
    }
    return children;
}

std::vector<Recipe> Recipe::Items(std::size_t atLeast) const {
    if (!value->is_structured()) Fail("must be a list");
    if (value->size() < atLeast) Fail(fmt::format("must have at least {} entries", atLeast));
    std::vector<Recipe> items = Children();
    for (const Recipe& item : items) document->read.insert(item.value);
    return items;
}

bool Recipe::Flag() const {
    if (!value->is_boolean()) Fail("must be true or false");
    return value->get<bool>();
}

float Recipe::Number() const {
    if (!value->is_number()) Fail("must be a number");
    return value->get<float>();
}

float Recipe::Number(float min, float max) const {
    const float number = Number();
    if (number < min || number > max) Fail(fmt::format("must lie between {} and {}", min, max));
    return number;
}

int Recipe::Integer(int min, int max) const {
    // A number written 3.0 is refused, as the parser stores it as a floating one.
    if (!value->is_number_integer()) Fail("must be a whole number");
    Number(float(min), float(max));
    return value->get<int>();
}

float Recipe::NumberOr(std::string_view key, float fallback) const {
    return Has(key) ? (*this)[key].Number() : fallback;
}

std::string Recipe::Text() const {
    if (!value->is_string()) Fail("must be a text");
    return value->get<std::string>();
}

std::vector<float> Recipe::Numbers(std::size_t count) const {
    if (!value->is_array() || value->size() != count) {
        Fail(fmt::format("must be a list of {} numbers", count));
    }
    std::vector<float> numbers;
    for (const Recipe& item : Items()) numbers.push_back(item.Number());
    return numbers;
}

Vec2 Recipe::Pair() const {
    const std::vector<float> numbers = Numbers(2);
    return {numbers[0], numbers[1]};
}

Vec3 Recipe::Triple() const {
    const std::vector<float> numbers = Numbers(3);
    return {numbers[0], numbers[1], numbers[2]};
}

// The palette is looked at first. Its entry must itself be hexadecimal, as names do not lead on to
// other names, and a bad entry is reported at its own place in the palette.
Color Recipe::Colour() const {
    const std::string text = Text();
    const Recipe root(document, document->root, "", "");
    const bool named = root.Has("palette") && root["palette"].Has(text);
    const Recipe source = named ? root["palette"][text] : *this;
    if (const std::optional<Color> color = ParseHex(source.Text())) return *color;
    source.Fail("must be a colour such as #c08040, or a name from the palette");
}

void Recipe::Fail(std::string_view problem) const {
    throw std::runtime_error(
        fmt::format("{}: {} {}", document->fileName, path.empty() ? "/" : path, problem));
}

void Recipe::RejectUnreadKeys() const {
    for (const Recipe& child : Children()) {
        // Parent before children: an unused object is reported itself, not by its first member.
        if (!document->read.contains(child.value)) child.Fail("is not used");
        child.RejectUnreadKeys();
    }
}

}  // namespace bake
