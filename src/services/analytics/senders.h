/// What a scene puts on its buttons and windows to send analytics events and to set their words.
#pragma once

#include "foundation/views/abstract_views.h"
#include "foundation/views/event_data.h"
#include "services/ads/banners.h"
#include "services/analytics/analitics_bridge.h"

namespace services {

/// Sends through the front end, with the context words as they are after the delay.
class CustomAnalyticsSender : public engine::Component {
public:
    std::string eventName;
    std::vector<std::string> paramKeys;
    float delay = 0.15f;    ///< Seconds of real time; of game time, on an inactive object.
    Parameters parameters;  ///< Set when one of the senders below fires.

    void CustomSend();
    void Send() const;

protected:
    void Fire();

private:
    engine::Routine SendLater();
};

class ButtonCustomAnalyticsSender : public CustomAnalyticsSender {
    void OnCreated() override {
        button = Object().Get<engine::Button>();
        button->clicked.Add(*this, [this] { Fire(); });
    }

    engine::Ref<engine::Button> button;
};

class CustomEnableAnalyticsSender : public CustomAnalyticsSender {
    void OnEnabled() override { Fire(); }
};

class CustomDisableAnalyticsSender : public CustomAnalyticsSender {
    void OnDisabled() override { Fire(); }
};

class ButtonSetAnalyticsKey : public foundation::AbstractButtonView {
public:
    std::string key;
    std::string value;

private:
    void OnButtonClicked() override { AnalyticsDictionaryExtensions::SetAnalyticsWord(key, value); }
};

class CrossClickedAnalyticsKey : public AbstractBottomCrossHandler {
public:
    std::string key;
    std::string value;

private:
    void CrossButtonClicked() override {
        AnalyticsDictionaryExtensions::SetAnalyticsWord(key, value);
    }
};

class LogAnalyticsEvent : public engine::Component {
public:
    std::string analyticsEvent;

    void Log() const { AnaliticsBridge::LogEvent(analyticsEvent); }
};

/// Sends fixed data straight to the analytics module.
class EventMark : public engine::Component {
public:
    std::string eventName;
    std::vector<foundation::EventData> eventData;

    void Activate() const;
};

class ButtonEventMark : public EventMark {
    void OnCreated() override {
        button = Object().Get<engine::Button>();
        button->clicked.Add(*this, &EventMark::Activate);
    }

    engine::Ref<engine::Button> button;
};

class WindowEventMark : public EventMark {
public:
    enum class State { open = 0, close = 1 };

    State state = State::open;

private:
    void OnEnabled() override {
        if (state == State::open) Activate();
    }
    void OnDisabled() override {
        if (state == State::close) Activate();
    }
};

class CustomEventMark : public EventMark {
public:
    void ActivateMark() const { Activate(); }
};

}  // namespace services
