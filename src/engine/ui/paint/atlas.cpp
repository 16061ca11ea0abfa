/*
 * Packs bitmaps into one square sheet, left to right along shelves, and remembers by key where
 * each one lies. `Add` sets `isFull` when a bitmap finds no room, and `MakeRoom` then starts an
 * emptied sheet, so every patch has to be added again and earlier references to patches are dead.
 */
#include "engine/ui/paint/atlas.h"

#include <utility>

namespace engine {
namespace {

// The whole sheet is uploaded after each change, so it starts small.
constexpr int firstSide = 1024;
constexpr int largestSide = 4096;
/// Pixels between patches, which keep filtering from reaching a neighbour.
constexpr int gap = 2;

}  // namespace

std::size_t Atlas::Hash::operator()(const Key& key) const {
    constexpr std::size_t prime = 1000003;
    return ((key.source * prime + std::size_t(key.a)) * prime + std::size_t(key.b)) * prime +
           std::size_t(key.c);
}

Atlas::Atlas() {
    Reset(firstSide);
}

const Atlas::Patch* Atlas::Find(const Key& key) const {
    const auto found = patches.find(key);
    return found == patches.end() ? nullptr : &found->second;
}

const Atlas::Patch& Atlas::Add(const Key& key, const Texture& bitmap, Vec2 offset) {
    if (pen.x + bitmap.width + gap > sheet.width) {
        // The next shelf starts below the tallest bitmap of this one.
        pen = {gap, pen.y + std::exchange(shelfHeight, 0) + gap};
    }
    if (pen.x + bitmap.width + gap > sheet.width || pen.y + bitmap.height + gap > sheet.height) {
        isFull = true;
        // Leaves an empty patch under the key, which `Find` returns until the next reset.
        return patches[key];
    }

    const std::ptrdiff_t rowBytes = std::ptrdiff_t(bitmap.width) * 4;
    for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.pixels.begin() + y * rowBytes, rowBytes,
                    sheet.pixels.begin() + ((pen.y + y) * sheet.width + pen.x) * 4);
    }
    ++sheet.revision;

    const auto side = float(sheet.width);
    // The bitmap's bottom row comes first: 10 by 20 at (2, 2) runs from (2, 22) to (12, 2), over
    // the side.
    const Rect uv{Vec2(pen.x, pen.y + bitmap.height) / side,
                  Vec2(pen.x + bitmap.width, pen.y) / side};
    pen.x += bitmap.width + gap;
    shelfHeight = std::max(shelfHeight, bitmap.height);
    return patches[key] = {uv, Vec2(bitmap.width, bitmap.height), offset};
}

void Atlas::MakeRoom() {
    // At the largest side this empties the sheet without enlarging it.
    Reset(std::min(sheet.width * 2, largestSide));
}

void Atlas::Reset(int side) {
    patches.clear();
    pen = {gap, gap};
    shelfHeight = 0;
    isFull = false;

    // Clear white rather than clear black, or filtering would darken every edge.
    sheet.width = sheet.height = side;
    sheet.pixels.assign(std::size_t(side) * side * 4, 255);
    for (std::size_t alpha = 3; alpha < sheet.pixels.size(); alpha += 4) sheet.pixels[alpha] = 0;

    constexpr int whiteSide = 4;
    Texture square{.width = whiteSide, .height = whiteSide};
    square.pixels.assign(std::size_t{whiteSide} * whiteSide * 4, 255);
    // The centre lies two pixels from each edge, so filtering there meets only white. This patch
    // occupies the default key.
    white = Add({}, square).uv.Centre();
}

}  // namespace engine
