/// A hint that fades in when it is asked for, and out again by any of its buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace shell {

class VelInfoPanel : public engine::Component {
public:
    engine::Ref<engine::Text> hintText;        ///< Optional.
    std::string hint;                          ///< A localisation key.
    engine::Ref<engine::FadeGroup> infoPanel;  ///< On another object, which is switched.
    std::vector<engine::Ref<engine::Button>> backButton;
    bool showPanel = false;

    void ShowInfoPanel() { showPanel = true; }
    void HideInfoPanel() { showPanel = false; }
    void Hint();

private:
    void OnCreated() override;
    void OnStarted() override { Hint(); }
    void OnFrame() override;
};

}  // namespace shell
