/*
 * Draws a table of actions as a grid, with one row for each: first the means of doing it, then its
 * label. Keys, mouse or touch icons are chosen while the chart is built, so a chart that exists
 * does not change over.
 */
#include "content/settings/controls_chart.h"

#include "content/theme/theme.h"
#include "engine/input/input.h"

namespace content {
namespace {

using namespace engine;

struct Action {
    const char* name;
    const char* icon;       ///< On a touch screen.
    std::vector<Key> keys;  ///< With none, it is done with the mouse.
};

// The order here is the order on the chart, and each name also completes a label key: "move" gives
// "control_move".
const Action actions[] = {
    {"move", "dot_full", {Key::W, Key::A, Key::S, Key::D}},
    {"look", "eye", {}},
    {"fire", "fire", {Key::MouseLeft}},
    {"aim", "scope", {Key::MouseRight}},
    {"zoom", "plus", {}},
    {"reload", "reload", {Key::R}},
    {"run", "run", {Key::LeftShift}},
    {"jump", "jump", {Key::Space}},
    {"use", "use_touch", {Key::E}},
    {"weapons", "rifle", {Key::Digit1, Key::Digit2}},
    {"bag", "bag", {Key::I}},
    {"tent", "tent", {Key::T}},
    {"dog", "dog", {Key::Q}},
    {"drone", "drone", {Key::G}},
    {"goggles", "goggles", {Key::N}},
    {"torch", "torch", {Key::F}},
    {"pause", "pause", {Key::Escape}},
};

void Means(Element row, const Action& action) {
    const bool isTouch = Input::IsTouchScreen();
    // One fixed width for all rows lets the labels start in line.
    auto& means = Sized(Row(row, 3, Align::End), {isTouch ? 32 : 90, 0});
    if (isTouch || action.keys.empty()) {
        Icon(means, isTouch ? action.icon : "mouse", 22);
        return;
    }
    for (const Key key : action.keys) KeyCap(means, key);
}

}  // namespace

void ControlsChart(Element parent, int columns) {
    auto& grid = Named(Grid(parent, columns, {0, 34}, 6), "Controls chart");
    for (const Action& action : actions) {
        auto& row = Row(grid);
        Means(row, action);
        // The `string_view` compares the text; two `const char*` would compare addresses. Off a
        // touch screen "zoom" becomes "control_wheel".
        const bool isWheel = action.name == std::string_view("zoom") && !Input::IsTouchScreen();
        Growing(Label(row, fmt::format("control_{}", isWheel ? "wheel" : action.name), 18));
    }
}

}  // namespace content
