/// The points in a scene that ask for a pop-up, and the buttons that work the scheduler directly.
#pragma once

#include "foundation/views/abstract_views.h"
#include "services/popups/interstitial_data.h"

namespace services {

struct InterstitialKey {
    std::string key;
    bool isShowing = false;
};

struct MarkData {
    static constexpr std::string_view path = "Data/Mark/MarkData";

    /// The run's one copy, which the remote configuration writes into. Empty without the resource.
    static MarkData& Load();

    bool IsShowing(std::string_view key) const;

    std::vector<InterstitialKey> InterstitialKeys;
};

class Mark : public engine::Component {
public:
    int index = 0;    ///< Of its key in `MarkData`.
    float delay = 0;  ///< Seconds of real time, for which input is blocked.

    /// Until the scheduler is initialised, only the last request is kept.
    void SendMark();

private:
    void SendAction();
    engine::Routine SendLater(std::string key);

    static inline engine::PerRun<std::function<void()>> markAction;
};

class ButtonMark : public Mark {
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> currentButton;
};

class WindowMark : public Mark {
public:
    void Show() { SendMark(); }

private:
    void OnEnabled() override { SendMark(); }
};

class CustomMark : public Mark {
public:
    void SendCustomMark() { SendMark(); }
};

class InterstitialButton : public foundation::AbstractButtonView {
public:
    enum class InterstitialAction { Open = 0, Close = 1 };

    WindowAsset interstitialWindow;
    InterstitialAction interstitialAction = InterstitialAction::Open;

private:
    void OnButtonClicked() override;
};

/// Starts its entry's cool-down.
class TimeButton : public foundation::AbstractButtonView {
public:
    EntryAsset interstitialData;

private:
    void OnButtonClicked() override {
        if (interstitialData) interstitialData->AddTime();
    }
};

class ResetButton : public foundation::AbstractButtonView {
    void OnButtonClicked() override { InterstitialEventManager::ResetCycle(); }
};

}  // namespace services
