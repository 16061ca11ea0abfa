/// An achievement's row in the menu: its progress and, once it is done, its prize.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hunt {

class AchivementsUnlock : public engine::Component {
public:
    std::string key;  ///< With `count`, this names the achievement.
    float count = 0;
    int value = 100;  ///< The prize, in gold.

    engine::Ref<engine::Text> Progress;
    engine::Ref<engine::Image> ProgressBar;
    engine::Color DoneColor;
    engine::Ref<engine::SceneObject> DesableObject;  ///< Hidden when it is done.
    /// The button, and what stands in its place until then. The second child of each shows the
    /// prize.
    engine::Ref<engine::SceneObject> getPrize;
    engine::Ref<engine::SceneObject> notDone;

    /// Pays once, and only for an achievement that is done.
    void GetPrize();

private:
    void OnEnabled() override;
    bool IsDone() const;
    std::string TakenKey() const;
};

}  // namespace hunt
