/// Marks its scene as the main menu.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace shell {

class NMenu : public engine::Component {
public:
    static inline engine::PerRunRef<NMenu> Instance;

    static int NextLevelIndex() { return *nextLevelIndex; }
    static const std::string& NextLevelName() { return *nextLevelName; }
    /// Both refuse a scene that is not in the build. The name may be empty.
    static void SetNextLevelIndex(int index);
    static void SetNextLevelName(const std::string& name);

private:
    void OnCreated() override;

    static inline engine::PerRun<int> nextLevelIndex{1};
    static inline engine::PerRun<std::string> nextLevelName;
};

}  // namespace shell
