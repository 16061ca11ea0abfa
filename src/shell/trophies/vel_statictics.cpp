/*
 * Decides from the save store what the trophy hall and the favourite weapon's label show.
 * ShowTrophy switches the exhibits at the start, and SetTrophey fills the caption for page 0 and
 * then for each page the scroll event reports. Both ask the store afresh each time.
 */
#include "shell/trophies/vel_statictics.h"

#include "engine/platform/unicode.h"
#include "foundation/localisation/localizator.h"
#include "foundation/save/keystash_helper.h"
#include "shell/carousel/snap_view.h"

namespace shell {
namespace {

using namespace engine;
using foundation::KeystashHelper;
using foundation::Localizator;

bool IsTaken(const VelStatictics::Animals& trophy) {
    return KeystashHelper::GetString(trophy.name, "") == "taken";
}

}  // namespace

void VelStatictics::ShowTrophy() {
    for (const Animals& trophy : animals) {
        trophy.animal->SetActive(IsTaken(trophy));
        trophy.unlock->SetActive(!IsTaken(trophy));
    }
}

void VelStatictics::SetTrophey(int page) {
    // A page outside the list leaves the last caption standing.
    if (page < 0 || page >= int(animals.size())) return;
    const Animals& trophy = animals[page];
    const bool isTaken = IsTaken(trophy);
    nameText->text = isTaken ? ToUpper(Localizator::GetString(trophy.name)) : "";
    discriptionText->text = isTaken ? Localizator::GetString(trophy.discription) : "";
    nameImg->color = isTaken ? colors::white : colors::black;
    if (emptyPlaque) emptyPlaque->SetActive(!isTaken);
}

void VelStatictics::OnCreated() {
    ScrollSnapRectTrophey::scrollTropheyEvent->Add(*this, &VelStatictics::SetTrophey);
}

void VelStatictics::OnStarted() {
    ShowTrophy();
    SetTrophey(0);
}

void FavoriteWeapon::OnEnabled() {
    for (std::size_t i = 0; i < key.size(); ++i) {
        const int shots = KeystashHelper::GetInt(key[i], 0);
        // s outlives a disable, so a later enable changes the text only for a higher count. Counts
        // of 4, 9 and 9 name the second weapon.
        if (shots <= s) continue;
        s = shots;
        text->text = ToUpper(Localizator::GetString(names.at(i)));
        if (image) image->sprite = sprites.at(i);
    }
}

}  // namespace shell
