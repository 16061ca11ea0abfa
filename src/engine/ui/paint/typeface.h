/// A font file. Its measures are in ems, so a text is laid out alike at every screen size.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/text_style.h"

struct stbtt_fontinfo;

namespace engine {

class Typeface {
public:
    struct Glyph {
        const Typeface* face;
        int index;
    };
    struct Bitmap {
        Texture texture;  ///< White; the letter is in the alpha.
        Vec2 offset;      ///< Pixels from the pen on the baseline to the lower left corner.
    };

    /// From the font or its fallback, each read at first use. Throws if a file is missing.
    static Glyph Find(Font font, char32_t letter);
    static const Typeface& Of(Font font);

    explicit Typeface(std::string_view fileName);
    ~Typeface();

    float Advance(int glyph) const;
    float Kerning(int left, int right) const;
    /// `shift` moves the letter right by a fraction of a pixel.
    Bitmap Rasterise(int glyph, float pixelsPerEm, float shift) const;
    const std::string& FileContents() const { return contents; }

private:
    std::string contents;
    std::unique_ptr<stbtt_fontinfo> info;
    float emsPerUnit = 0;
};

}  // namespace engine
