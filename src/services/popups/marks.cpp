/*
 * Turns a mark's request into a pop-up by looking up its key in the run's shared `MarkData`. A
 * request passes through one shared slot until the scheduler is initialised, then through the
 * optional delay, and the key's switch is read at the very end, so a change made meanwhile still
 * counts.
 */
#include "services/popups/marks.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/scene/resources.h"
#include "services/popups/block_manager.h"
#include "services/popups/interstitial_manager.h"

namespace services {

using namespace engine;

namespace {

PerRun<std::optional<MarkData>> loaded;

void Request(std::string_view key) {
    if (MarkData::Load().IsShowing(key)) InterstitialEventManager::ShowInterstitial();
}

}  // namespace

MarkData& MarkData::Load() {
    if (*loaded) return **loaded;
    MarkData& data = loaded->emplace();
    if (const auto file = Resources::Find<TextAsset>(path)) {
        for (const Json& row : ParseJson(file->text)) {
            // Nothing but the JSON `true` switches a key on; 1 or "true" leaves it off.
            data.InterstitialKeys.push_back(
                {TextOf(Member(row, "key")), Member(row, "isShowing") == true});
        }
    }
    return data;
}

bool MarkData::IsShowing(std::string_view key) const {
    const auto found = std::ranges::find(InterstitialKeys, key, &InterstitialKey::key);
    return found != InterstitialKeys.end() && found->isShowing;
}

void Mark::SendMark() {
    const auto send = [mark = Ref(*this)] {
        if (mark) mark->SendAction();
    };
    // A full slot means that a handler is already registered, and it will run whatever the slot
    // then holds.
    if (std::exchange(*markAction, send)) return;
    // Empties the slot before the call, so that a request made during it registers a new handler.
    InterstitialManager::OnInitHandler([] { std::exchange(*markAction, {})(); });
}

void Mark::SendAction() {
    const std::vector<InterstitialKey>& keys = MarkData::Load().InterstitialKeys;
    if (index < 0 || index >= int(keys.size())) return;
    if (delay <= 0) return Request(keys[index].key);
    BlockManager::CallBlock();
    Run(SendLater(keys[index].key));
}

Routine Mark::SendLater(std::string key) {
    co_await RealSeconds(delay);
    Request(key);
}

void ButtonMark::OnEnabled() {
    currentButton = Object().Get<Button>();
    currentButton->clicked.Add(*this, &ButtonMark::SendMark);
}

void ButtonMark::OnDisabled() {
    if (currentButton) currentButton->clicked.Remove(*this);
}

void InterstitialButton::OnButtonClicked() {
    if (!interstitialWindow) return;
    interstitialWindow->ActivateInterstitialWindow(interstitialAction == InterstitialAction::Open);
}

}  // namespace services
