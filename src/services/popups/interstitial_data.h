/// What the pop-up scheduler deals in: windows, the entries that schedule them, the cool-down
/// between them, and the hub through which all of its parts talk.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace services {

class InterstitialWindow : public std::enable_shared_from_this<InterstitialWindow> {
public:
    static constexpr std::string_view INTERSTITIAL_STATUS_KEY = "InterstitialStatus";

    std::string id;  ///< Also the name of its instance.
    engine::ObjectTemplate intestitialWindowBlueform;
    engine::Event<> onChangeStatus;

    /// A stored flag. The scheduler passes over a window that has it, and setting it closes one.
    bool Status() const;
    void SetStatus(bool value);
    void ActivateInterstitialWindow(bool status);
};
using WindowAsset = std::shared_ptr<InterstitialWindow>;

struct InterstitialData {
    std::string id;
    WindowAsset interstitialWindow;
    int interval = 60;  ///< Seconds of cool-down.

    void AddTime() const;
};
using EntryAsset = std::shared_ptr<InterstitialData>;

/// The first of that identifier, or null.
EntryAsset FindEntry(const std::vector<EntryAsset>& entries, std::string_view id);

struct InterstitialCyclesData {
    int NumberOfVersion = 0;
    std::vector<EntryAsset> interstitialData;
};

struct StartInterstitialData {
    int NumberOfVersion = 0;
    EntryAsset interstitialData;
};

/// A deadline in real time.
struct TimerManager {
    double currentTime = engine::Time::RealNow();

    void AddTime(int seconds) { currentTime = engine::Time::RealNow() + seconds; }
    double RestOfTime() const { return currentTime - engine::Time::RealNow(); }
    bool TimeIsOver() const { return RestOfTime() <= 0; }
};

class InterstitialTimerManager {
public:
    /// Replaces the cool-down, also by a shorter one. A time of 0 or less changes nothing.
    static void AddTime(int time) {
        if (time > 0) currentInterstitialCoolDown->AddTime(time);
    }
    static bool TimeIsOver() { return currentInterstitialCoolDown->TimeIsOver(); }

private:
    static inline engine::PerRun<TimerManager> currentInterstitialCoolDown;
};

class InterstitialEventManager {
public:
    static inline engine::PerRun<engine::Event<>> onShowInterstitial;
    static inline engine::PerRun<engine::Event<>> onTestShowInterstitial;
    static inline engine::PerRun<engine::Event<>> onResetCycle;
    /// A request to open (true) or to close a window, which may be null.
    static inline engine::PerRun<engine::Event<const WindowAsset&, bool>>
        onActivateInterstitialWindow;

    static void ShowInterstitial() { onShowInterstitial->Raise(); }
    /// Takes no notice of the cool-down.
    static void ShowTestInterstitial() { onTestShowInterstitial->Raise(); }
    static void ResetCycle() { onResetCycle->Raise(); }
    /// A request made while another is being announced follows it, so that every listener hears
    /// "open" before "close" of a window that closes itself as it opens.
    static void ActivateInterstitialWindow(WindowAsset window, bool status);
};

}  // namespace services
