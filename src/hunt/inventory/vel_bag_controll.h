/// The carcass bag, or the truck's load bed: a count of whole carcasses that lasts for one hunt.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hunt {

class VelAnimalsLogic;

class VelBagControll : public engine::Component {
public:
    struct Interface {
        engine::Ref<engine::FadeGroup> backpack;
        engine::Ref<engine::Image> progress;
        float alphaSpeed = 2;  ///< A second of game time, like the next.
        float progressSpeed = 1;
    };

    float slots = 0;
    float items = 0;
    bool pickup = false;  ///< The bag is a load bed, whose door is shut afterwards.
    engine::Ref<engine::Text> capacityText;
    engine::Ref<engine::SceneObject> PickUpMassage;
    engine::Ref<engine::SceneObject> BagDoneMassage;  ///< The bag is full.
    Interface backpackInterface;

    static inline engine::PerRunRef<VelBagControll> instance;

    /// A full bag only shows itself, and the carcass stays.
    void AddToBackpack(VelAnimalsLogic& animal);

private:
    void OnCreated() override { instance = this; }
    engine::Routine Fill();
    engine::Routine ShowPanel();
};

}  // namespace hunt
