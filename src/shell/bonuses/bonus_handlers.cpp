/*
 * Checks timed bonuses against a clock made of a known date plus the real time elapsed since.
 * Consumable bonuses are paid through their shop item's `delivered` event, and subscribable ones
 * set its `isUnlocked` flag. A separate parser feeds release dates from the configuration into the
 * items, whose change event restarts the watch.
 */
#include "shell/bonuses/bonus_handlers.h"

#include <nlohmann/json.hpp>

#include "engine/platform/packaged_file.h"
#include "engine/platform/preferences.h"
#include "foundation/config/kelconfigs_handler.h"
#include "foundation/config/kio_app_params.h"
#include "foundation/startup/orra_resources_manager.h"
#include "foundation/time/date_time_utc_request_manager.h"

namespace shell {

using namespace engine;
using foundation::KelconfigsHandler;
using NetworkTime = foundation::DateTimeUTCRequestManager;

void BonusHandler::Synchronise(DateTime time) {
    currentDateTime = time;
    startTime = Time::RealNow();
}

DateTime BonusHandler::Now() const {
    return currentDateTime + SpanOfSeconds(Time::RealNow() - startTime);
}

void ConsumableBonusHandler::OnCreated() {
    if (*NetworkTime::IsLoadedConfig) {
        // The network date may be old by now, so the time since it loaded is added: loaded at
        // 12:00:00 and begun 30 seconds later, the clock starts at 12:00:30.
        Begin(NetworkTime::CurrentDateTime() +
              SpanOfSeconds(Time::RealNow() - *NetworkTime::ConfigLoadTimeSinceStartup));
    } else {
        NetworkTime::onSendDate->Add(*this, &ConsumableBonusHandler::Begin);
    }
}

void ConsumableBonusHandler::Begin(DateTime time) {
    Synchronise(time);
    if (!consumableBonus || !consumableBonus->ShopData) return;
    Run(requestHandleType == RequestHandleType::Dynamic ? Watch() : ChangeBonus());
}

Routine ConsumableBonusHandler::Watch() {
    while (true) {
        co_await ChangeBonus();
        co_await RealSeconds(float(SecondsOf(consumableBonus->Duration())));
    }
}

Routine ConsumableBonusHandler::ChangeBonus() {
    if (!consumableBonus->TimeCheck(Now())) co_return;
    // In a loader, say, there is no wallet to take it.
    while (!consumableBonus->ShopData->delivered.HasListeners()) co_await NextFrame();

    // Lives to the end of the routine, covering both the new due date and the delivery. The wait
    // for listeners comes before it, so that the batch is not held open across frames.
    const Preferences::Batch wholePayment;
    // Asks the clock again, since the wait above may have lasted long after the check.
    consumableBonus->AddTime(Now());
    consumableBonus->ShopData->delivered.Raise();
    consumableBonus->TimeCheck(Now());
}

void SubscribableBonusHandler::OnEnabled() {
    if (!subscribableBonus || !subscribableBonus->shopData) return;
    NetworkTime::onSendDate->Add(*this, [this](DateTime time) {
        Synchronise(time);
        WatchAnew();
    });
    subscribableBonus->onChangeReleaseDate.Add(*this, &SubscribableBonusHandler::WatchAnew);
    WatchAnew();
}

void SubscribableBonusHandler::WatchAnew() {
    // Ends the previous watch first, so that new dates and network times don't pile up parallel
    // ones.
    StopRoutines();
    Run(Watch());
}

void SubscribableBonusHandler::OnDisabled() {
    NetworkTime::onSendDate->Remove(*this);
    if (subscribableBonus) subscribableBonus->onChangeReleaseDate.Remove(*this);
    StopRoutines();
}

// Ends once the content is unlocked; a new network time, a changed release date or enabling the
// component starts it again.
Routine SubscribableBonusHandler::Watch() {
    while (!ChangeBonus()) co_await RealSeconds(DELAY);
}

bool SubscribableBonusHandler::ChangeBonus() {
    // Stores a negative result too, so a fresh check can lock the content again.
    return subscribableBonus->shopData->isUnlocked = subscribableBonus->TimeCheck(Now());
}

void LumSubscribableBonusDateParser::OnStarted() {
    foundation::OrraResourcesManager::isInitPlugin([this] { KelParse(); }, this);
}

void LumSubscribableBonusDateParser::KelParse() const {
    if (std::exchange(*isInitialized, true)) return;
    if (local) {
        const auto shipped = foundation::KioAppParamsInside::KIO_DEFAULT_CONFIG_FILE_NAME;
        // Written under the key that is read below, so both branches share the rest; it replaces
        // the stored configuration.
        Preferences::SetString(KelconfigsHandler::cacheKey, PackagedFile::ReadNow(shipped));
    } else {
        KelconfigsHandler::KelConfigs();
    }
    const Json document = ParseJsonOrNull(Preferences::GetString(KelconfigsHandler::cacheKey));
    for (const auto& item : contents) {
        const Json& date = Member(document, "offers", "config", "Contents", item->shopData->id);
        // An item that the configuration doesn't mention keeps its date.
        if (!date.is_null()) item->SetReleaseDateString(TextOf(date));
    }
}

}  // namespace shell
