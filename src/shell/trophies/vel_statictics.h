/// The trophy hall, and the hunter's favourite weapon.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace shell {

/// A trophy that has not been brought home shows a placeholder, and has no caption.
class VelStatictics : public engine::Component {
public:
    struct Animals {
        std::string name;  ///< The key of its record, and of its name in the localisation.
        std::string discription;
        engine::Ref<engine::SceneObject> animal;
        engine::Ref<engine::SceneObject> unlock;  ///< The placeholder.
    };

    std::vector<Animals> animals;  ///< One for each page of the gallery.
    engine::Ref<engine::Image> nameImg;
    engine::Ref<engine::Text> nameText, discriptionText;
    /// Optional: what the caption shows instead while the page's trophy has not been taken.
    engine::Ref<engine::SceneObject> emptyPlaque;

    void ShowTrophy();
    void SetTrophey(int page);

private:
    void OnCreated() override;
    void OnStarted() override;
};

/// Names the weapon that has been fired most, the earlier of equals. With no shot fired, it leaves
/// its text and picture alone.
class FavoriteWeapon : public engine::Component {
public:
    /// For each weapon: the key of its shot counter, that of its name, and its picture.
    std::vector<std::string> key, names;
    std::vector<engine::Sprite> sprites;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;  ///< Optional.

private:
    void OnEnabled() override;

    int s = 0;  ///< The most shots so far.
};

}  // namespace shell
