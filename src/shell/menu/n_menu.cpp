/*
 * Holds the index and name of the next level for the whole run, turning down scenes the build
 * lacks, and keeps a single menu component registered.
 */
#include "shell/menu/n_menu.h"

#include "engine/scene/scenes.h"
#include "foundation/logging/c_debug.h"

namespace shell {
namespace {

using namespace engine;

template <class Level>
void Refuse(const Level& level) {
    foundation::CDebug::LogError(fmt::format("Level {0} not found!", level));
}

}  // namespace

void NMenu::SetNextLevelIndex(int index) {
    // A refused value is only logged, so the earlier choice stands.
    if (index < 0 || index >= Scenes::Count()) return Refuse(index);
    *nextLevelIndex = index;
}

void NMenu::SetNextLevelName(const std::string& name) {
    if (!name.empty() && !Scenes::Exists(name)) return Refuse(name);
    *nextLevelName = name;
}

void NMenu::OnCreated() {
    if (Instance) return Destroy(*this);
    Instance = this;
}

}  // namespace shell
