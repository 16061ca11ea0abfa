/// The bases of views that stand on a button or on a text. One that overrides `OnCreated` calls
/// the base's first.
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace foundation {

class AbstractButtonView : public engine::Component {
protected:
    void OnCreated() override {
        button = Object().Get<engine::Button>();
        button->clicked.Add(*this, &AbstractButtonView::OnButtonClicked);
    }
    void OnDestroyed() override {
        if (button) button->clicked.Remove(*this);
    }
    virtual void OnButtonClicked() = 0;

    engine::Ref<engine::Button> button;
};

class AbstractTextView : public engine::Component {
protected:
    void OnCreated() override { TextView = Object().Get<engine::Text>(); }

    engine::Ref<engine::Text> TextView;
};

}  // namespace foundation
