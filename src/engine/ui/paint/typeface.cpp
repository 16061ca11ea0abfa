/*
 * Reads TrueType files through stb_truetype and gives glyph indices, advances and kerning in ems,
 * and bitmaps at a size in pixels. `Named` builds each face at its first use and keeps it in a map
 * whose entries do not move, which lets a `Glyph` carry a bare pointer to its face.
 */
#include "engine/ui/paint/typeface.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_truetype.h>

#include "engine/core/per_run.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::string_view fontFiles[] = {"Roboto-Regular.ttf", "Roboto-Bold.ttf",
                                          "RobotoCondensed-Bold.ttf"};
constexpr std::string_view fallbackFile = "DroidSansFallback.ttf";

PerRun<std::map<std::string_view, Typeface>> typefaces;

const Typeface& Named(std::string_view fileName) {
    return typefaces->try_emplace(fileName, fileName).first->second;
}

}  // namespace

const Typeface& Typeface::Of(Font font) {
    return Named(fontFiles[int(font)]);
}

Typeface::Glyph Typeface::Find(Font font, char32_t letter) {
    const Typeface& own = Of(font);
    // Index 0 is a font's sign for a missing letter. The fallback's answer is taken as it is, so a
    // letter that neither has shows the fallback's own sign.
    if (const int index = stbtt_FindGlyphIndex(own.info.get(), int(letter))) return {&own, index};
    const Typeface& fallback = Named(fallbackFile);
    return {&fallback, stbtt_FindGlyphIndex(fallback.info.get(), int(letter))};
}

Typeface::Typeface(std::string_view fileName)
    : contents(ReadFile(ProgramFolder() / "fonts" / fileName)),
      info(std::make_unique<stbtt_fontinfo>()) {
    constexpr std::size_t smallestFont = 1024;
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents.data());
    // The length is checked before the library reads any bytes. An offset other than 0 means no
    // font, or a collection of several. `info` goes on pointing into `contents`, which must
    // therefore stay unchanged.
    if (contents.size() < smallestFont || stbtt_GetFontOffsetForIndex(bytes, 0) != 0 ||
        !stbtt_InitFont(info.get(), bytes, 0)) {
        throw std::runtime_error(fmt::format("{} is not a TrueType font", fileName));
    }
    // The scale for one pixel to the em: in a font of 2048 units to the em, an advance of 1024
    // becomes 0.5.
    emsPerUnit = stbtt_ScaleForMappingEmToPixels(info.get(), 1);
}

Typeface::~Typeface() = default;

float Typeface::Advance(int glyph) const {
    int advance = 0;
    stbtt_GetGlyphHMetrics(info.get(), glyph, &advance, nullptr);
    return float(advance) * emsPerUnit;
}

float Typeface::Kerning(int left, int right) const {
    return float(stbtt_GetGlyphKernAdvance(info.get(), left, right)) * emsPerUnit;
}

Typeface::Bitmap Typeface::Rasterise(int glyph, float pixelsPerEm, float shift) const {
    const float scale = pixelsPerEm * emsPerUnit;
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(info.get(), glyph, scale, scale, shift, 0, &left, &top, &right,
                                    &bottom);
    const int width = right - left;
    const int height = bottom - top;
    std::vector<unsigned char> coverage(std::size_t(width) * height);
    stbtt_MakeGlyphBitmapSubpixel(info.get(), coverage.data(), width, height, width, scale, scale,
                                  shift, 0, glyph);

    // Light letters on dark panels look starved unless their half-covered pixels are lifted.
    constexpr float weight = 0.8f;
    // The library's box has y downwards from the baseline, so a letter that reaches 3 pixels below
    // it has `bottom` at 3 and an offset of -3.
    Bitmap bitmap{{.width = width, .height = height}, Vec2(left, -bottom)};
    bitmap.texture.pixels.assign(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // A power below 1 lifts the middle and leaves both ends: 128 becomes 147, while 0 and 255
        // stay.
        const float alpha = std::pow(float(coverage[i]) / 255, weight);
        bitmap.texture.pixels[i * 4 + 3] = std::uint8_t(std::lround(alpha * 255));
    }
    return bitmap;
}

}  // namespace engine
