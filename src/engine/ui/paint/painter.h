/// Turns shapes, pictures and texts into triangles, rasterising each at its size on the screen.
#pragma once

#include <map>
#include <span>
#include <tuple>

#include "engine/render/draw_list.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/placement.h"
#include "engine/ui/sprite.h"

namespace engine {

class TextBlock;

class Painter {
public:
    /// Starts a new list. If the last one filled the atlas, this one starts with an empty atlas.
    void Begin();
    /// Something was left out for want of room: `Begin` again and repeat.
    bool RanOutOfRoom() const { return atlas.IsFull(); }
    const DrawList& List() const { return list; }

    /// Rectangles from here on are in this placement's units.
    void MoveTo(const Placement& newPlacement) { placement = newPlacement; }

    void DrawShape(Rect rect, const Shape& shape, const Ink& ink);
    /// Stretches the sprite over the rectangle, all but a rim of `border` of its own pixels.
    void DrawSprite(Rect rect, const Sprite& sprite, const Ink& ink, float border = 0);
    void DrawText(const Rect& rect, TextBlock& text, Color color);
    /// Finished triangles in screen pixels.
    void DrawTriangles(const Texture& texture, const Rect& clip,
                       std::span<const DrawList::Vertex> corners);

private:
    /// What the quads of one shape or picture share.
    struct Figure {
        const Texture* texture;
        Rect bounds;
        Ink ink;
    };
    struct LargeDrawing {
        Texture texture;
        long lastList = 0;
    };

    Vec2 Snapped(Vec2 point) const;
    Rect Snapped(const Rect& rect) const { return {Snapped(rect.min), Snapped(rect.max)}; }
    std::pair<const Texture*, Rect> Rasterised(const Picture& picture, Vec2 size);
    void DrawLetters(const Rect& rect, TextBlock& text, Color color, bool isShadow);

    void AddSlices(const Figure& figure, const Rect& uv, Vec2 rim, Vec2 uvRim, bool isHollow);
    void AddQuad(const Figure& figure, const Rect& rect, const Rect& uv);
    DrawList::Batch& BatchFor(const Texture* texture, const Rect& clip);

    DrawList list;
    long listNumber = 0;
    Placement placement;
    Atlas atlas;
    std::map<std::tuple<std::size_t, int, int>, LargeDrawing> largeDrawings;
    /// The list points into these.
    std::vector<Sprite> bitmapsInUse;
};

}  // namespace engine
