/// Tells the player, and not only the log, that the game cannot save: shown from the first save
/// that fails until one works again.
#pragma once

#include "engine/platform/preferences.h"
#include "engine/scene/component.h"

namespace shell {

class SavingNotice : public engine::Component {
public:
    engine::Ref<engine::SceneObject> notice;  ///< On another object, which is switched.

private:
    void OnFrame() override {
        const bool isFailing = engine::Preferences::IsFailing();
        if (notice->IsActive() != isFailing) notice->SetActive(isFailing);
    }
};

}  // namespace shell
