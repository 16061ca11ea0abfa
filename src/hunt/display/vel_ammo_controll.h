/// The ammunition counter, with an icon for each place in the magazine.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hunt {

class VelAmmoControll : public engine::Component {
public:
    engine::Ref<engine::Text> AmmoLabel;
    engine::Ref<engine::SceneObject> ammoAnchor;  ///< Without it there are no icons.
    engine::ObjectTemplate ammoImgBlueform;       ///< Has an image.
    engine::Sprite activeImg, disactiveImg;

    static inline engine::PerRunRef<VelAmmoControll> Instance;

    void SetGunAmmo(const std::string& value) { AmmoLabel->text = value; }
    void SetImageAmmo(int ammoPack);
    void DestroyAllWeapons();
    void ChangeBulletSprite(int ammoInGun);

private:
    void OnCreated() override;

    std::vector<engine::Ref<engine::Image>> ammoImg;
};

}  // namespace hunt
