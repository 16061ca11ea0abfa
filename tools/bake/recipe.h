/// A recipe, or one value inside it. Every value knows its file and key, so that whatever is
/// missing, misspelt or out of range is reported where the artist can find it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "bake/kit/space.h"

namespace bake {

/// A row of a table that a recipe chooses from by name.
template <class T>
struct Named {
    std::string_view name;
    T value;
};

class Recipe {
public:
    static Recipe Load(const std::filesystem::path& file);
    static Recipe Parse(std::string_view text, std::string fileName);

    bool Has(std::string_view key) const;
    Recipe operator[](std::string_view key) const;
    /// The elements of a list, or the members of an object in the order written.
    std::vector<Recipe> Items(std::size_t atLeast = 0) const;
    /// The key under which this value stands in its object.
    const std::string& Name() const { return name; }

    bool Flag() const;
    float Number() const;
    float Number(float min, float max) const;
    int Integer(int min, int max) const;
    std::string Text() const;
    Vec2 Pair() const;
    Vec3 Triple() const;
    /// "#RRGGBB", "#RRGGBBAA", or the name of a colour in the recipe's "palette".
    Color Colour() const;

    float NumberOr(std::string_view key, float fallback) const;

    /// The value of the table's row that this text names.
    template <class T, std::size_t size>
    const T& OneOf(const Named<T> (&table)[size]) const {
        const std::string text = Text();
        std::string names;
        for (const Named<T>& row : table) {
            if (row.name == text) return row.value;
            names.append(" ").append(row.name);
        }
        Fail("must be one of:" + names);
    }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails on the first key that nobody has asked for: most likely a misspelt optional one.
    void RejectUnreadKeys() const;

private:
    struct Document;

    Recipe(std::shared_ptr<Document> document, const nlohmann::ordered_json& value,
           std::string path, std::string name);
    std::vector<Recipe> Children() const;
    std::vector<float> Numbers(std::size_t count) const;

    std::shared_ptr<Document> document;
    const nlohmann::ordered_json* value;
    std::string path;
    std::string name;
};

}  // namespace bake
