/*
 * Photographs a model when its picture is first wanted and answers later requests for that name
 * from a map.
 */
#include "content/items/pictures.h"

#include <map>

#include "engine/core/per_run.h"
#include "engine/render/model.h"
#include "engine/scene/resources.h"

namespace content {
namespace {

using namespace engine;

PerRun<std::map<std::string, Sprite>> album;

}  // namespace

Sprite PictureOf(const std::string& model, const Portrait& portrait) {
    // A new name gets an empty sprite here, which the next line takes as not yet photographed.
    Sprite& picture = (*album)[model];
    if (!picture) picture = Sprite(Graphics::Photograph(*Resources::Load<Model>(model), portrait));
    return picture;
}

}  // namespace content
