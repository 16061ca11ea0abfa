/*
 * Collects what components want drawn over the game in this frame. Labels and picture buttons are
 * stored as stamps in the current `OverlayPass`, while windows, text fields and the controls
 * within them go straight to ImGui. Both kinds note the texts they show in `items`, and whatever
 * blocks the pointer in `covered`. Callers measure from the top of the screen, but the stored
 * rectangles have y upwards, so areas pass through `OnScreen` first.
 */
#include "engine/ui/overlay.h"

#include <stdexcept>

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/passes/overlay_pass.h"

namespace engine {
namespace {

constexpr float windowFontSize = 22;      ///< Pixels.
constexpr std::size_t longestLetter = 4;  ///< Bytes of UTF-8.

Rect OnScreen(const OverlayArea& area) {
    // On a screen 1080 high, an area at y 100 with height 50 has its lower edge at 1080 - 100 - 50
    // = 930.
    const Vec2 lowerLeft(area.x, Screen::Size().y - area.y - area.height);
    return {lowerLeft, lowerLeft + Vec2(area.width, area.height)};
}

/// ImGui would abort the game over a control that has no window to go into.
void RequireWindow() {
    // During a frame ImGui keeps a fallback window of its own at the bottom of the stack, so a
    // window of ours makes it at least two.
    if (!ImGui::GetCurrentContext() || GImGui->CurrentWindowStack.Size < 2) {
        throw std::logic_error("This overlay control belongs inside Overlay::Window");
    }
}

// Reads ImGui's last item, so it must directly follow the control it describes. Items that are
// scrolled out of view are left out.
void NoteItem(std::string_view text) {
    if (!ImGui::IsItemVisible()) return;
    const ImVec2 corner = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    OverlayPass::Current().items.push_back(
        {std::string(text), OnScreen({corner.x, corner.y, size.x, size.y})});
}

void BeginWindow(const std::string& name, const OverlayArea& area, ImGuiWindowFlags flags) {
    ImGui::SetNextWindowSize({area.width, area.height});
    ImGui::Begin(name.c_str(), nullptr,
                 flags | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    OverlayPass::Current().covered.push_back(OnScreen(area));
}

/// An edit callback, whose user data is the number of letters allowed.
int KeepFirstLetters(ImGuiInputTextCallbackData* edit) {
    int allowed = *static_cast<const int*>(edit->UserData);
    for (int i = 0; i < edit->BufTextLen; ++i) {
        // In UTF-8 the bytes after a letter's first have the form 10xxxxxx, so a two-byte letter
        // counts once. With 3 allowed, the fourth first byte finds 0 and everything from there is
        // deleted, which also ends the loop.
        const bool beginsLetter = (edit->Buf[i] & 0xC0) != 0x80;
        if (beginsLetter && allowed-- == 0) edit->DeleteChars(i, edit->BufTextLen - i);
    }
    return 0;
}

}  // namespace

void Overlay::Label(OverlayArea area, std::string_view text, const OverlayStyle& style) {
    // A label is not added to `covered`, so it does not block the pointer.
    OverlayPass::Current().stamps.push_back({OnScreen(area), std::string(text), style});
    OverlayPass::Current().items.push_back({std::string(text), OnScreen(area)});
}

bool Overlay::PictureButton(Vec2 centre, float side, const Sprite& sprite) {
    const Rect bounds{centre - side / 2, centre + side / 2};
    if (bounds.IsEmpty()) return false;
    if (sprite) OverlayPass::Current().stamps.push_back({.bounds = bounds, .sprite = sprite});
    // Done with or without a sprite, so a button that has no picture can still be pressed.
    OverlayPass::Current().covered.push_back(bounds);
    const auto changes = Input::PointerChanges();
    return std::any_of(changes.begin(), changes.end(), [&](const PointerChange& change) {
        // Tests where the press itself happened, not where the pointer has moved since.
        return change.phase == PointerPhase::Down && change.button == Key::MouseLeft &&
               bounds.Contains(change.position);
    });
}

void Overlay::TextField(OverlayArea area, std::string& text, int maxLength, float fontSize) {
    // Must come first, as reading the style below already needs an ImGui context.
    OverlayPass::Current().UseImGui();
    area.height = std::max(area.height, fontSize + 2 * ImGui::GetStyle().FramePadding.y);
    ImGui::SetNextWindowPos({area.x, area.y});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    // The id is made from the string's address, so the caller must keep the text in the same
    // object from frame to frame, or ImGui takes it for a new field.
    BeginWindow(fmt::format("###field {}", fmt::ptr(&text)), area,
                ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
    SetFontSize(fontSize);
    // While it has the keyboard, ImGui edits a copy of its own; make it take ours again.
    const ImGuiInputTextState* copy = ImGui::GetInputTextState(ImGui::GetID("##text"));
    // Text that the caller has changed differs from ImGui's copy. Dropping the active id discards
    // that copy, and the next statement asks for the focus again.
    if (copy && copy->ID == ImGui::GetActiveID() && copy->TextAIsValid && text != copy->TextA.Data)
        ImGui::ClearActiveID();
    if (!ImGui::IsAnyItemActive()) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(area.width);

    std::string buffer = text;
    // Ten letters need up to 40 bytes, and one more for the closing zero. A text that is already
    // longer still fits whole.
    buffer.resize(std::max(text.size(), std::size_t(maxLength) * longestLetter) + 1);
    if (ImGui::InputText("##text", buffer.data(), buffer.size(), ImGuiInputTextFlags_CallbackEdit,
                         KeepFirstLetters, &maxLength)) {
        // The field ends its text by a zero inside the padded buffer.
        text = buffer.substr(0, buffer.find('\0'));
    }
    NoteItem(text);
    ImGui::End();
    ImGui::PopStyleVar();
}

void Overlay::Window(int id, std::string_view title, OverlayArea& area,
                     const std::function<void()>& contents) {
    OverlayPass::Current().UseImGui();
    // The position counts only when the window appears. After that ImGui moves it and the lines
    // below copy the result back, so a caller can't move an open window through `area`.
    ImGui::SetNextWindowPos({area.x, area.y}, ImGuiCond_Appearing);
    // ImGui takes the id from what follows the ###, so the title may change while the window stays
    // the same one.
    BeginWindow(fmt::format("{}###{}", title, id), area, ImGuiWindowFlags_None);
    area.x = ImGui::GetWindowPos().x;
    area.y = ImGui::GetWindowPos().y;
    // Right after `Begin` the last item is the title bar.
    NoteItem(title);
    SetFontSize(windowFontSize);
    Guarded(contents);
    // The scale stays with the window until its next `Begin`, so a size set by the contents would
    // otherwise carry over to the title.
    ImGui::SetWindowFontScale(windowFontSize / OverlayPass::bakedFontSize);  // For the title.
    ImGui::End();
}

void Overlay::SetFontSize(float pixels) {
    RequireWindow();
    // A scroll area's scale is multiplied by its window's.
    const ImGuiWindow* parent = ImGui::GetCurrentWindow()->ParentWindow;
    // In a window at 22 pixels, a scroll area that asks for 11 gets a scale of 0.5, and the
    // product is 11 again.
    ImGui::SetWindowFontScale(std::max(pixels, 1.0f) / OverlayPass::bakedFontSize /
                              (parent ? parent->FontWindowScale : 1));
}

void Overlay::ScrollArea(float footer, const std::function<void()>& contents) {
    RequireWindow();
    // Width 0 takes what is left, and a negative height stops that far above the bottom.
    // `EndChild` is due whatever `BeginChild` returns.
    ImGui::BeginChild("scroll", {0, -footer});
    Guarded(contents);
    ImGui::EndChild();
}

void Overlay::Line(std::string_view text, Color color) {
    RequireWindow();
    ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
    // The text goes in as an argument, so a percent sign in it is harmless, and its length is
    // passed because a view need not end in a zero.
    ImGui::TextWrapped("%.*s", int(text.size()), text.data());
    ImGui::PopStyleColor();
    NoteItem(text);
}

void Overlay::Box(std::string_view text, float minSide) {
    RequireWindow();
    const std::string caption(text);
    const ImVec2 needed = ImGui::CalcTextSize(caption.c_str());
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    ImGui::BeginDisabled();
    // A text 60 wide with padding 4 makes the box 68 wide, even if `minSide` is 40.
    ImGui::Button(caption.c_str(), {std::max(minSide, needed.x + 2 * padding.x),
                                    std::max(minSide, needed.y + 2 * padding.y)});
    ImGui::EndDisabled();
    NoteItem(text);
}

bool Overlay::Button(std::string_view caption) {
    RequireWindow();
    // The caption is also ImGui's id, so two controls in one window need different captions.
    const bool isClicked = ImGui::Button(std::string(caption).c_str());
    NoteItem(caption);
    return isClicked;
}

bool Overlay::Toggle(std::string_view caption, bool isOn) {
    RequireWindow();
    ImGui::Checkbox(std::string(caption).c_str(), &isOn);
    NoteItem(caption);
    return isOn;
}

void Overlay::Tip(std::string_view text) {
    RequireWindow();
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%.*s", int(text.size()), text.data());
}

void Overlay::SameLine() {
    RequireWindow();
    ImGui::SameLine();
}

std::span<const Overlay::Item> Overlay::Items() {
    // The span looks into the pass's own list, which later overlay calls add to, so use it at
    // once.
    return OverlayPass::Current().items;
}

}  // namespace engine
