/// The looks of the dog and the drone: choosing one before the hunt, and wearing it there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"

namespace shell {

struct SkinData {
    engine::Sprite iconSprite;
    std::string skinId;
};

class SkinSelector : public engine::Component {
public:
    /// With the target's identifier behind it, the key of the chosen skin's position.
    static constexpr std::string_view SELECTED_SKIN = "selectedSkin";

    std::string targetSkinId = "Dog";
    std::vector<engine::Ref<engine::Toggle>> skinToggles;
    std::vector<SkinData> skinDatas;  ///< One for each toggle.
    engine::Ref<engine::Image> selectedSkinImage;
    engine::Event<> onAnySkinChanged;

    /// In this visit; what is stored from an earlier one does not count.
    bool SkinWasSelected() const { return wasSelected; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnToggleValueChanged();
    void Record() const;

    bool wasSelected = false;
};

/// Shows the chosen one of several objects; with no choice, none.
class SkinGoChanger : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> skins;
    std::string targetSkinId = "Dog";

    void SetSkin();

private:
    void OnStarted() override { SetSkin(); }
};

/// Gives its object's mesh the chosen material; with no choice, the mesh keeps its own.
class SkinMaterialChanger : public engine::Component {
public:
    std::vector<engine::Material> skins;
    std::string targetSkinId = "Drone";

    void SetSkin();

private:
    void OnStarted() override { SetSkin(); }
};

}  // namespace shell
