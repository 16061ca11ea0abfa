/*
 * Decides when and with what data a scene's analytics events go out. CustomAnalyticsSender sets
 * its parameters, waits out its delay and then reads the context words; EventMark builds its data
 * from fixed pairs and sends at once.
 */
#include "services/analytics/senders.h"

#include <limits>

#include "services/analytics/event_manager.h"

namespace services {

using namespace engine;

void CustomAnalyticsSender::Fire() {
    parameters.SetParameters();
    CustomSend();
}

void CustomAnalyticsSender::CustomSend() {
    // The least delay that counts is the smallest float above 0.
    if (delay <= std::numeric_limits<float>::denorm_min()) {
        Send();
    } else if (Object().IsActiveInHierarchy()) {
        Run(SendLater());
    } else {
        After(delay, [this] { Send(); });
    }
}

Routine CustomAnalyticsSender::SendLater() {
    co_await RealSeconds(delay);
    Send();
}

void CustomAnalyticsSender::Send() const {
    if (paramKeys.empty()) return AnaliticsBridge::LogEvent(eventName);
    TextMap data;
    AnaliticsBridge::LogEventWithData(eventName,
                                      AnalyticsDictionaryExtensions::TryAddWords(data, paramKeys));
}

void EventMark::Activate() const {
    if (eventName.empty()) return Log::Error("Пустое имя эвента!");
    Log::Info("Log Event: {}", eventName);
    TextMap map;
    for (const auto& [key, data] : eventData) {
        // Empty texts are refused before TryAdd is reached. A refused pair is logged and skipped
        // while the rest still go; if none is left, the event is sent without data.
        if (key.empty() || data.empty() || !TryAdd(map, key, data)) {
            Log::Error("Ошибка при добавлении данных(Key:{},Data:{})", key, data);
        }
    }
    if (map.empty()) return AnalyticsManager::EventManager::LogEvent(eventName);
    AnalyticsManager::EventManager::LogEventWithData(eventName, map);
}

}  // namespace services
