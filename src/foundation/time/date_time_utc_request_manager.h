/// Network time, for what must not be hurried by setting the device's clock. Asks a world clock
/// once a run; without an answer, the time stays that of the device at the requester's creation.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/dates.h"
#include "engine/scene/component.h"

namespace engine {
class WebRequest;
}

namespace foundation {

/// The world clock's answer. Only `currentDateTime` is used.
struct ServerTime {
    std::string id;
    std::string currentDateTime;
    std::string utcOffset;
    bool isDayLightSavingsTime = false;
    std::string dayOfTheWeek;
    std::string timeZoneName;
    std::string currentFileTime;
    int ordinalDate = 0;
    std::string serviceResponse;
};

class DateTimeUTCRequestManager : public engine::Component {
public:
    std::string url;  ///< Scheme, host and the path "/api/json/est/now".
    /// Asks a frame sooner, and hears of the answer from the request instead of in a routine.
    bool requestThroughAsync = false;

    static inline engine::PerRunRef<DateTimeUTCRequestManager> instance;
    /// Raised once, with the answer in UTC. Whoever comes later reads the two values below.
    static inline engine::PerRun<engine::Event<engine::DateTime>> onSendDate;
    static inline engine::PerRun<bool> IsLoadedConfig;
    /// Real time since start-up at which the answer came.
    static inline engine::PerRun<float> ConfigLoadTimeSinceStartup;

    /// Does not advance. Without a requester: an error line, and the device's time.
    static engine::DateTime CurrentDateTime();

    /// Appends one query parameter to an address.
    static std::string SetRequestParametres(std::string_view tempURL, std::string_view key,
                                            std::string_view value);

private:
    void OnCreated() override;
    void OnStarted() override;
    engine::Routine Request();
    void Send();
    void OnFinished();
    void GetServerTime(const std::string& response);

    engine::DateTime currentDateTime;
    ServerTime serverTime;
    std::shared_ptr<engine::WebRequest> request;
};

}  // namespace foundation
