/*
 * Makes an object usable by adding a Useable whose radius and scale both equal the given reach.
 */
#include "content/hunt/use_point.h"

#include "content/theme/labels.h"

namespace content {

hunt::Useable& UsePoint(engine::SceneObject& object, float reach) {
    auto& point = object.Add<hunt::Useable>();
    point.Radius = point.scale = reach;
    point.iconStandalone = IconSprite("use_key");
    point.iconMobile = IconSprite("use_touch");
    return point;
}

}  // namespace content
