/*
 * Spells a UTF-8 text into letters with glyphs and advances, then breaks them into lines. `Set`
 * spells and drops the kept measures; `HeightAt` and `FitInto` set the lines again only for a new
 * width or room. Advances are in ems, so another size needs new line breaks but no new spelling.
 * Lines are spans into `letters`, so a `Setting` must not be used after `Set` has taken a new
 * text.
 */
#include "engine/ui/paint/text_block.h"

#include <limits>

#include <utf8proc.h>

namespace engine {
namespace {

using Letter = TextBlock::Letter;

constexpr float unbounded = std::numeric_limits<float>::infinity();
/// Units by which a text may pass its edge; a rectangle made to measure must not wrap it.
constexpr float slack = 0.05f;
constexpr float shrinkStep = 0.95f;

/// Takes a colour tag off the front of `text`, if it begins with one.
bool TakeTag(std::string_view& text, std::vector<Color>& colours) {
    constexpr std::string_view opening = "<color=";
    constexpr std::string_view closing = "</color>";
    // Colours nest, and a closing tag ends the innermost. One with nothing to close stays in the
    // text as letters, as does an opening tag that cannot be read.
    if (text.starts_with(closing) && !colours.empty()) {
        colours.pop_back();
        text.remove_prefix(closing.size());
        return true;
    }
    if (!text.starts_with(opening)) return false;
    const std::size_t end = text.find('>');
    if (end == text.npos) return false;
    const auto colour = Color::Parse(text.substr(opening.size(), end - opening.size()));
    if (!colour) return false;
    colours.push_back(*colour);
    text.remove_prefix(end + 1);
    return true;
}

char32_t TakeLetter(std::string_view& text) {
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         utf8proc_ssize_t(text.size()), &code);
    // A malformed byte is skipped alone and shown as the replacement character, so `Spell` moves
    // on whatever the input.
    text.remove_prefix(length > 0 ? std::size_t(length) : 1);
    return length > 0 ? char32_t(code) : U'\uFFFD';
}

std::vector<Letter> Spell(std::string_view text, const TextStyle& style) {
    std::vector<Letter> letters;
    std::vector<Color> colours;
    while (!text.empty()) {
        if (TakeTag(text, colours)) continue;
        char32_t code = TakeLetter(text);
        if (code == '\r') continue;
        if (code == '\t') code = ' ';
        if (style.capitals) code = char32_t(utf8proc_toupper(utf8proc_int32_t(code)));

        // A line end borrows the glyph of a space but keeps its code, by which `FindLineEnd` knows
        // it.
        const auto glyph = Typeface::Find(style.font, code == '\n' ? ' ' : code);
        if (!letters.empty() && letters.back().glyph.face == glyph.face) {
            // Kerning goes into the advance of the letter before, and only within one face, as
            // glyph indices mean nothing to another.
            letters.back().advance += glyph.face->Kerning(letters.back().glyph.index, glyph.index);
        }
        letters.push_back({code, glyph, glyph.face->Advance(glyph.index) + style.letterSpacing});
        if (!colours.empty()) letters.back().color = colours.back();
    }
    return letters;
}

/// Chinese and Japanese are written without spaces, and may break between any two letters.
bool IsUnspaced(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

/// A word borrowed into Japanese is spelt in these, and reads badly when split over two lines.
bool IsKatakana(char32_t code) {
    return code >= 0x30A0 && code <= 0x30FF;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U" 、。，．：；！？）」』ー.,!?";
    constexpr std::u32string_view neverLast = U"（「『";
    // The space is among those that may not begin a line, so spaces stay at the end of the line
    // before, where `Trimmed` drops them.
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) {
        return false;
    }
    if (IsKatakana(before) && IsKatakana(after)) return false;
    return before == ' ' || before == '-' || IsUnspaced(before) || IsUnspaced(after);
}

struct LineEnd {
    std::size_t length;
    bool splitsWord = false;
};

LineEnd FindLineEnd(std::span<const Letter> letters, float ems) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == '\n') return {i + 1};
        if (i > 0 && MayBreakBetween(letters[i - 1].code, letters[i].code)) lastBreak = i;
        width += letters[i].advance;
        // The first letter is taken however narrow the room, or `SetAt` would never finish. With
        // letters of 1 em and room for 4, "ab cd" passes the edge at "d" and goes back to the
        // break before "c", giving a length of 3.
        if (i > 0 && width > ems && letters[i].code != ' ') {
            return lastBreak > 0 ? LineEnd{lastBreak} : LineEnd{i, true};
        }
    }
    return {letters.size()};
}

TextBlock::Line Trimmed(std::span<const Letter> letters) {
    while (!letters.empty() && (letters.back().code == ' ' || letters.back().code == '\n')) {
        letters = letters.first(letters.size() - 1);
    }
    float width = 0;
    for (const Letter& letter : letters) width += letter.advance;
    return {letters, width};
}

}  // namespace

void TextBlock::Set(std::string_view text, const TextStyle& newStyle) {
    if (text == source && newStyle == style) return;
    source = text;
    style = newStyle;
    measured.reset();
    fittedRoom.reset();
    naturalEms = 0;
    letters = Spell(text, style);
    // At size 1 units are ems, and without bounds only line ends break, so this finds the widest
    // line. It needs the new `letters` and `style` in place.
    for (const Line& line : SetAt(1, Vec2(unbounded)).lines) {
        naturalEms = std::max(naturalEms, line.width);
    }
}

float TextBlock::HeightAt(float width) {
    if (!measured || measured->x != width) {
        const std::size_t lines = SetAt(style.size, {width, unbounded}).lines.size();
        // An empty text is still one line high.
        measured = Vec2(width, float(std::max<std::size_t>(lines, 1)) * lineHeight * style.size);
    }
    return measured->y;
}

const TextBlock::Setting& TextBlock::FitInto(Vec2 room) {
    if (fittedRoom == room) return fitted;
    fittedRoom = room;
    fitted = SetAt(style.size, room);
    // Shrinks by a twentieth at a time: from 20 with a least size of 18 it tries 19, 18.05 and 18.
    // At the least size it stops, even if the text still overflows.
    while (fitted.overflows && style.minSize > 0 && fitted.size > style.minSize) {
        fitted = SetAt(std::max(fitted.size * shrinkStep, style.minSize), room);
    }
    return fitted;
}

TextBlock::Setting TextBlock::SetAt(float size, Vec2 room) const {
    const float ems = (room.x + slack) / size;
    Setting setting{.size = size};
    for (std::span<const Letter> rest = letters; !rest.empty();) {
        const LineEnd end = FindLineEnd(rest, style.wraps ? ems : unbounded);
        setting.lines.push_back(Trimmed(rest.first(end.length)));
        // A word split for want of a break counts as overflow too, so `FitInto` tries smaller
        // letters before it accepts one.
        setting.overflows |= end.splitsWord || setting.lines.back().width > ems;
        rest = rest.subspan(end.length);
    }
    setting.overflows |= float(setting.lines.size()) * lineHeight * size > room.y + slack;
    return setting;
}

}  // namespace engine
