/// A window onto a larger child, moved by dragging and by the wheel.
#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

/// It clips its children. To follow a drag, put a `DragListener` on the same object.
class ScrollView : public Component, public DragListener, public WheelListener {
public:
    Ref<Widget> content;  ///< A child; scrolling changes its offset.
    bool horizontal = false;
    bool vertical = true;
    /// Content that is pulled past its end resists, and springs back. Otherwise it has no end.
    bool isBounded = true;
    bool hasInertia = true;
    /// Shows, within its parent's height, which part is in view. Hidden while all of it is.
    Ref<Image> thumb;
    Vec2 velocity;  ///< Canvas units a second of real time.

private:
    struct Grip {
        int pointer;
        Vec2 origin;  ///< The content's offset, less the pointer's position, when it took hold.
    };

    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    void Glide(float seconds);
    void ShowThumb();
    /// How far past its ends the content would be at that offset.
    Vec2 Overshoot(Vec2 offset);
    Vec2 FreeAxes() const { return Vec2(horizontal, vertical); }

    std::optional<Grip> grip;
    Vec2 lastOffset;
};

}  // namespace engine
