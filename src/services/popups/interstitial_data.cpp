/*
 * Stores a flag for each window, looks up entries by identifier, and announces open and close
 * requests one after another.
 */
#include "services/popups/interstitial_data.h"

#include <deque>

#include "engine/platform/preferences.h"

namespace services {

using namespace engine;

namespace {

/// The first is the one being announced.
PerRun<std::deque<std::pair<WindowAsset, bool>>> requests;

}  // namespace

bool InterstitialWindow::Status() const {
    return Preferences::GetInt(std::string(INTERSTITIAL_STATUS_KEY) + id) == 1;
}

void InterstitialWindow::SetStatus(bool value) {
    // Only a real change goes further, so writing true twice asks for one close.
    if (Status() == value) return;
    Preferences::SetInt(std::string(INTERSTITIAL_STATUS_KEY) + id, value);
    onChangeStatus.Raise();
    if (value) ActivateInterstitialWindow(false);
}

void InterstitialWindow::ActivateInterstitialWindow(bool status) {
    // The window must already be owned by a shared pointer, or shared_from_this throws.
    InterstitialEventManager::ActivateInterstitialWindow(shared_from_this(), status);
}

void InterstitialData::AddTime() const {
    InterstitialTimerManager::AddTime(interval);
}

EntryAsset FindEntry(const std::vector<EntryAsset>& entries, std::string_view id) {
    for (const EntryAsset& entry : entries) {
        if (entry && entry->id == id) return entry;
    }
    return nullptr;
}

void InterstitialEventManager::ActivateInterstitialWindow(WindowAsset window, bool status) {
    requests->emplace_back(std::move(window), status);
    // More than one means that a call further up the stack is in the loop below, and that loop
    // will announce this request too.
    if (requests->size() > 1) return;
    // The front entry is removed only after its listeners return, which is how a nested call can
    // tell that it is nested. Adding to the end of a deque leaves references to the front valid.
    for (; !requests->empty(); requests->pop_front()) {
        onActivateInterstitialWindow->Raise(requests->front().first, requests->front().second);
    }
}

}  // namespace services
