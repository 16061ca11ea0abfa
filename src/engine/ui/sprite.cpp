/*
 * Builds a sprite's picture, either loaded by its path or wrapped around a bitmap that the sprite
 * takes over.
 */
#include "engine/ui/sprite.h"

#include "engine/core/guard.h"
#include "engine/scene/resources.h"
#include "engine/ui/paint/picture.h"

namespace engine {

Sprite::Sprite(std::string_view path) {
    Guarded([&] { picture = Resources::Load<Picture>(path); });
}

Sprite::Sprite(Texture bitmap) {
    // Taken before the bitmap is moved from.
    const Vec2 size(bitmap.width, bitmap.height);
    picture = std::make_shared<Picture>(Picture{.bitmap = std::move(bitmap), .size = size});
}

Vec2 Sprite::Size() const {
    return picture ? picture->size : Vec2();
}

}  // namespace engine
