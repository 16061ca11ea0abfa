/// The pop-up scheduler. It answers the run's first request with a start window and later ones
/// with the next window of a cycle; the count of runs picks the version of each.
#pragma once

#include "services/popups/interstitial_data.h"

namespace services {

/// Where the scheduler on the same object gets its versions from.
class AbstractInterstitialCyclesManager : public engine::Component {
public:
    virtual std::vector<InterstitialCyclesData> GetInterstitialCycles() = 0;
    virtual std::vector<StartInterstitialData> GetStartInterstitialDatas() = 0;
};

class LocalInterstitialCyclesManager : public AbstractInterstitialCyclesManager {
public:
    std::vector<InterstitialCyclesData> interstitialCyclesData;
    std::vector<StartInterstitialData> startInterstitialData;

    std::vector<InterstitialCyclesData> GetInterstitialCycles() override {
        return interstitialCyclesData;
    }
    std::vector<StartInterstitialData> GetStartInterstitialDatas() override {
        return startInterstitialData;
    }
};

class InterstitialManager : public engine::Component {
public:
    static constexpr std::string_view sessionKey = "Session";

    /// Calls back once the scheduler is initialised, which may be at once.
    static void OnInitHandler(std::function<void()> callback);
    static EntryAsset CurrentInterstitialData() { return *currentInterstitialData; }
    /// 1 in the first run.
    static int Session();

    void Init(bool value);
    void ShowInterstitial();
    void TestShowInterstitial();
    static void ShowInterstitial(const EntryAsset& entry);
    void ResetCycle() { currentInterstitialDatas = 0; }

    int InterstitialCycleConfigVersion() const;
    int StartInterstitialConfigVersion() const;
    std::vector<EntryAsset> InterstitialCycle() const;
    EntryAsset StartInterstitial() const;

private:
    void OnCreated() override;
    void OnStarted() override { Init(true); }
    void ShowStartInterstitial() const;
    void ShowCycle();

    static inline engine::PerRun<engine::Event<>> onInit;
    static inline engine::PerRun<bool> isInitedObject;
    static inline engine::PerRun<bool> isInited;
    static inline engine::PerRun<EntryAsset> currentInterstitialData;

    std::vector<StartInterstitialData> startInterstitialData;
    std::vector<InterstitialCyclesData> interstitialCyclesData;
    std::size_t currentInterstitialDatas = 0;  ///< The position in the cycle.
    bool firstShowInterstitial = true;
};

/// All entries, for whoever has only an identifier.
class InterstitialContainer : public engine::Component {
public:
    std::vector<EntryAsset> interstitialDatas;

    static inline engine::PerRunRef<InterstitialContainer> Instance;

    EntryAsset operator[](std::string_view id) const { return FindEntry(interstitialDatas, id); }

private:
    void OnCreated() override;
};

}  // namespace services
