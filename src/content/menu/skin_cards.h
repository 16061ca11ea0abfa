/// The skins of the dog and of the drone, as the setup and the special offer show them.
#pragma once

#include "content/theme/element.h"
#include "shell/bonuses/bonus_items.h"

namespace content {

struct Wardrobe {
    static constexpr int skinCount = 3;
    static Wardrobe OfDog();
    static Wardrobe OfDrone();

    std::string target;  ///< What its selector and its changer go by.
    std::string kind;    ///< Of its figure, and its icon.
    std::shared_ptr<shell::SubscribableBonusItem> lastSkinRelease;

    /// Skins count from 0.
    engine::Sprite Picture(int skin) const;
    std::string NameKey(int skin) const;
};

/// Shows one object before the last skin's release, and another from then on.
class ReleaseGate : public engine::Component {
public:
    std::shared_ptr<const shell::ContentItem> content;
    engine::Ref<engine::SceneObject> before, after;
    engine::Ref<engine::Control> control;  ///< Works only afterwards.

private:
    void OnFrame() override;
};

/// A lock and the time that is left. Give the gate what is to take their place.
ReleaseGate& ReleaseCountdown(Element parent, const Wardrobe& wardrobe);

}  // namespace content
