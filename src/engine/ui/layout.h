/// Components that size and place widgets: rows and columns, grids, and a fixed aspect ratio.
#pragma once

#include <span>

#include "engine/ui/text_style.h"
#include "engine/ui/widget.h"

namespace engine {

/// Places the active children of its object, one direction at a time.
class Layout : public Component {
public:
    struct Item {
        float wanted;
        bool isFixed;  ///< It has a size of its own, and is neither stretched nor squeezed.
        float grow;
        float start = 0;  ///< From the left, or from the top.
        float length = 0;
    };

    Vec2 padding;  ///< On each side.
    float spacing = 0;

    /// The length that the items need. `width` counts only when the height is asked for.
    virtual float Measure(Direction along, std::span<const Item> items, float width) const = 0;
    virtual void Arrange(Direction along, std::span<Item> items, Vec2 room) const = 0;
};

/// A row from the left, or a column from the top. Children that grow share the room which the
/// others leave; when there is too little, those without a size of their own give way.
class StackLayout : public Layout {
public:
    Direction direction = Direction::Vertical;
    Align justify = Align::Start;  ///< Along the stack.
    Align align = Align::Centre;   ///< Across it.
    bool stretches = true;         ///< Across it, children without a size of their own fill it.

    float Measure(Direction along, std::span<const Item> items, float width) const override;
    void Arrange(Direction along, std::span<Item> items, Vec2 room) const override;

private:
    void ArrangeAlong(std::span<Item> items, float start, float room) const;
    float Gaps(std::size_t count) const { return count == 0 ? 0 : spacing * float(count - 1); }
};

/// Equal cells, row by row from the upper left.
class GridLayout : public Layout {
public:
    int columns = 0;  ///< 0: as many as fit.
    /// With a width of 0 the columns share the room; with a height of 0 the tallest child sets it.
    Vec2 cellSize;

    float Measure(Direction along, std::span<const Item> items, float width) const override;
    void Arrange(Direction along, std::span<Item> items, Vec2 room) const override;

private:
    int ColumnsIn(float width) const;
    float CellLength(int axis, std::span<const Item> items) const;
};

/// Keeps its widget's width and height in proportion.
class AspectFitter : public Component {
public:
    enum class Mode { Free, BasedOnWidth, BasedOnHeight, FitInParent, CoverParent };

    Mode mode = Mode::FitInParent;
    float aspectRatio = 1;  ///< Width to height. Unless it is above 0, nothing is changed.

    bool FillsParent() const { return mode == Mode::FitInParent || mode == Mode::CoverParent; }
    Vec2 Fit(Vec2 size) const;
};

}  // namespace engine
