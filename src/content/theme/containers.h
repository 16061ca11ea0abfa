/// What holds other elements. Unless it says otherwise, a container stacks what is put into it
/// from the top, stretches it to its own width, and is as large as that needs.
#pragma once

#include "content/theme/labels.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout.h"

namespace content {

/// The whole screen. It has no layout: place things on it with `At` and `Filling`.
engine::SceneObject& ScreenCanvas(std::string name, int order = 0);

engine::SceneObject& Column(Element parent, float gap = measure::gap,
                            engine::Align justify = engine::Align::Start);
engine::SceneObject& Row(Element parent, float gap = measure::gap,
                         engine::Align justify = engine::Align::Start);
/// With no cell width the columns share the room; with no columns, as many as fit are used.
engine::SceneObject& Grid(Element parent, int columns, engine::Vec2 cellSize = {},
                          float gap = measure::gap);
/// Pushes what follows it to the far end of its row or column.
engine::SceneObject& Spacer(Element parent);

/// Makes a column or a row of an object that is there already, such as a template's.
engine::SceneObject& Stacked(engine::SceneObject& object,
                             engine::Direction direction = engine::Direction::Vertical,
                             float gap = measure::gap);
engine::SceneObject& Padded(engine::SceneObject& container, engine::Vec2 padding);
/// Its children keep their own size across it, instead of being stretched.
engine::SceneObject& Packed(engine::SceneObject& container,
                            engine::Align align = engine::Align::Centre);

/// Dark, and keeps the pointer from what is behind.
engine::SceneObject& Panel(Element parent);
/// A lighter patch on a panel.
engine::SceneObject& Card(Element parent);
/// A small see-through row for the hunt's display, such as a coin and a figure.
engine::SceneObject& Chip(Element parent);
/// A lit patch, against which a dark model stands out. It has no layout.
engine::SceneObject& Showcase(Element parent, engine::Vec2 size);
/// A square hollow for an item. It has no layout.
engine::Image& Slot(Element parent, float side = 76);

/// A titled panel in the middle of the screen, which dims and blocks all that is behind it.
engine::SceneObject& Dialog(Element canvas, const Caption& title, float width = 420);

struct PageParts {
    engine::SceneObject& page;    ///< Switch this on and off.
    engine::SceneObject& header;  ///< A row; what is added goes to its right end.
    engine::Button& back;
    engine::SceneObject& body;  ///< A column over the rest of the screen.
};
/// A whole screen of a menu, over a dimmed scene. On a very wide screen it keeps to the middle.
PageParts Page(Element canvas, const Caption& title);

/// Returns the column that scrolls. With no height, the list takes the room that is left.
engine::SceneObject& ScrollList(Element parent, float height = 0);
/// Swipes sideways. Its content is centred and has no layout, for a carousel's logic to fill.
engine::ScrollView& Carousel(Element parent, engine::Vec2 size);

}  // namespace content
