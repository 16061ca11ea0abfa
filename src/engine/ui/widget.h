/// The rectangles that the interface is made of, and the canvas that they hang from.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace engine {

class AspectFitter;
class Control;
class FadeGroup;
class Graphic;
class Layout;
class Painter;

/// Points of a rectangle, as shares of it from the lower left.
namespace anchor {
inline const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline const Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline const Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

/// An object's rectangle, in canvas units. Its anchors or its parent's layout give it a place.
/// The object's local transform then moves it from there, and turns and scales it about its pivot.
/// Children are drawn over their parent, later siblings over earlier ones.
class Widget : public Component {
public:
    Vec2 anchorMin = anchor::centre;
    Vec2 anchorMax = anchor::centre;
    Vec2 pivot = anchor::centre;
    /// Between anchors that lie apart, this is added to their distance. Otherwise it is the size,
    /// and 0 means "what the contents need, or what the layout gives".
    Vec2 size;
    float grow = 0;       ///< Its share of the spare room along a row or a column.
    bool floats = false;  ///< Goes by its anchors even if the parent has a layout.
    bool clipsChildren = false;
    /// Keeps the pointer from what lies behind. A widget that listens to it does so anyway.
    bool blocksPointer = false;

    /// The object's widget; one is added if it has none.
    static Widget& Of(SceneObject& object);

    /// Holds the same point of itself at that point of the parent, moved by `offset`.
    void AnchorAt(Vec2 point, Vec2 offset = {});
    /// Fills the parent, but for a margin all round.
    void Stretch(Vec2 margin = {});

    /// From where anchors or layout put it: the x and y of the local position.
    Vec2 Offset() const { return Object().transform.LocalPosition(); }
    void SetOffset(Vec2 offset) { Object().transform.SetLocalPosition({offset, 0}); }

    // These answer from the last layout; one that has had none gets it now.
    /// In its own units, from its pivot.
    Rect Bounds();
    Vec2 Size() { return Bounds().Size(); }
    /// In its parent's units, with the offset as it is now.
    Rect BoundsInParent();
    Rect ScreenBounds();
    /// How opaque it was drawn at the last layout, with the fades of the groups above it; 0 while
    /// it is inactive.
    float ShownOpacity() const { return IsActiveAndEnabled() && isLaidOut ? placement.opacity : 0; }
    Vec2 ScreenToLocal(Vec2 pixels);
    /// Of the pivot, in pixels, with the offset as it is now.
    Vec2 ScreenPosition();
    void SetScreenPosition(Vec2 pixels);
    /// Likewise, in canvas units from the screen's lower left.
    Vec2 CanvasPosition();
    void SetCanvasPosition(Vec2 units);

    /// Lays out its whole canvas without waiting for the end of the frame.
    void LayOutNow();

private:
    friend class WidgetTree;

    /// The object's other components that the passes ask for, looked up when they change.
    struct Parts {
        Ref<Graphic> graphic;
        Ref<Layout> layout;
        Ref<AspectFitter> fitter;
        Ref<FadeGroup> fade;
        Ref<Control> control;
        bool listens = false;
        int componentCount = 0;
        Ref<Component> lastComponent;
    };

    void EnsureLaidOut();

    Parts parts;
    std::vector<Widget*> children;  ///< The active ones; good for the frame of the layout.
    Vec2 wanted;
    Rect slot;  ///< In the parent's units, before the transform.
    Placement parentPlacement;
    Placement placement;
    bool isLaidOut = false;
};

/// A widget as large as the screen. It scales what it holds so that all of the reference size is
/// seen: on a wider or a taller screen, it has more units in that direction.
class Canvas : public Widget {
public:
    static inline const Vec2 referenceSize{1280, 720};

    int order = 0;  ///< Higher is drawn later. Among equals, the one enabled last is.

    /// Screen pixels to a canvas unit.
    static float Scale();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// What a widget shows. An object has one at most.
class Graphic : public Component {
public:
    Color color;

    /// `width` is known by the time the height is asked for.
    virtual float WantedWidth() = 0;
    virtual float WantedHeight(float width) = 0;
    virtual void Paint(Painter& painter, const Rect& bounds) = 0;
};

/// Fades its object and everything below. At alpha 0 the pointer passes through.
class FadeGroup : public Component {
public:
    float alpha = 1;
    bool letsPointerThrough = false;  ///< At any alpha.
};

}  // namespace engine
