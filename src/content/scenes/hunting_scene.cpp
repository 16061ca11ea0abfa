#include "content/scenes/hunting_scene.h"

#include "content/grounds/ground_scene.h"
#include "content/grounds/walker.h"

namespace content {

engine::SceneDefinition HuntingScene(std::string name, const std::string& ground) {
    return {.name = std::move(name),
            .build = [ground] { BuildWalker(BuildGround(ground).camp.start); },
            .prepare = [ground] { return Ground::Preparation(ground); }};
}

}  // namespace content
