/*
 * Asks a web service for the time once, when the component starts, and keeps the answer for the
 * static CurrentDateTime. The request runs either with a completion callback or as a routine, and
 * both ways end in OnFinished. That method sorts out failures and passes the body to
 * GetServerTime, which stores the date and then raises onSendDate.
 */
#include "foundation/time/date_time_utc_request_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/platform/numbers.h"
#include "engine/platform/web_request.h"
#include "foundation/logging/store_log.h"

namespace foundation {
namespace {

using namespace engine;

constexpr float timeLimit = 10;  // Seconds of real time.

// A field that is missing or null becomes empty text, and an ordinalDate that does not parse
// becomes 0.
ServerTime ReadServerTime(const Json& answer) {
    const auto text = [&answer](std::string_view key) {
        return Member(answer, key).is_null() ? "" : TextOf(Member(answer, key));
    };
    return {
        .id = text("id"),
        .currentDateTime = text("currentDateTime"),
        .utcOffset = text("utcOffset"),
        .isDayLightSavingsTime = text("isDayLightSavingsTime") == "true",
        .dayOfTheWeek = text("dayOfTheWeek"),
        .timeZoneName = text("timeZoneName"),
        .currentFileTime = text("currentFileTime"),
        .ordinalDate = ParseInt(text("ordinalDate")).value_or(0),
        .serviceResponse = text("serviceResponse"),
    };
}

}  // namespace

// The value does not advance by itself: until an answer arrives it is the device's UTC time from
// OnCreated, and afterwards the time in the answer. Without an instance the device's current time
// is returned.
DateTime DateTimeUTCRequestManager::CurrentDateTime() {
    if (instance) return instance->currentDateTime;
    StoreLog::LogError("ОБъект DateTimeUTCRequestManager не создан");
    return UtcNow();
}

std::string DateTimeUTCRequestManager::SetRequestParametres(std::string_view tempURL,
                                                            std::string_view key,
                                                            std::string_view value) {
    // The first parameter is joined with '?' and later ones with '&': "page" becomes "page?a=1"
    // and then "page?a=1&b=2".
    const char joint = tempURL.find('?') == std::string_view::npos ? '?' : '&';
    return fmt::format("{}{}{}={}", tempURL, joint, key, value);
}

void DateTimeUTCRequestManager::OnCreated() {
    if (instance) return Destroy(Object());
    instance = this;
    currentDateTime = UtcNow();
    KeepAcrossScenes(Object());
}

void DateTimeUTCRequestManager::OnStarted() {
    // Keeps a second object, which OnCreated has given up, from sending its own request.
    if (instance != this) return;
    if (requestThroughAsync) {
        Send();
        // Has to come after Send, which creates the request that is subscribed to.
        request->completed.Add(*this, &DateTimeUTCRequestManager::OnFinished);
    } else {
        Run(Request());
    }
}

Routine DateTimeUTCRequestManager::Request() {
    co_await NextFrame();
    Send();
    co_await request;
    OnFinished();
}

void DateTimeUTCRequestManager::Send() {
    request = WebRequest::Send({.url = url, .timeLimit = timeLimit});
}

void DateTimeUTCRequestManager::OnFinished() {
    // Moving the pointer out empties the member and keeps the answer alive until this method
    // returns.
    const std::shared_ptr<WebRequest> answer = std::move(request);
    if (answer->FailedInTransport()) {
        Log::Info("[Webrequest] error on url={0}; error={1}", url, answer->Error());
    } else if (answer->Status() == 400 || answer->Status() == 502) {
        Log::Info("[Webrequest] error {0}", answer->Text());
    } else {
        Log::Info("[Webrequest] successful={0}", answer->Text());
        try {
            GetServerTime(answer->Text());
        } catch (const std::exception& failure) {
            StoreLog::LogException(failure);
        }
    }
}

void DateTimeUTCRequestManager::GetServerTime(const std::string& response) {
    // An empty body changes nothing and raises no event.
    if (response.empty()) return;
    serverTime = ReadServerTime(ParseJsonOrNull(response));
    const std::optional<DateTime> time = ParseIsoDate(serverTime.currentDateTime);
    // Caught and logged in OnFinished. By now serverTime already holds the fields of this answer.
    if (!time) throw std::runtime_error("The world clock's answer holds no date");
    currentDateTime = *time;
    *IsLoadedConfig = true;
    *ConfigLoadTimeSinceStartup = float(Time::RealNow());
    // Raised last, so listeners find the date, the flag and the load time already set.
    onSendDate->Raise(currentDateTime);
}

}  // namespace foundation
