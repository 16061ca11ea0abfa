/*
 * Puts the gold chip in the upper right corner and hangs from it a note that appears on payment of
 * the timed bonus and fades away.
 */
#include "content/menu/top_bar.h"

#include "content/bonuses/bonuses.h"
#include "content/items/wallet.h"
#include "content/theme/theme.h"
#include "engine/ui/tween.h"
#include "shell/bonuses/bonus_views.h"

namespace content {
namespace {

using namespace engine;

/// "+25" under the gold, for a moment, when the timed bonus is paid.
void AddPaymentNote(SceneObject& purse) {
    Text& note = Shadowed(Tinted(Figure(purse, "", 26), palette::amber));
    At(note, anchor::bottom, {0, -36});
    const std::shared_ptr<hunt::ShopData> wage = Bonuses::Current().timed->ShopData;
    auto& view = purse.Add<shell::ConsumableBonusViewController>();
    view.shopData = wage;
    view.ConsumableBonusText = note;

    // Runs from opaque to clear in five seconds.
    auto& fade = note.Object().Add<AlphaTween>();
    fade.from = 1;
    fade.to = 0;
    fade.duration = 5;
    // The reset must come before the play, so that a payment during a fade starts the note again
    // from full.
    wage->delivered.Add(fade, &Tween::ResetToStart);
    wage->delivered.Add(fade, &Tween::PlayForward);
}

}  // namespace

SceneObject& TopBar(Element canvas) {
    auto& row = Named(At(Row(canvas), anchor::topRight, {40, 26}), "Top bar");
    // `AddWallet` runs here, so a scene should build this bar once.
    auto& purse = Sized(Padded(GoldChip(row, AddWallet()), {20, 0}), {0, 52});
    AddPaymentNote(purse);
    return row;
}

}  // namespace content
