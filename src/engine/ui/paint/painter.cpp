/*
 * Builds the draw list for one screen: each draw call finds its bitmap in the atlas, among the
 * large drawings or in the sprite, rasterises it on a miss, and hands quads to `AddQuad`. There a
 * quad is cut by the ink's fill, coloured at its corners and moved to the screen. Rectangles are
 * in placement units with y upwards, while rims and bitmaps are made in pixels, so
 * `placement.density` stands between the two. `Begin` comes before the draws of a list, because
 * vertices hold uvs into the atlas and batches hold bare pointers to textures, and `Begin` is
 * where both are let go.
 */
#include "engine/ui/paint/painter.h"

#include <array>

#include "engine/ui/paint/picture.h"
#include "engine/ui/paint/text_block.h"

namespace engine {
namespace {

/// A drawing larger than this, in pixels, gets a texture of its own.
constexpr int largestPatch = 256;
/// Large drawings are kept beyond their last use, up to this many, for the next time they show.
constexpr std::size_t largeDrawingsKept = 16;
/// Letters are made at this many offsets within a pixel, which keeps their spacing even.
constexpr int subpixelSteps = 3;
constexpr float capitalHeight = 0.71f;  ///< Ems.
constexpr float shadowReach = 0.04f;    ///< Ems.
/// Sizes are rounded to this many steps a pixel before they name a patch.
constexpr float sizeSteps = 4;

/// A convex outline: a quad, and what two cuts leave of it.
struct Polygon {
    // A line through a convex outline adds at most one corner, so four corners and two cuts need
    // six places.
    std::array<Vec2, 6> corners;
    std::size_t count = 0;

    static Polygon Of(const Rect& r) {
        return {{r.min, Vec2(r.max.x, r.min.y), r.max, Vec2(r.min.x, r.max.y)}, 4};
    }

