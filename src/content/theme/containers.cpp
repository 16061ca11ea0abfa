/*
 * Assembles containers from plain boxes by adding a layout, a surface or anchors, and returns the
 * object or component that callers go on to fill or adjust. Small helpers change a container in
 * place and return it, so calls nest: the innermost makes the object and the outer ones refine it.
 * Dialogs and pages also put a scrim under their own root, so it belongs to them and goes with
 * them.
 */
#include "content/theme/containers.h"

#include "content/theme/controls.h"

namespace content {
namespace {

using namespace engine;

/// Large enough to cover the screen from wherever a panel slides in.
constexpr float scrimSide = 8000;

SceneObject& Stack(SceneObject& object, Direction direction, float gap, Align justify) {
    auto& stack = object.Add<StackLayout>();
    stack.direction = direction;
    stack.spacing = gap;
    stack.justify = justify;
    return object;
}

void Scrim(Element parent, Color color) {
    auto& scrim = At(Box(parent, "Scrim", Vec2(scrimSide)), anchor::centre);
    Tinted(scrim.Add<Image>(), color);
    Widget::Of(scrim).blocksPointer = true;
}

}  // namespace

SceneObject& ScreenCanvas(std::string name, int order) {
    auto& canvas = CreateObject(std::move(name));
    canvas.Add<Canvas>().order = order;
    return canvas;
}

SceneObject& Column(Element parent, float gap, Align justify) {
    return Stack(Box(parent, "Column"), Direction::Vertical, gap, justify);
}

SceneObject& Row(Element parent, float gap, Align justify) {
    return Stack(Box(parent, "Row"), Direction::Horizontal, gap, justify);
}

// The layout is set up first and its object returned, so that a grid can be passed on as a parent
// like the other containers.
SceneObject& Grid(Element parent, int columns, Vec2 cellSize, float gap) {
    auto& grid = Box(parent, "Grid").Add<GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = gap;
    return grid.Object();
}

SceneObject& Spacer(Element parent) {
    return Growing(Box(parent, "Spacer"));
}

SceneObject& Stacked(SceneObject& object, Direction direction, float gap) {
    return Stack(Widget::Of(object).Object(), direction, gap, Align::Start);
}

// The object must have a layout already, so this wraps `Column`, `Row`, `Grid` or `Stacked`, never
// a bare `Box`.
SceneObject& Padded(SceneObject& container, Vec2 padding) {
    container.Get<Layout>().padding = padding;
    return container;
}

// Asks for a `StackLayout`, so it suits columns and rows; a `Grid` carries a `GridLayout` instead.
SceneObject& Packed(SceneObject& container, Align align) {
    auto& stack = container.Get<StackLayout>();
    stack.stretches = false;
    stack.align = align;
    return container;
}

SceneObject& Panel(Element parent) {
    auto& panel = Named(Padded(Column(parent), Vec2(measure::margin)), "Panel");
    Surface(panel, palette::panel, measure::panelCorner);
    Widget::Of(panel).blocksPointer = true;
    return panel;
}

SceneObject& Card(Element parent) {
    auto& card = Named(Padded(Column(parent, 8), {16, 14}), "Card");
    Surface(card, palette::raised, measure::corner);
    return card;
}

SceneObject& Chip(Element parent) {
    auto& chip = Named(Sized(Padded(Row(parent, 8), {14, 0}), {0, 40}), "Chip");
    Surface(chip, palette::glass, measure::pill);
    return chip;
}

SceneObject& Showcase(Element parent, Vec2 size) {
    auto& showcase = Box(parent, "Showcase", size);
    Surface(showcase, Color::Hex(0x2B3831), measure::corner).fadeTo = Color::Hex(0x5C6B55);
    return showcase;
}

Image& Slot(Element parent, float side) {
    return Surface(Box(parent, "Slot", Vec2(side)), palette::sunken, measure::corner);
}

// The title's key also names the object. Only the width is fixed, which is why the title may wrap.
SceneObject& Dialog(Element canvas, const Caption& title, float width) {
    auto& dialog = Named(Sized(Padded(Column(canvas), {32, 28}), {width, 0}), title.key);
    Scrim(dialog, palette::scrim);
    Surface(Filling(Box(dialog, "Background")), palette::panel.WithAlpha(0.94f),
            measure::panelCorner);

    auto& head = Padded(Column(dialog, 8), {0, 4});
    Named(Wrapped(Aligned(Title(head, title), Align::Centre)), "Title");
    Tinted(Box(head, "Rule", {56, 3}).Add<Image>(), palette::amber);
    // Widens the space under the rule: the box is 1 high and brings one more gap of 8, so 9 in
    // all.
    Box(head, "Gap", {0, 1});
    return dialog;
}

PageParts Page(Element canvas, const Caption& title) {
    auto& page = Filling(Box(canvas, title.key));
    Scrim(page, palette::scrim.WithAlpha(0.7f));

    auto& sheet = Padded(Column(page, 16), {40, measure::margin});
    Widget& widget = Widget::Of(sheet);
    // The anchors span the full height but meet in the middle across, so `size.x` is the sheet's
    // real width here, not a difference from its parent's.
    widget.anchorMin = anchor::bottom;
    widget.anchorMax = anchor::top;
    widget.size.x = Canvas::referenceSize.x;

    auto& header = Named(Row(sheet, 18), "Header");
    Button& back = IconButton(header, "back");
    Named(Growing(Title(header, title)), "Title");
    // The title grows, which pushes whatever a caller adds to the header to the right end. The
    // body grows in the same way below the header.
    return {page, header, back, Named(Growing(Column(sheet, 16)), "Body")};
}

SceneObject& ScrollList(Element parent, float height) {
    constexpr float gutter = 14;
    auto& view = Box(parent, "ScrollList", {0, height}).Add<ScrollView>();
    if (height == 0) Growing(view);

    auto& list = Named(Column(view, 8), "Content");
    Widget& content = Widget::Of(list);
    // Pinned to both top corners, the content follows the view's width, and its pivot holds the
    // left edge in place.
    content.anchorMin = content.pivot = anchor::topLeft;
    content.anchorMax = anchor::topRight;
    // Relative to the view, because the anchors stretch: a view 400 wide gives a list of 386, with
    // the gutter on the right.
    content.size.x = -gutter;
    view.content = content;

    view.thumb = Coat(view, "Thumb", palette::cream.WithAlpha(0.35f), {measure::pill});
    Widget& thumb = Widget::Of(view.thumb->Object());
    // Puts the thumb at the right edge. It is 4 wide in a gutter of 14, which leaves 10 between it
    // and the list.
    thumb.anchorMin.x = thumb.pivot.x = 1;
    thumb.size.x = 4;
    return list;
}

// Without inertia the content does not coast on after a swipe, so the logic that fills it decides
// where it comes to rest.
ScrollView& Carousel(Element parent, Vec2 size) {
    auto& view = Box(parent, "Carousel", size).Add<ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.hasInertia = false;
    view.content = Widget::Of(Box(view, "Content"));
    return view;
}

}  // namespace content
