/// One texture for all letters, icons and corners, so that a whole screen is a draw call or two.
#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Atlas {
public:
    /// What was rasterised, and how; the numbers mean whatever their maker likes.
    struct Key {
        std::size_t source;
        int a, b, c;

        bool operator==(const Key&) const = default;
    };
    struct Patch {
        Rect uv;      ///< `min` belongs to the lower left corner.
        Vec2 size;    ///< Pixels.
        Vec2 offset;  ///< Kept for the maker.
    };

    Atlas();

    const Texture& Sheet() const { return sheet; }
    /// A point of plain white.
    Vec2 White() const { return white; }

    const Patch* Find(const Key& key) const;
    /// With no room left, the patch has no size and the atlas says that it is full.
    const Patch& Add(const Key& key, const Texture& bitmap, Vec2 offset = {});

    bool IsFull() const { return isFull; }
    /// Forgets every patch, and doubles the sheet unless it is at its largest.
    void MakeRoom();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    void Reset(int side);

    Texture sheet;
    std::unordered_map<Key, Patch, Hash> patches;
    Vec2 white;
    glm::ivec2 pen;  ///< Patches stand on shelves, filled from the upper left.
    int shelfHeight = 0;
    bool isFull = false;
};

}  // namespace engine
