/*
 * Moves each waiting ornament a little every frame, or every tenth of a real second for the
 * circle.
 */
#include "shell/widgets/loading_widgets.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace shell {

using namespace engine;

Routine LoadingCircleAnim::Turn() {
    while (true) {
        co_await RealSeconds(0.1f);
        Object().transform.Rotate(angle);
    }
}

void NURotator::OnFrame() {
    Object().transform.Rotate(SpeedVector * Time::Delta());
    auto& ring = Object().Get<Image>();
    ring.SetFill(ring.Fill() + (value ? speedFillUp : -speedFillDown) * Time::Delta());
    // The direction turns only at the ends: filling goes on until the ring is full, emptying until
    // it is empty.
    value = value ? ring.Fill() < 1 : ring.Fill() <= 0;
}

void NULoadingLabel::OnFrame() {
    auto& label = Object().Get<Text>();
    if (!label.IsEnabled()) return;
    if (timer <= Interval) {
        timer += Time::Delta();
        return;
    }
    timer = 0;
    // Only now is the label free of dots; copying it at a later step would pile dots on dots.
    if (dots == 0) original_value = label.text;
    dots = float(dots) >= MaxDots ? 0 : dots + 1;
    label.text = original_value + std::string(dots, '.');
}

void ScrollingUVs::OnFrame() {
    Object().Get<MeshRenderer>().MainMaterial().textureOffset = {Time::Now() * scrollSpeed, 0};
}

}  // namespace shell
