/// Cells, cards and shelves show the thing itself: a photograph of its model.
#pragma once

#include <string>

#include "engine/render/graphics.h"
#include "engine/ui/sprite.h"

namespace content {

/// Of a resource such as "items/meat". Each model is photographed once in a run, the way that it
/// was first asked for.
engine::Sprite PictureOf(const std::string& model, const engine::Portrait& portrait = {});

}  // namespace content