    /// The part on the side of the line through `point` that `inward` faces.
    Polygon Cut(Vec2 point, Vec2 inward) const {
        Polygon kept;
        const auto keep = [&](Vec2 corner) {
            if (kept.count < corners.size()) kept.corners[kept.count++] = corner;
        };
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            // Signed depths: positive on the kept side, zero on the line itself.
            const float fromDepth = glm::dot(from - point, inward);
            const float toDepth = glm::dot(to - point, inward);
            if (fromDepth >= 0) keep(from);
            // Only ends strictly on opposite sides make a new corner; one on the line was kept
            // above and is not doubled. Depths of 3 and -1 cross at 3 / 4 of the way.
            if (fromDepth * toDepth < 0) keep(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }
};

/// What the ink's fill leaves of a quad: one piece, or two for more than half a turn.
std::array<Polygon, 2> Filled(const Polygon& quad, const Rect& bounds, const Ink& ink) {
    // The second polygon of the array has no corners then, and `AddQuad` gets nothing from it.
    if (ink.fill >= 1) return {quad};
    // Measured over the whole figure and not this quad, so that all nine slices are cut along one
    // line. A fill of 0.25 over bounds from 0 to 200 cuts at 50, and slices to the right of it
    // come out empty.
    const Vec2 edge = Lerp(bounds.min, bounds.max, ink.fill);
    if (ink.fillMode == FillMode::Horizontal) return {quad.Cut(edge, {-1, 0})};
    if (ink.fillMode == FillMode::Vertical) return {quad.Cut(edge, {0, -1})};

    const Vec2 centre = bounds.Centre();
    const float turn = ink.fill * 2 * pi;
    // The hand turns clockwise from the top and points to (sin, cos); this is the normal on the
    // side it has swept. At a quarter turn the hand points right and the normal up, which leaves
    // the upper right quarter.
    const Vec2 behindHand(-std::cos(turn), std::sin(turn));
    const Polygon rightHalf = quad.Cut(centre, {1, 0});
    if (turn <= pi) return {rightHalf.Cut(centre, behindHand)};
    // More than half a turn is not convex, so the whole right half and the swept part of the left
    // go out as two pieces.
    return {rightHalf, quad.Cut(centre, {-1, 0}).Cut(centre, behindHand)};
}

Color ColorAt(Vec2 point, const Rect& bounds, const Ink& ink) {
    if (!ink.fadeTo) return ink.color;
    // Taken over the whole figure, so that slices and cuts do not restart the fade. A vertical
    // fade begins with `ink.color` at the top, hence the reversed y.
    const Vec2 share = (point - bounds.min) / bounds.Size();
    return Lerp(ink.color, *ink.fadeTo,
                ink.fadeDirection == Direction::Horizontal ? share.x : 1 - share.y);
}

/// A disc or a ring, cut apart in the middle by two plain rows and columns. All in pixels.
Texture RasteriseCorners(int rim, float radius, float outline) {
    const int side = 2 * rim + 2;
    Texture texture{.width = side, .height = side};
    texture.pixels.assign(std::size_t(side) * side * 4, 255);
    for (int i = 0; i < side * side; ++i) {
        // Folds the four quarters into one and measures from pixel centres.
        const Vec2 fromCentre = glm::abs(Vec2(i % side, i / side) + 0.5f - float(side) / 2);
        const Vec2 beyond = fromCentre - (float(side) / 2 - radius);
        // Depth inside the rounded outline: past the corner's centre it is the distance to the
        // arc, elsewhere to the nearest straight edge. With rim and radius 8 the side is 18, and a
        // middle pixel has depth 8 + 0.5.
        const float depth = radius - glm::length(glm::max(beyond, 0.0f)) -
                            std::min(std::max(beyond.x, beyond.y), 0.0f);
        float alpha = Clamp01(depth + 0.5f);
        // Fades out again at the inner edge. For an outline of 2, depths 0.5 and 1.5 stay opaque
        // and 2.5 is clear.
        if (outline > 0) alpha *= Clamp01(outline - depth + 0.5f);
        texture.pixels[std::size_t(i) * 4 + 3] = std::uint8_t(std::lround(alpha * 255));
    }
    return texture;
}

}  // namespace

void Painter::Begin() {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    bitmapsInUse.clear();
    if (atlas.IsFull()) atlas.MakeRoom();
    if (largeDrawings.size() > largeDrawingsKept) {
        // `listNumber` still names the last list here, so whatever that list drew stays, even
        // beyond the limit. The count must go up only afterwards; it is then at least 1, which
        // leaves a `lastList` of 0 to mean "not rasterised yet".
        std::erase_if(largeDrawings, [&](auto& kept) { return kept.second.lastList < listNumber; });
    }
    ++listNumber;
}

void Painter::DrawShape(Rect rect, const Shape& shape, const Ink& ink) {
    Figure figure{&atlas.Sheet(), Snapped(rect), ink};
    if (figure.bounds.IsEmpty()) return;
    const Vec2 half = figure.bounds.Size() / 2.0f;
    const auto pixels = [&](float units) {
        // Held to half the shorter side, so that opposite corners cannot overlap, and rounded to
        // quarter pixels, so that nearly equal sizes share a patch.
        return std::round(std::min({units, half.x, half.y}) * placement.density * sizeSteps) /
               sizeSteps;
    };
    const float radius = pixels(shape.cornerRadius);
    const float outline = shape.outline > 0 ? std::max(1.0f, std::round(pixels(shape.outline))) : 0;
    const int rim = int(std::ceil(std::max(radius, outline)));
    // Square and filled: a single point of the sheet will do, in the same batch as the rest.
    if (rim == 0) return AddQuad(figure, figure.bounds, {atlas.White(), atlas.White()});

    // The radius is already a whole number of quarters, so the cast loses nothing: 6.25 becomes
    // 25.
    const Atlas::Key key{0, int(radius * sizeSteps), int(outline), 0};
    const Atlas::Patch* patch = atlas.Find(key);
    if (!patch) patch = &atlas.Add(key, RasteriseCorners(rim, radius, outline));
    if (patch->size.x == 0) return;

    // A bar keeps its round end while there is room for one.
    const Vec2 units = glm::min(Vec2(float(rim) / placement.density), half);
    // The filled part must hold both rims. With a width of 200 and a rim of 10, a fill of 0.25
    // becomes a bar of 50 with both its ends; a fill of 0.05 is too short and is cut straight
    // instead.
    if (ink.fill < 1 && ink.fillMode == FillMode::Horizontal && ink.fill * half.x >= units.x) {
        // Narrowing the bounds also makes a fade run over the filled part alone.
        figure.bounds.max.x = Lerp(figure.bounds.min.x, figure.bounds.max.x, ink.fill);
        figure.ink.fill = 1;
    }
    AddSlices(figure, patch->uv, units, patch->uv.Size() / patch->size * float(rim), outline > 0);
}

void Painter::DrawSprite(Rect rect, const Sprite& sprite, const Ink& ink, float border) {
    const Picture& picture = *sprite.picture;
    if (rect.IsEmpty()) return;

    std::pair source(&picture.bitmap, Rect{{0, 1}, {1, 0}});
    if (picture.IsDrawing()) {
        // Whole pixels, so that each of the drawing's lands on one of the screen's.
        const Vec2 size = glm::round(rect.Size() * placement.density) / placement.density;
        rect.min = Snapped(rect.Centre() - size / 2.0f);
        rect.max = rect.min + size;
        // With a border the drawing is made at its own size, so that the rim keeps its scale and
        // only what lies between is stretched.
        source = Rasterised(picture, border > 0 ? picture.size : size);
    } else {
        bitmapsInUse.push_back(sprite);
    }
    const auto& [texture, uv] = source;
    const Figure figure{texture, rect, ink};
    if (border <= 0) return AddQuad(figure, rect, uv);
    // The rim on the screen may be squeezed to half the rectangle, while its share of the picture
    // stays: 16 of 64 pixels are a quarter of the uv.
    AddSlices(figure, uv, glm::min(Vec2(border), rect.Size() / 2.0f),
              uv.Size() / picture.size * border, false);
}

void Painter::DrawText(const Rect& rect, TextBlock& text, Color color) {
    const Color shadow = text.Style().shadow;
    if (shadow.a > 0) {
        // All round, and deepest below, so that pale letters also read against the sky.
        const float reach =
            std::max(1.0f, std::round(text.Style().size * placement.density * shadowReach)) /
            placement.density;
        // The shadow goes in first, since later triangles cover earlier ones. At size 32 and
        // density 2 the reach is 2.56 pixels, rounded to 3, or 1.5 units.
        for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1)}) {
            DrawLetters({rect.min + side * reach, rect.max + side * reach}, text,
                        shadow.WithAlpha(shadow.a * color.a), true);
        }
    }
    DrawLetters(rect, text, color, false);
}

