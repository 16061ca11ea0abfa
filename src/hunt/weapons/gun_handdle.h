/// Holds the hunter's one weapon: makes it from its template, puts it away, and passes commands on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hunt/inventory/item.h"
#include "hunt/sound/sound_player.h"
#include "hunt/weapons/weapon.h"

namespace hunt {

class GunHanddle : public engine::Component {
public:
    /// The identifiers. A weapon's place here is its index in the display's lists.
    std::vector<std::string> guns;
    engine::Ref<engine::SceneObject> root;  ///< The weapon's parent.
    /// The gift before every hunt, until a quest has been handed in.
    ItemRecord firstWeapon, firstAmmo;

    int GunIndex = 0;
    engine::Ref<Weapon> CurrentGun;

    static inline engine::PerRunRef<GunHanddle> instance;

    /// With no weapon in hand, these do nothing.
    void Shoot();
    void Zoom();
    void Reload();
    void ZoomAdjust(int delta);
    void AnZoom(bool index);
    void RemoveWeapons();

    /// An identifier that is not on the list equips nothing.
    void SetWeapon(std::string_view weaponName);
    void GetWeapons(int index);

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFrame() override;
    void ResetDisplay() const;
    void PutAway();
};

/// The shotgun's sounds, which its animation calls for. It plays on its object's audio source.
class BennelliReload : public engine::Component {
public:
    Clip reload, bolt;

    void Reloads() { Object().Get<engine::AudioSource>().PlayOneShot(reload); }
    void SoundBolt() { Object().Get<engine::AudioSource>().PlayOneShot(bolt); }
};

}  // namespace hunt
