/// Buttons that wear a "new" tag until they have been pressed once.
#pragma once

#include <string>
#include <string_view>

#include "foundation/save/keystash_helper.h"
#include "foundation/views/abstract_views.h"

namespace shell {

// Derived classes supply the key and the tag, and this class reads, saves and hides. Nothing here
// switches a tag on, so it must be active in the scene to be seen at all.
class TaggedButton : public foundation::AbstractButtonView {
private:
    /// The save-store flag that it has been pressed.
    virtual std::string SeenKey() const = 0;
    // Called on every press, so the reference behind it must be filled in.
    virtual engine::SceneObject& Tag() const = 0;

    void OnEnabled() override {
        if (foundation::KeystashHelper::GetBool(SeenKey(), false)) Tag().SetActive(false);
    }
    void OnButtonClicked() override {
        foundation::KeystashHelper::SetBool(SeenKey(), true);
        Tag().SetActive(false);
    }
};

class DisableNewTag : public TaggedButton {
public:
    std::string buttonId;
    engine::Ref<engine::SceneObject> newTag;

private:
    static constexpr std::string_view NEW_TAG = "NewTag";

    // A buttonId of "shop" gives "NewTagshop". Buttons with the same id share one flag.
    std::string SeenKey() const override { return std::string(NEW_TAG) + buttonId; }
    engine::SceneObject& Tag() const override { return *newTag; }
};

class SelectMapButton : public TaggedButton {
public:
    int mapId = 0;
    engine::Ref<engine::SceneObject> newMapTag;

private:
    static constexpr std::string_view SELECT_MAP_KEY = "SelectedMap";

    // A mapId of 3 gives "SelectedMap3".
    std::string SeenKey() const override { return fmt::format("{}{}", SELECT_MAP_KEY, mapId); }
    engine::SceneObject& Tag() const override { return *newMapTag; }
};

}  // namespace shell
