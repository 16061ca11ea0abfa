/// The hunter's base: the panel with the quest board, the four shop pages and the gold page. Time
/// stands still while it is open.
#pragma once

#include "engine/ui/image.h"

namespace hunt {

class Tent : public engine::Component {
public:
    /// A shop page and its tab.
    struct Page {
        engine::Ref<engine::SceneObject> panel;
        engine::Ref<engine::Image> img;
        engine::Sprite activeSprite;
        engine::Sprite disactiveSprite;
        engine::Ref<engine::SceneObject> line;  ///< Underlines the tab of the open page.
    };

    engine::Ref<engine::SceneObject> tentPanel;
    engine::Ref<engine::SceneObject> mobileQuestPanel;
    engine::Ref<engine::SceneObject> mobileShopPanel;
    engine::Ref<engine::SceneObject> mobileShopMoneyPanel;
    /// The two main tabs, shop and quests, each in its lit and its unlit look.
    engine::Ref<engine::SceneObject> WeaponButtonOn, WeaponButtonOff;
    engine::Ref<engine::SceneObject> QuestButtonOn, QuestButtonOff;
    Page weapon, bag, food, other;

    static inline engine::PerRunRef<Tent> Instance;

    void OpenTent();
    /// Only hides the panel; going back to the hunt is up to the menu.
    void CloseTent() { tentPanel->SetActive(false); }

    /// The tabs of the open tent.
    void OpenQuestPanel();
    void OpenWeaponPanel();
    void OpenBagPanel();
    void OpenFoodPanel();
    /// These two can be reached from the hunt display, and open the tent first.
    void OpenOtherPanel();
    void OpenGoldPanel();

private:
    void OnCreated() override;
    void OnStarted() override;
    void ShowSection(const engine::Ref<engine::SceneObject>& section);
    void ShowShopPage(const Page& chosen);
};

}  // namespace hunt
