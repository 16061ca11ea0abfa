/// The two kinds of timed bonus: gold that falls due once a period, and content with a release
/// date.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/platform/dates.h"
#include "hunt/progress/shop_data.h"

namespace shell {

/// A date as seven plain preferences: the key and ".year", ".month" and so on.
struct DateTimePrefs {
    /// What is absent is taken from `fallback`; so is all of a date that does not exist.
    static engine::DateTime Get(const std::string& key, engine::DateTime fallback);
    static void Set(const std::string& key, engine::DateTime date);
};

class AbstractBonusItem {
public:
    engine::Event<> onChangeReleaseDate;
    engine::Event<> onTimerCheck;  ///< `RemainingTime` has been brought up to date.

    virtual ~AbstractBonusItem() = default;
    /// Nothing if it cannot be read.
    virtual std::optional<engine::DateTime> ReleaseDate() = 0;
    /// Negative once the date has passed.
    engine::TimeSpan RemainingTime() const { return remainingTime; }
    /// The time of the last check, run on by the real time since; nothing before the first check.
    /// A consumable bonus is checked only once a period, and a countdown goes by this.
    std::optional<engine::TimeSpan> RemainingNow() const;
    /// Works out the remaining time, announces it, and returns whether the date has come.
    bool TimeCheck(engine::DateTime now);

protected:
    void ChangeReleaseDate() const { onChangeReleaseDate.Raise(); }

private:
    engine::TimeSpan remainingTime{};
    std::optional<double> checkedAt;  ///< Seconds of real time since the start.
};

enum class TimePeriod { Seconds, Minutes, Hours, Days };

struct BonusDuration {
    TimePeriod periodType = TimePeriod::Seconds;
    int period = 30;

    engine::TimeSpan DurationAsTimeSpan() const;
};

class ConsumableBonusItem : public AbstractBonusItem {
public:
    BonusDuration bonusDuration;
    std::shared_ptr<hunt::ShopData> ShopData;

    engine::TimeSpan Duration() const { return bonusDuration.DurationAsTimeSpan(); }
    /// When it is next due; long ago, at first.
    std::optional<engine::DateTime> ReleaseDate() override;
    void SetReleaseDate(engine::DateTime date);
    void AddTime(engine::DateTime now) { SetReleaseDate(now + Duration()); }
};

/// Something that a screen offers only while it is unlocked.
struct ContentItem {
    std::string id;
    bool isUnlocked = false;
};

class SubscribableBonusItem : public AbstractBonusItem {
public:
    std::string releaseDateString;  ///< "MM/dd/yyyy HH:mm"; what is stored wins over it.
    std::shared_ptr<ContentItem> shopData;

    std::string ReleaseDateString() const;
    void SetReleaseDateString(const std::string& value);
    /// A text that does not parse is logged once.
    std::optional<engine::DateTime> ReleaseDate() override;

private:
    static constexpr const char* dateFormat = "%m/%d/%Y %H:%M";

    std::string Key() const { return "ReleaseDateString" + shopData->id; }

    std::optional<std::string> lastComplaint;
};

}  // namespace shell
