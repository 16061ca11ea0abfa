/*
 * Stores the position of the toggle that is on under a key built from the target's identifier, and
 * reads it back to dress the target. SkinSelector writes when a toggle changes and once more when
 * it is disabled; the two changers read when they start. Both sides therefore need the same
 * targetSkinId and the same order of skins.
 */
#include "shell/setup/skins.h"

#include "engine/render/mesh_renderer.h"
#include "foundation/save/keystash_helper.h"

namespace shell {
namespace {

using namespace engine;
using foundation::KeystashHelper;

std::string KeyOf(const std::string& targetSkinId) {
    return std::string(SkinSelector::SELECTED_SKIN) + targetSkinId;
}

/// -1 for none.
int StoredSkin(const std::string& targetSkinId) {
    return KeystashHelper::GetInt(KeyOf(targetSkinId), -1);
}

}  // namespace

void SkinSelector::OnEnabled() {
    for (const auto& toggle : skinToggles) {
        toggle->changed.Add(*this, &SkinSelector::OnToggleValueChanged);
    }
}

void SkinSelector::OnDisabled() {
    Record();
    for (const auto& toggle : skinToggles) toggle->changed.Remove(*this);
}

void SkinSelector::OnToggleValueChanged() {
    // Set before the event goes out, because StartGameButton answers it by asking
    // SkinWasSelected().
    wasSelected = true;
    Record();
    onAnySkinChanged.Raise();
}

void SkinSelector::Record() const {
    for (int i = 0; i < int(skinToggles.size()); ++i) {
        if (!skinToggles[i]->IsOn()) continue;
        KeystashHelper::SetInt(KeyOf(targetSkinId), i);
        selectedSkinImage->sprite = skinDatas.at(i).iconSprite;
    }
}

void SkinGoChanger::SetSkin() {
    const int chosen = StoredSkin(targetSkinId);
    // The -1 for no choice equals no index, so every object is switched off.
    for (int i = 0; i < int(skins.size()); ++i) skins[i]->SetActive(i == chosen);
}

void SkinMaterialChanger::SetSkin() {
    const int chosen = StoredSkin(targetSkinId);
    if (chosen < 0 || chosen >= int(skins.size())) return;
    Object().Get<MeshRenderer>().MainMaterial() = skins[chosen];
}

}  // namespace shell
