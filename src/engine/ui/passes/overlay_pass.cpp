/*
 * Holds the labels, pictures and Dear ImGui windows of one frame and paints them over the screen.
 * Begin empties the lists, UseImGui opens an ImGui frame if something needs one, End sorts the
 * stamps and closes that frame, and Paint draws from what End left, so the calls must come in that
 * order. The flag usesImGui ties the steps together: while it is false, End and Paint leave ImGui
 * alone. The ImGui context and its font sheet are made on first use and outlive the frame.
 */
#include "engine/ui/passes/overlay_pass.h"

#include <imgui.h>

#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/paint/text_block.h"

namespace engine {
namespace {

constexpr Color labelShadow = colors::black.WithAlpha(0.6f);
/// A picture that grows as the player walks up to it is rasterised in steps of this many pixels.
constexpr float pictureStep = 16;

constexpr std::pair<ImGuiKey, Key> editingKeys[] = {{ImGuiKey_Backspace, Key::Backspace},
                                                    {ImGuiKey_Delete, Key::Delete},
                                                    {ImGuiKey_LeftArrow, Key::Left},
                                                    {ImGuiKey_RightArrow, Key::Right}};

PerRun<OverlayPass> pass;

// ImGui counts y down from the top, the engine up from the bottom. On a screen 1080 high, y = 100
// becomes 980.
Vec2 FromImGui(float x, float y) {
    return {x, Screen::Size().y - y};
}

void FeedImGui(ImGuiIO& io) {
    constexpr float shortestFrame = 1e-4f;
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui demands a time step above zero, so a frame that took no measurable time is given a
    // tiny one.
    io.DeltaTime = std::max(Time::RealDelta(), shortestFrame);

    // A tap that is over within one frame must still be seen to go down.
    bool isDown = Input::IsPointerHeld();
    for (const PointerChange& change : Input::PointerChanges()) {
        isDown |= change.phase == PointerPhase::Down && change.button == Key::MouseLeft;
    }
    const Vec2 pointer = Input::PointerPosition();
    // ImGui reads -FLT_MAX as "no mouse", so nothing is hovered while the cursor is locked.
    io.MousePos = Input::IsCursorLocked() ? ImVec2(-FLT_MAX, -FLT_MAX)
                                          : ImVec2(pointer.x, io.DisplaySize.y - pointer.y);
    io.MouseDown[0] = isDown;
    io.MouseWheel = Input::WheelNotches();
    for (const auto& [theirs, key] : editingKeys) {
        // The engine's own key numbers serve as indices into KeysDown, and KeyMap tells ImGui
        // which index means which key. A key added to editingKeys must therefore have a number
        // within that array.
        io.KeyMap[theirs] = int(key);
        io.KeysDown[int(key)] = Input::IsHeld(key) || Input::WasPressed(key);
    }
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void PaintStamp(Painter& painter, const OverlayPass::Stamp& stamp) {
    Placement placement{.clip = {{}, Screen::Size()}};
    if (stamp.sprite) {
        const float side = stamp.bounds.Size().x;
        // Rounds the raster size up to a whole step. A side of 40 pixels gives ceil(2.5) * 16 =
        // 48, so a density of 1.2, and the picture is still made 48 pixels wide until the side
        // grows past 48.
        placement.density = std::ceil(side / pictureStep) * pictureStep / side;
        painter.MoveTo(placement);
        return painter.DrawSprite(stamp.bounds, stamp.sprite, {});
    }
    TextBlock block;
    block.Set(stamp.text, {.font = stamp.style.bold ? Font::Bold : Font::Regular,
                           .size = stamp.style.fontSize,
                           .verticalAlign = Align::Start,
                           .wraps = true,
                           .shadow = labelShadow});
    painter.MoveTo(placement);
    painter.DrawText(stamp.bounds, block, stamp.style.color);
}

}  // namespace

OverlayPass& OverlayPass::Current() {
    return *pass;
}

void OverlayPass::Begin() {
    stamps.clear();
    items.clear();
    covered.clear();
    usesImGui = false;
}

// The order matters: the context must exist before its IO can be fed, and NewFrame consumes what
// was fed. Later calls in the same pass return at once, so input is not fed twice.
void OverlayPass::UseImGui() {
    if (usesImGui) return;
    if (!context) CreateImGui();
    FeedImGui(ImGui::GetIO());
    ImGui::NewFrame();
    usesImGui = true;
}

void OverlayPass::End() {
    // The greatest depth is painted first and ends up at the back. The sort is stable, so stamps
    // of equal depth keep the order in which they were added, the later one on top.
    std::stable_sort(stamps.begin(), stamps.end(),
                     [](const Stamp& a, const Stamp& b) { return a.style.depth > b.style.depth; });
    // Render closes the frame and builds the draw data that PaintImGui reads.
    if (usesImGui) ImGui::Render();
}

bool OverlayPass::Covers(Vec2 pixels) const {
    return std::any_of(covered.begin(), covered.end(),
                       [&](const Rect& area) { return area.Contains(pixels); });
}

void OverlayPass::Paint(Painter& painter) const {
    for (const Stamp& stamp : stamps) Guarded([&] { PaintStamp(painter, stamp); });
    // ImGui comes after the stamps, so its windows cover them whatever their depth.
    if (usesImGui) PaintImGui(painter);
}

void OverlayPass::CreateImGui() {
    const std::string& font = Typeface::Of(Font::Regular).FileContents();
    // The deleter is fixed here, which lets the header get by with a forward declaration of
    // ImGuiContext.
    context.reset(ImGui::CreateContext(), ImGui::DestroyContext);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    // Promises that PaintImGui adds VtxOffset to each index. ImGui may then put more vertices in
    // one list than a 16-bit index can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::GetStyle().ScaleAllSizes(2);  // For fingers.

    ImFontConfig config;
    // The font's bytes belong to the Typeface. Without this the atlas would free them itself.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    io.Fonts->AddFontFromMemoryTTF(const_cast<char*>(font.data()), int(font.size()), bakedFontSize,
                                   &config, io.Fonts->GetGlyphRangesCyrillic());
    unsigned char* pixels = nullptr;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &fontSheet.width, &fontSheet.height);
    // The pixels belong to the atlas, so they are copied, four bytes each. The cast comes first so
    // that the product is not worked out in int.
    fontSheet.pixels.assign(pixels, pixels + std::size_t(fontSheet.width) * fontSheet.height * 4);
}

void OverlayPass::PaintImGui(Painter& painter) const {
    const ImDrawData& data = *ImGui::GetDrawData();
    std::vector<DrawList::Vertex> corners;
    for (const ImDrawList* list : std::span(data.CmdLists, std::size_t(data.CmdListsCount))) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            corners.clear();
            // Indices are resolved into a plain run of corners, three to a triangle, because
            // DrawTriangles is given no index list.
            for (const ImDrawIdx index :
                 std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                const ImDrawVert& vertex = list->VtxBuffer[int(command.VtxOffset + index)];
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                corners.push_back({FromImGui(vertex.pos.x, vertex.pos.y),
                                   {vertex.uv.x, vertex.uv.y},
                                   {color.x, color.y, color.z, color.w}});
            }
            const ImVec4& clip = command.ClipRect;
            // ClipRect holds left, top, right, bottom. Flipping y swaps top and bottom, so the
            // lower corner is built from w and the upper from y. The font sheet serves plain
            // shapes too, since ImGui's atlas has a white spot for them.
            painter.DrawTriangles(fontSheet, {FromImGui(clip.x, clip.w), FromImGui(clip.z, clip.y)},
                                  corners);
        }
    }
}

}  // namespace engine
