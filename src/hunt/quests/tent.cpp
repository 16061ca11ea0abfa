/*
 * Switches the tent's panel between three sections, the quests, the shop and the gold, and the
 * shop between its four pages. A shop page is chosen in ShowShopPage, which then brings up the
 * shop section through ShowSection; the look of the main tabs follows from the section alone.
 * OpenTent changes no section, so the tent reopens where it was left unless a caller picks
 * another.
 */
#include "hunt/quests/tent.h"

#include "hunt/state/n_game_menu.h"

namespace hunt {

using namespace engine;

void Tent::OpenTent() {
    NGameMenu::Instance->OnShop();
    tentPanel->SetActive(true);
}

void Tent::OpenQuestPanel() {
    ShowSection(mobileQuestPanel);
}

void Tent::OpenWeaponPanel() {
    ShowShopPage(weapon);
    NGameMenu::Instance->SetWeaponPanel();
}

void Tent::OpenBagPanel() {
    ShowShopPage(bag);
    NGameMenu::Instance->SetEquiomentPanel();
}

void Tent::OpenFoodPanel() {
    ShowShopPage(food);
    NGameMenu::Instance->SetFoodPanel();
}

void Tent::OpenOtherPanel() {
    OpenTent();
    ShowShopPage(other);
    NGameMenu::Instance->SetOtherPanel();
}

void Tent::OpenGoldPanel() {
    OpenTent();
    ShowSection(mobileShopMoneyPanel);
}

void Tent::OnCreated() {
    if (!Instance) Instance = this;
}

void Tent::OnStarted() {
    CloseTent();
    // Chosen while the tent is closed, so that its first opening shows the quest board.
    OpenQuestPanel();
}

void Tent::ShowSection(const Ref<SceneObject>& section) {
    for (const auto& panel : {mobileQuestPanel, mobileShopPanel, mobileShopMoneyPanel}) {
        panel->SetActive(panel == section);
    }
    // On the gold page, both tabs are lit.
    WeaponButtonOn->SetActive(section != mobileQuestPanel);
    WeaponButtonOff->SetActive(section == mobileQuestPanel);
    QuestButtonOn->SetActive(section != mobileShopPanel);
    QuestButtonOff->SetActive(section == mobileShopPanel);
}

void Tent::ShowShopPage(const Page& chosen) {
    for (const Page* page : {&weapon, &bag, &food, &other}) {
        // Pages are told apart by address, so the argument must be one of the four members: a copy
        // would match none and leave all the pages hidden.
        const bool isChosen = page == &chosen;
        page->panel->SetActive(isChosen);
        page->img->sprite = isChosen ? page->activeSprite : page->disactiveSprite;
        page->line->SetActive(isChosen);
    }
    ShowSection(mobileShopPanel);
}

}  // namespace hunt
