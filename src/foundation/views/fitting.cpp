/*
 * Adjusts layout to the screen's proportions or to a picture's, partly once at the start and
 * partly on each frame. The components do not depend on one another.
 */
#include "foundation/views/fitting.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace foundation {

using namespace engine;

void SmartBasedOn::OnFrame() {
    using Mode = AspectFitter::Mode;
    // Set anew on each frame, so a turned screen is followed. A square one, at exactly 1, counts
    // as not landscape.
    if (targetWidget) targetWidget->mode = Screen::Aspect() > 1 ? Mode::BasedOnHeight : Mode::Free;
}

Routine LayoutGroupRebuilder::Rebuild() {
    co_await NextFrame();
    Object().Get<Widget>().LayOutNow();
}

void AspectRatioHelper::Do() {
    // A picture of 200 by 100 gives 2. Without a picture the fitter keeps the ratio it has.
    if (img->sprite) fitter->aspectRatio = img->sprite.Size().x / img->sprite.Size().y;
}

void AspectRatioHelper::OnCreated() {
    fitter = Object().Get<AspectFitter>();
    img = Object().Get<Image>();
    Do();
}

void AspectRatioHelper::OnFrame() {
    if (Device::Current().isEditor) Do();
}

void AspectRatioVariations::UpdateAspectRatio() {
    // On a screen of 1.6, configurations of 1.33 and 1.78 are 0.27 and 0.18 away, so the second
    // wins; on a tie the earlier one does. An empty list gives its end, which the loop below then
    // never reads.
    const auto nearest =
        std::min_element(Configs.begin(), Configs.end(), [](const auto& a, const auto& b) {
            return std::abs(a.aspectRatio - Screen::Aspect()) <
                   std::abs(b.aspectRatio - Screen::Aspect());
        });
    for (const AspectRatioConfig& config : Configs) {
        config.panel->SetActive(config.panel == nearest->panel);
    }
}

void MissingImageColor::OnCreated() {
    if (auto* image = Object().Find<Image>(); image && !image->sprite) image->color = color;
}

}  // namespace foundation