void Painter::DrawTriangles(const Texture& texture, const Rect& clip,
                            std::span<const DrawList::Vertex> corners) {
    // Corners go in as they are: no placement, opacity or snapping applies, and the clip is the
    // caller's.
    BatchFor(&texture, clip).indexCount += int(corners.size());
    for (const DrawList::Vertex& corner : corners) {
        list.indices.push_back(std::uint32_t(list.vertices.size()));
        list.vertices.push_back(corner);
    }
}

Vec2 Painter::Snapped(Vec2 point) const {
    const bool isTurned = placement.basis[0].y != 0;
    // Adding a half and flooring sends all halves the same way, also below zero, so even spacing
    // stays even. A turned placement has no edges along the pixel grid and is left alone.
    return isTurned ? point : placement.ToLocal(glm::floor(placement.ToScreen(point) + 0.5f));
}

std::pair<const Texture*, Rect> Painter::Rasterised(const Picture& picture, Vec2 size) {
    // At least one pixel each way, because `Picture::Rasterise` takes zero as a wish for the
    // drawing's own size.
    const glm::ivec2 pixels = glm::max(glm::round(size * placement.density), 1.0f);
    if (std::max(pixels.x, pixels.y) > largestPatch) {
        // A new entry starts with `lastList` at 0 and is rasterised once. Entries of a `std::map`
        // stay put when others join, so batches may point at the texture.
        LargeDrawing& large = largeDrawings[{picture.drawingHash, pixels.x, pixels.y}];
        if (large.lastList == 0) large.texture = picture.Rasterise(pixels);
        large.lastList = listNumber;
        return {&large.texture, {{0, 1}, {1, 0}}};
    }
    const Atlas::Key key{picture.drawingHash, pixels.x, pixels.y, 0};
    const Atlas::Patch* patch = atlas.Find(key);
    if (!patch) patch = &atlas.Add(key, picture.Rasterise(pixels));
    return {&atlas.Sheet(), patch->uv};
}

