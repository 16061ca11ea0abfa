/*
 * Works out where the items of a row, column or grid go, one axis at a time, and what size an
 * aspect ratio leaves a widget. `Measure` tells how much length the items need, and `Arrange`
 * takes the room really given and writes each item's start and length. Neither changes the layout
 * itself, so the outcome depends on the settings and the arguments alone.
 */
#include "engine/ui/layout.h"

namespace engine {
namespace {

using Item = Layout::Item;

float Longest(std::span<const Item> items) {
    float longest = 0;
    for (const Item& item : items) longest = std::max(longest, item.wanted);
    return longest;
}

struct Totals {
    explicit Totals(std::span<const Item> items) {
        for (const Item& item : items) {
            if (item.grow > 0) {
                grow += item.grow;
                // The neediest item sets the length of one unit of grow. Wanting 100 at grow 1 and
                // 60 at grow 2 makes it 100, so `Measure` asks for 300 and they get 100 and 200.
                wantedPerGrow = std::max(wantedPerGrow, item.wanted / item.grow);
            } else {
                (item.isFixed ? fixed : yielding) += item.wanted;
            }
        }
    }

    float fixed = 0;
    float yielding = 0;
    float grow = 0;
    float wantedPerGrow = 0;
};

}  // namespace

float StackLayout::Measure(Direction along, std::span<const Item> items, float) const {
    const float rim = 2 * padding[int(along)];
    if (along != direction) return rim + Longest(items);
    const Totals totals(items);
    return rim + Gaps(items.size()) + totals.fixed + totals.yielding +
           totals.grow * totals.wantedPerGrow;
}

void StackLayout::Arrange(Direction along, std::span<Item> items, Vec2 room) const {
    const float start = padding[int(along)];
    const float inner = std::max(0.0f, room[int(along)] - 2 * start);
    if (along == direction) return ArrangeAlong(items, start, inner);
    for (Item& item : items) {
        item.length = item.isFixed ? item.wanted : stretches ? inner : std::min(item.wanted, inner);
        item.start = start + (inner - item.length) * Lead(align);
    }
}

void StackLayout::ArrangeAlong(std::span<Item> items, float start, float room) const {
    const Totals totals(items);
    const float unfixed = room - Gaps(items.size()) - totals.fixed;
    // With 100 left for yielding items that want 200, each is halved. With 300 left they keep
    // their size and 100 is spare.
    const float squeeze = totals.yielding > 0 ? Clamp01(unfixed / totals.yielding) : 1;
    const float spare = std::max(0.0f, unfixed - totals.yielding);
    // Growing items use up the spare room themselves, which leaves nothing to justify.
    if (totals.grow == 0) start += spare * Lead(justify);

    for (Item& item : items) {
        item.start = start;
        item.length = item.grow > 0 ? spare * item.grow / totals.grow
                                    : item.wanted * (item.isFixed ? 1 : squeeze);
        start += item.length + spacing;
    }
}

float GridLayout::Measure(Direction along, std::span<const Item> items, float width) const {
    const int axis = int(along);
    const int across = ColumnsIn(width);
    // Seven items in three columns make (7 + 2) / 3 = 3 rows.
    const int cells = along == Direction::Horizontal ? std::max(columns, 1)
                                                     : (int(items.size()) + across - 1) / across;
    return 2 * padding[axis] +
           std::max(0.0f, float(cells) * (CellLength(axis, items) + spacing) - spacing);
}

void GridLayout::Arrange(Direction along, std::span<Item> items, Vec2 room) const {
    const int axis = int(along);
    const int across = ColumnsIn(room.x);
    const bool isHorizontal = along == Direction::Horizontal;
    // Three columns in a room of 340, with padding and spacing of 10, are (340 - 20 + 10) / 3 - 10
    // = 100 wide.
    const float length = isHorizontal && cellSize.x <= 0
                             ? (room.x - 2 * padding.x + spacing) / float(across) - spacing
                             : CellLength(axis, items);
    for (int i = 0; Item & item : items) {
        const int place = isHorizontal ? i % across : i / across;
        item.start = padding[axis] + float(place) * (length + spacing);
        item.length = std::max(0.0f, length);
        ++i;
    }
}

int GridLayout::ColumnsIn(float width) const {
    if (columns > 0 || cellSize.x <= 0) return std::max(columns, 1);
    // Keeps a rounding error from costing a column where the cells fit exactly, as three of 50
    // with spacing 10 do in 170.
    constexpr float slack = 0.01f;
    return std::max(1, int((width - 2 * padding.x + spacing + slack) / (cellSize.x + spacing)));
}

float GridLayout::CellLength(int axis, std::span<const Item> items) const {
    return cellSize[axis] > 0 ? cellSize[axis] : Longest(items);
}

Vec2 AspectFitter::Fit(Vec2 size) const {
    if (mode == Mode::Free || !(aspectRatio > 0)) return size;
    const bool isTooWide = size.x > size.y * aspectRatio;
    // A size of 200 by 100 at ratio 1 is too wide: fitting keeps the height and gives 100 by 100,
    // covering keeps the width and gives 200 by 200.
    const bool keepsHeight =
        FillsParent() ? isTooWide == (mode == Mode::FitInParent) : mode == Mode::BasedOnHeight;
    return keepsHeight ? Vec2(size.y * aspectRatio, size.y) : Vec2(size.x, size.x / aspectRatio);
}

}  // namespace engine
