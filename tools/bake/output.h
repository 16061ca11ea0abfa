/// Where one recipe's files go. Every function throws when its file cannot be written.
#pragma once

#include <filesystem>
#include <string_view>

#include "bake/kit/image.h"
#include "bake/kit/model.h"

namespace bake {

class Output {
public:
    /// `stem` is a path without an extension; each function adds its own.
    explicit Output(std::filesystem::path stem) : stem(std::move(stem)) {}

    /// For a recipe that makes several files: `(output / "tent").Write(model)`.
    Output operator/(std::string_view name) const { return Output(stem / name); }

    void Write(const Model& model) const;  ///< As ".glb".
    void Write(const Image& image) const;  ///< As ".png".
    void Write(std::string_view extension, std::string_view bytes) const;

private:
    std::filesystem::path stem;
};

}  // namespace bake
