#include "engine/render/environment.h"

#include "engine/scene/component.h"

namespace engine {
namespace {

/// Kept on an object, the environment ends with its scene.
struct EnvironmentHolder : Component {
    Environment environment;
};

PerRunRef<EnvironmentHolder> holder;

}  // namespace

Environment& Environment::Current() {
    if (!holder) holder = CreateObject("Environment").Add<EnvironmentHolder>();
    return holder->environment;
}

}  // namespace engine
