/*
 * Switches between named panels and keeps a stack of the items to return to. A button's click
 * leads to SetState, which finds the item, shows its panel and pushes it if it is marked to be
 * remembered. OnBack pops the stack and shows the new top without pushing it again. The current
 * item and the stack are pointers into menuItems, so resizing that vector would leave them
 * dangling.
 */
#include "shell/menu/custom_menu_controller.h"

namespace shell {

void CustomMenuController::SetState(std::string_view name) {
    if (const MenuItems* item = name.empty() ? nullptr : DetectState(name)) SetState(*item);
}

void CustomMenuController::SetState(const MenuItems& item) {
    SetCurrentItem(item);
    AddLastState();
}

void CustomMenuController::SetCurrentItem(const MenuItems& item) {
    currentItem = &item;
    EnablePanel();
}

void CustomMenuController::OnBack() {
    // The bottom item is never popped. If A and B are remembered and C is shown without being so,
    // going back leads to A, not B.
    if (lastItems.size() < 2) return;
    lastItems.pop_back();
    SetCurrentItem(*lastItems.back());
}

void CustomMenuController::OnCreated() {
    Instance = this;
    for (const MenuItems& item : menuItems) {
        for (const Exit& exit : item.exits) {
            exit.exitButton->clicked.Add(*this, [this, &exit] { SetState(exit.ExitName); });
        }
    }
}

const MenuItems* CustomMenuController::DetectState(std::string_view name) const {
    // Searched from the end, so of several items with one name the last is found, and its flag
    // decides whether it is remembered.
    for (auto item = menuItems.rbegin(); item != menuItems.rend(); ++item) {
        if (item->Name == name) return &*item;
    }
    return nullptr;
}

void CustomMenuController::EnablePanel() const {
    for (const MenuItems& item : menuItems) item.panel->SetActive(item.Name == currentItem->Name);
}

void CustomMenuController::AddLastState() {
    // Going to the item already on top adds nothing, or going back would seem to do nothing.
    if (currentItem->last && (lastItems.empty() || lastItems.back() != currentItem)) {
        lastItems.push_back(currentItem);
    }
}

void ExitItem::OnCreated() {
    using Menu = CustomMenuController;
    if (OnBack) {
        // Instance is used right here, whereas the other branch looks it up only at the click.
        exitButton->clicked.Add(*Menu::Instance, &Menu::OnBack);
    } else {
        exitButton->clicked.Add(*this, [this] { Menu::Instance->SetState(ExitName); });
    }
}

}  // namespace shell
