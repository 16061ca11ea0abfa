/// A menu of named panels, with a stack to go back along.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls/button.h"

namespace shell {

struct Exit {
    std::string ExitName;  ///< Of the item that it leads to.
    engine::Ref<engine::Button> exitButton;
};

struct MenuItems {
    std::string Name;  ///< Items of one name are shown together.
    engine::Ref<engine::SceneObject> panel;
    bool last = false;  ///< Going there is remembered.
    std::vector<Exit> exits;
};

class CustomMenuController : public engine::Component {
public:
    std::string startState;
    std::vector<MenuItems> menuItems;  ///< Not to be changed once the scene runs.

    static inline engine::PerRunRef<CustomMenuController> Instance;

    /// A name that no item has changes nothing.
    void SetState(std::string_view name);
    void SetState(const MenuItems& item);
    const MenuItems* CurrentItem() const { return currentItem; }
    /// Shows it without remembering it.
    void SetCurrentItem(const MenuItems& item);
    /// To the remembered item before the latest, if there is one.
    void OnBack();

private:
    void OnCreated() override;
    void OnStarted() override { SetState(startState); }
    const MenuItems* DetectState(std::string_view name) const;
    void EnablePanel() const;
    void AddLastState();

    const MenuItems* currentItem = nullptr;
    std::vector<const MenuItems*> lastItems;
};

/// Makes a button that is on no item's list an exit, or the way back.
class ExitItem : public engine::Component {
public:
    std::string ExitName;
    engine::Ref<engine::Button> exitButton;
    bool OnBack = false;  ///< Then the controller has to be there first.

private:
    void OnCreated() override;
};

}  // namespace shell
