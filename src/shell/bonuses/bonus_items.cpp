/*
 * Stores dates field by field in the preferences and works out how long a timed bonus has left.
 * TimeCheck asks the subclass for its ReleaseDate, records the difference with the real time of
 * the check and raises onTimerCheck; RemainingNow runs that record on without reading the date
 * again. The setters write the preferences before they raise onChangeReleaseDate, so a listener
 * that asks for the date gets the new one.
 */
#include "shell/bonuses/bonus_items.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"

namespace shell {
namespace {

using namespace engine;
using namespace std::chrono;
using Parts = std::array<int, 7>;

constexpr const char* partNames[] = {".year",   ".month",  ".day",        ".hour",
                                     ".minute", ".second", ".millisecond"};
constexpr DateTime longAgo = sys_days(year(1) / January / 1);

// The order has to stay that of partNames, since Get and Set pair the two by index.
Parts PartsOf(DateTime date) {
    const year_month_day day(floor<days>(date));
    const hh_mm_ss time(date - sys_days(day));
    return {int(day.year()),
            int(unsigned(day.month())),
            int(unsigned(day.day())),
            int(time.hours().count()),
            int(time.minutes().count()),
            int(time.seconds().count()),
            int(time.subseconds().count())};
}

}  // namespace

DateTime DateTimePrefs::Get(const std::string& key, DateTime fallback) {
    Parts part = PartsOf(fallback);
    for (std::size_t i = 0; i < part.size(); ++i) {
        part[i] = Preferences::GetInt(key + partNames[i], part[i]);
    }
    const year_month_day date = year(part[0]) / part[1] / part[2];
    // Month 2 with day 30 ends here. The time parts are not checked but simply added, so an hour
    // of 25 runs into the next day.
    if (!date.ok()) return fallback;
    return sys_days(date) + hours(part[3]) + minutes(part[4]) + seconds(part[5]) +
           TimeSpan(part[6]);
}

void DateTimePrefs::Set(const std::string& key, DateTime date) {
    const Parts part = PartsOf(date);
    for (std::size_t i = 0; i < part.size(); ++i) Preferences::SetInt(key + partNames[i], part[i]);
    Preferences::Save();
}

bool AbstractBonusItem::TimeCheck(DateTime now) {
    const std::optional<DateTime> date = ReleaseDate();
    if (!date) return false;
    remainingTime = *date - now;
    checkedAt = Time::RealNow();
    onTimerCheck.Raise();
    return now >= *date;
}

std::optional<TimeSpan> AbstractBonusItem::RemainingNow() const {
    if (!checkedAt) return std::nullopt;
    // A check that found 60 seconds left gives 50 ten seconds later, and goes below zero once the
    // date has passed.
    return remainingTime - SpanOfSeconds(Time::RealNow() - *checkedAt);
}

TimeSpan BonusDuration::DurationAsTimeSpan() const {
    switch (periodType) {
        case TimePeriod::Seconds: return seconds(period);
        case TimePeriod::Minutes: return minutes(period);
        case TimePeriod::Hours: return hours(period);
        default: return days(period);
    }
}

std::optional<DateTime> ConsumableBonusItem::ReleaseDate() {
    // With nothing stored the date is long past, so the first TimeCheck returns true.
    return ShopData ? DateTimePrefs::Get("StartDate" + ShopData->Id, longAgo) : longAgo;
}

void ConsumableBonusItem::SetReleaseDate(DateTime date) {
    if (ShopData) DateTimePrefs::Set("StartDate" + ShopData->Id, date);
    ChangeReleaseDate();
}

std::string SubscribableBonusItem::ReleaseDateString() const {
    // The first read stores the configured text under the item's key. From then on a different
    // releaseDateString in the configuration has no effect; only SetReleaseDateString replaces the
    // stored one.
    if (!Preferences::HasKey(Key())) Preferences::SetString(Key(), releaseDateString);
    return Preferences::GetString(Key());
}

void SubscribableBonusItem::SetReleaseDateString(const std::string& value) {
    Preferences::SetString(Key(), releaseDateString = value);
    ChangeReleaseDate();
}

std::optional<DateTime> SubscribableBonusItem::ReleaseDate() {
    const std::string text = ReleaseDateString();
    const std::optional<DateTime> date = ParseDate(text, dateFormat);
    // The exchange runs only after a failed parse. As lastComplaint starts without a value, even
    // an empty text is reported the first time.
    if (!date && std::exchange(lastComplaint, text) != text) {
        Log::Error("The release date \"{}\" of {} cannot be read", text, shopData->id);
    }
    return date;
}

}  // namespace shell
