/// Small pieces of information on the screen: the frame rate, the hunter's accuracy, a note.
#pragma once

#include <limits>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/overlay.h"
#include "engine/ui/text.h"

namespace hunt {

/// "FPS: 60 (48-61)", or "Pause" while time does not run at its usual pace.
class SimpleFpsCounter : public engine::Component {
public:
    engine::OverlayArea InfoRect{0.01f, 0.01f, 0.25f, 0.1f};  ///< In the screen's shorter side.
    int Depth = -100;
    float RefreshRate = 0.1f;  ///< Seconds of game time.

private:
    void OnCreated() override { Run(Measure()); }
    void OnOverlay() override;
    engine::Routine Measure();

    std::string label;
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
};

/// The share of all shots that have hit an animal, in whole percent.
class accuracy : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> fill;

private:
    void OnStarted() override;
};

/// The button on its object fades a panel in, and any key or tap fades it out.
class HeadInfo : public engine::Component {
public:
    engine::Ref<engine::SceneObject> infoTransform;
    engine::Ref<engine::FadeGroup> infoCanvasGroup;

private:
    void OnStarted() override;
    void OnFrame() override;

    bool isOpen = false;
};

}  // namespace hunt
