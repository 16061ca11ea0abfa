/*
 * Makes the controls a player presses, drags or chooses between, by dressing boxes and adding the
 * engine's control to them. `Operable` is the common base: it adds the wash for hovering and
 * pressing, and passes each use on to one shared event, from which the sound player takes its
 * click. `Choice` adds grouping and `Sliding` a knob, and the public functions build on these
 * three. Gauges and touch sticks do without `Operable`, so they have no wash and do not raise the
 * event.
 */
#include "content/theme/controls.h"

namespace content {
namespace {

using namespace engine;

constexpr float buttonHeight = 52;
constexpr float knobSide = 24;

PerRun<Event<>> controlUsed;

/// Makes `object` a control, whose state shows as a wash over `face`.
template <class T>
T& Operable(SceneObject& object, Element face, float cornerRadius) {
    auto& control = object.Add<T>();
    control.highlight = Coat(face, "Highlight", colors::clear, {cornerRadius});
    control.hoveredColor = palette::cream.WithAlpha(0.12f);
    control.pressedColor = palette::amber.WithAlpha(0.42f);
    // The event is looked up at each use rather than captured when the control is made.
    control.used.Add([] { ControlUsed().Raise(); });
    return control;
}

/// One of the choices on its parent.
Toggle& Choice(SceneObject& object) {
    // The object must have a parent, since the group that ties the choices together lives there.
    SceneObject& parent = *object.Parent();
    auto* group = parent.Find<ToggleGroup>();
    auto& toggle = Operable<Toggle>(object, object, measure::corner);
    // The first choice creates the group and its later siblings find it, so three tabs in a row
    // share one.
    toggle.group = group ? group : &parent.Add<ToggleGroup>();
    return toggle;
}

/// A knob that travels along `object`, between two points `inset` from its ends.
Slider& Sliding(SceneObject& object, Image& fill, float inset) {
    // The inset keeps the knob within the control: 12 at either end of a bar 260 wide leaves the
    // knob's centre a path of 236.
    auto& travel = Filling(Box(object, "Travel"), {inset, 0});
    auto& knob = Box(travel, "Knob", Vec2(knobSide));
    constexpr float halo = 8;
    // The whole object is the control, but the wash shows only around the knob. The negative
    // margin makes the halo larger than its parent: 24 + 2 * 8 = 40 across.
    auto& slider = Operable<Slider>(object, Filling(Box(knob, "Halo"), Vec2(-halo)), measure::pill);
    Coat(knob, "Face", palette::cream, {measure::pill});
    slider.fill = fill;
    slider.handle = Widget::Of(knob);
    return slider;
}

}  // namespace

Event<>& ControlUsed() {
    return *controlUsed;
}

Button& TextButton(Element parent, const Caption& caption, Emphasis emphasis,
                   std::string_view icon) {
    const bool isAccent = emphasis == Emphasis::Accent;
    auto& object = Sized(Padded(Row(parent, 10, Align::Centre), {24, 0}), {0, buttonHeight});
    // Dark of its own, so that it reads on a panel and straight on the scene alike.
    Surface(object, isAccent ? palette::amber : Color::Hex(0x2A322D, 0.86f), measure::corner);
    auto& button = Named(Operable<Button>(object, object, measure::corner), caption.key);
    // The usual amber wash would hardly show on an amber face, so an accent button lightens when
    // hovered and darkens when pressed.
    if (isAccent) {
        button.hoveredColor = colors::white.WithAlpha(0.22f);
        button.pressedColor = palette::ink.WithAlpha(0.3f);
    }

    const Color color = isAccent ? palette::ink : palette::cream;
    if (!icon.empty()) Tinted(Icon(object, icon, 24), color);
    Text& words = Named(Tinted(Heading(object, caption, 22), color), "Text");
    Wrapped(Aligned(words, Align::Centre));
    return button;
}

Button& IconButton(Element parent, std::string_view icon, float side) {
    // A small `side` still gets a box of full touch size; only the icon below follows the size
    // asked for.
    auto& object = Box(parent, std::string(icon), Vec2(std::max(side, measure::touchTarget)));
    Surface(object, palette::glass, measure::pill);
    auto& button = Operable<Button>(object, object, measure::pill);
    // Rounding half the size and doubling it keeps the icon's side even: 60 gives 16.2, then 16,
    // then 32.
    Icon(object, icon, 2 * std::round(side * 0.27f));
    return button;
}

// Adds no surface of its own, so the element keeps its look and gains only the wash.
Button& AsButton(Element element) {
    return Operable<Button>(element.object, element, measure::corner);
}

// Only draws the cap. `WithShortcut` is the one that also sets the key on the button.
Button& WithKeyCap(Button& button, Key key) {
    At(KeyCap(button, key), anchor::bottom, {0, -15});
    return button;
}

Button& WithShortcut(Button& button, Key key) {
    button.shortcut = key;
    return WithKeyCap(button, key);
}

std::vector<Ref<Toggle>> Tabs(Element parent, const std::vector<Caption>& captions) {
    auto& row = Named(Padded(Row(parent, 4), Vec2(4)), "Tabs");
    // The row's padding of 4 is added to the corner radius, so that its outline runs parallel to
    // the tabs' corners.
    Surface(row, palette::glass, measure::corner + 4);

    std::vector<Ref<Toggle>> tabs;
    for (const Caption& caption : captions) {
        auto& tab = Growing(Sized(Padded(Row(row), {18, 0}), {0, measure::touchTarget}));
        Toggle& toggle = Named(Choice(tab), caption.key);
        Named(Growing(Aligned(Heading(tab, caption, 20), Align::Centre)), "Text");

        // The caption is drawn a second time, in ink on a cream coat. Showing that coat as the
        // toggle's mark changes face and text together, with no recolouring.
        auto& chosen = Hidden(Coat(tab, "Chosen", palette::cream, {measure::corner}));
        Text& words = Aligned(Heading(chosen, caption, 20), Align::Centre);
        Named(Tinted(Filling(words, {18, 0}), palette::ink), "Text");
        toggle.onMark = chosen.Object();
        tabs.emplace_back(toggle);
    }
    // Waits until all the tabs are in the group. The check matters because `front()` on an empty
    // vector is undefined.
    if (!tabs.empty()) tabs.front()->SetOn(true);
    return tabs;
}

// Unlike `Tabs`, this turns no choice on, so the caller has to pick the first one.
Toggle& ChoiceCard(Element parent, std::string name) {
    auto& card = Named(Card(parent), std::move(name));
    Toggle& toggle = Choice(card);
    auto& chosen = Hidden(Coat(card, "Chosen", palette::amber.WithAlpha(0.12f), {measure::corner}));
    // Lies inside the wash, so the one mark shows and hides both.
    Coat(chosen, "Frame", palette::amber, {measure::corner, 2});
    toggle.onMark = chosen.Object();
    return toggle;
}

Slider& SliderBar(Element parent, float min, float max) {
    constexpr float thickness = 6;
    auto& object = Box(parent, "Slider", {260, measure::touchTarget});
    const Vec2 margin(knobSide / 2, (measure::touchTarget - thickness) / 2);
    // The fill's side margin equals the knob's inset, so the fill ends where the knob's centre can
    // go, not at the edge of the box.
    Slider& slider = Sliding(object, Filling(ProgressBar(object), margin), knobSide / 2);
    slider.SetRange(min, max);
    return slider;
}

Slider& Switch(Element parent) {
    constexpr float thickness = 32;
    auto& object = Box(parent, "Switch", {60, measure::touchTarget});
    const Vec2 margin(0, (measure::touchTarget - thickness) / 2);
    // The inset is half the track's height, so the knob of 24 rests 4 from the end of a track 32
    // high, as far as from its top and bottom.
    Slider& slider = Sliding(object, Filling(ProgressBar(object), margin), thickness / 2);
    slider.wholeNumbers = true;
    return slider;
}

Slider& Gauge(Element parent, Color color, float max) {
    Image& bar = Named(ProgressBar(parent, color, 10), "Gauge");
    // A gauge is a slider only for its fill. Letting the pointer through keeps it from being
    // dragged and from covering what is behind.
    bar.Object().Add<FadeGroup>().letsPointerThrough = true;
    auto& gauge = bar.Object().Add<Slider>();
    gauge.fill = bar;
    gauge.SetRange(0, max);
    gauge.SetValue(max);
    return gauge;
}

// The label takes the spare width, so a control added to the returned row lands at its right end.
SceneObject& SettingRow(Element parent, std::string_view icon, const Caption& caption) {
    auto& row = Named(Sized(Row(parent, 14), {0, buttonHeight}), caption.key);
    Tinted(Icon(row, icon, 26), palette::muted);
    Named(Growing(Label(row, caption)), "Text");
    return row;
}

Stick& TouchStick(Element canvas, Vec2 corner, std::string horizontalAxis,
                  std::string verticalAxis) {
    constexpr float radius = 64;
    // Uses the axis name before the next line moves it away. The large box is the area of the
    // stick; the base is only what is seen in it.
    auto& stick = At(Box(canvas, horizontalAxis + " stick", {560, 440}), corner).Add<Stick>();
    stick.horizontalAxis = std::move(horizontalAxis);
    stick.verticalAxis = std::move(verticalAxis);
    stick.radius = radius;

    auto& base = At(Box(stick, "Base", Vec2(2 * radius + 24)), corner, {72, 64});
    stick.base = Widget::Of(base);
    // The stick centres its base's pivot under the thumb.
    stick.base->SetOffset(stick.base->Offset() + (anchor::centre - corner) * stick.base->size);
    // Makes up for the shift above, so the base stays where it was. From a corner of (0, 0), a
    // base of 152 moves by 76, from an offset of (72, 64) to (148, 140).
    stick.base->pivot = anchor::centre;
    Surface(base, palette::glass.WithAlpha(0.3f), measure::pill);

    auto& knob = Box(base, "Knob", Vec2(radius));
    Surface(knob, palette::cream.WithAlpha(0.55f), measure::pill);
    stick.knob = Widget::Of(knob);
    return stick;
}

}  // namespace content
