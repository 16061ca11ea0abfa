/// Marks a macOS build on screen. On any other platform it leaves nothing behind.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/overlay.h"

namespace foundation {

class OSXHandler : public engine::Component {
public:
    std::string text = "OS X Build";
    engine::OverlayArea rect{0, 0, 100, 100};
    engine::Color color = engine::colors::clear;

    static inline engine::PerRunRef<OSXHandler> Instance;

private:
    void OnCreated() override;
    void OnOverlay() override;
};

}  // namespace foundation
