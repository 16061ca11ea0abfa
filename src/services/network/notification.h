/// Notices: anyone may ask for one of a kind, and whichever view the scene has for it answers.
#pragma once

#include "engine/scene/component.h"

namespace services {

enum class NotificationType { NoInternet = 0 };

class Notification : public engine::Component {
public:
    static inline engine::PerRun<engine::Event<NotificationType>> ShowNotification;
    static inline engine::PerRun<engine::Event<NotificationType>> HideNotification;

    virtual NotificationType type() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

private:
    void OnCreated() override {
        ShowNotification->Add(*this, [this](NotificationType kind) {
            if (kind == type()) Show();
        });
        HideNotification->Add(*this, [this](NotificationType kind) {
            if (kind == type()) Hide();
        });
    }
};

}  // namespace services
