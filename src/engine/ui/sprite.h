/// A picture for the interface: an SVG drawing, which stays sharp at any size, or a bitmap.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct Picture;
struct Texture;

/// Cheap to copy. An empty one stands for "no picture".
class Sprite {
public:
    Sprite() = default;
    /// From the resources, without the extension: `Sprite("icons/pause")`. A missing or damaged
    /// file is logged and leaves the sprite empty.
    explicit Sprite(std::string_view path);
    explicit Sprite(Texture bitmap);

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// As drawn by the artist, in pixels; zero when empty.
    Vec2 Size() const;

private:
    friend class Painter;

    std::shared_ptr<const Picture> picture;
};

}  // namespace engine