void Painter::DrawLetters(const Rect& rect, TextBlock& text, Color color, bool isShadow) {
    const TextBlock::Setting& setting = text.FitInto(rect.Size());
    const TextStyle& style = text.Style();
    const float density = placement.density;
    // The bitmap is made at this rounded size, so the key and the pixels agree: 18.1 pixels become
    // 72 steps, or 18 pixels.
    const int sizeKey = int(std::round(setting.size * density * sizeSteps));
    const float lineHeight = TextBlock::lineHeight * setting.size;
    const float spareHeight = rect.Size().y - float(setting.lines.size()) * lineHeight;
    // Capitals sit in the middle of their line, so a caption is centred beside an icon.
    float baseline = rect.max.y - spareHeight * Lead(style.verticalAlign) -
                     (lineHeight + capitalHeight * setting.size) / 2;

    for (const TextBlock::Line& line : setting.lines) {
        // The spacing after the last letter is no part of what is seen, and would push centred
        // text to the left.
        const float spareWidth = rect.Size().x - (line.width - style.letterSpacing) * setting.size;
        const Vec2 start = Snapped(Vec2(rect.min.x + spareWidth * Lead(style.align), baseline));
        float pen = 0;  // Pixels.
        for (const TextBlock::Letter& letter : line.letters) {
            // The whole part of the pen places the quad and the rest picks the bitmap: at 12.7 the
            // quad stands at 12 with a bitmap shifted by 2 / 3.
            const int step = int((pen - std::floor(pen)) * subpixelSteps);
            const auto [face, index] = letter.glyph;
            const Atlas::Key key{reinterpret_cast<std::size_t>(face), index, sizeKey, step};
            const Atlas::Patch* patch = atlas.Find(key);
            if (!patch) {
                const auto bitmap =
                    face->Rasterise(index, float(sizeKey) / sizeSteps, float(step) / subpixelSteps);
                patch = &atlas.Add(key, bitmap.texture, bitmap.offset);
            }
            const Vec2 corner = start + (Vec2(std::floor(pen), 0) + patch->offset) / density;
            const Rect quad{corner, corner + patch->size / density};
            const bool isTagged = letter.color && !isShadow;
            const Color own = isTagged ? letter.color->WithAlpha(letter.color->a * color.a) : color;
            AddQuad({&atlas.Sheet(), quad, {own}}, quad, patch->uv);
            // Advances use the exact size and not the rounded one, so the line comes out as wide
            // as `TextBlock` measured it.
            pen += letter.advance * setting.size * density;
        }
        baseline -= lineHeight;
    }
}

void Painter::AddSlices(const Figure& figure, const Rect& uv, Vec2 rim, Vec2 uvRim, bool isHollow) {
    const Rect& rect = figure.bounds;
    const std::array edges{rect.min, rect.min + rim, rect.max - rim, rect.max};
    const std::array uvs{uv.min, uv.min + uvRim, uv.max - uvRim, uv.max};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            // The middle of an outline's patch is fully transparent, so a quad there would show
            // nothing.
            if (isHollow && x == 1 && y == 1) continue;
            AddQuad(figure, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

void Painter::AddQuad(const Figure& figure, const Rect& rect, const Rect& uv) {
    if (rect.IsEmpty() || figure.ink.fill <= 0) return;
    DrawList::Batch& batch = BatchFor(figure.texture, placement.clip);
    for (const Polygon& piece : Filled(Polygon::Of(rect), figure.bounds, figure.ink)) {
        const auto first = std::uint32_t(list.vertices.size());
        for (std::uint32_t i = 0; i < piece.count; ++i) {
            const Vec2 corner = piece.corners[i];
            const Color color = ColorAt(corner, figure.bounds, figure.ink);
            list.vertices.push_back({placement.ToScreen(corner),
                                     uv.min + uv.Size() * (corner - rect.min) / rect.Size(),
                                     color.WithAlpha(color.a * placement.opacity)});
            if (i < 2) continue;
            // A fan around the first corner, which covers the piece because it is convex. Fewer
            // than three corners give no triangle.
            list.indices.insert(list.indices.end(), {first, first + i - 1, first + i});
            batch.indexCount += 3;
        }
    }
}

DrawList::Batch& Painter::BatchFor(const Texture* texture, const Rect& clip) {
    // Only the last batch may be joined. Adding to an earlier one would change what covers what.
    // The reference holds until the next batch is added.
    if (list.batches.empty() || list.batches.back().texture != texture ||
        list.batches.back().clip != clip) {
        list.batches.push_back({texture, clip});
    }
    return list.batches.back();
}

}  // namespace engine
