/*
 * Tallies for each pass, in screenfuls, the pixels rasterised, shaded and written. `Cover` adds a
 * share the caller knows, while `ReadBack` averages counts held in the colour channels of the
 * bound framebuffer.
 */
#include "engine/render/gl/census.h"

#include <algorithm>

namespace engine {

void PassCensus::Begin() {
    passes.clear();
}

void PassCensus::Cover(std::string_view pass, double screens) {
    PassTally& tally = Entry(pass);
    ++tally.draws;
    tally.rasterised += screens;
    tally.shaded += screens;
    tally.written += screens;
}

PassTally& PassCensus::Entry(std::string_view pass) {
    const auto found = std::ranges::find(passes, pass, &PassTally::pass);
    if (found != passes.end()) return *found;
    return passes.emplace_back(PassTally{.pass = std::string(pass)});
}

void PassCensus::ReadBack(PassTally& tally) {
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    counts.resize(std::size_t(4) * width * height);
    // Pixels are read from the read binding, which may differ from the one drawn to.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(framebuffer));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, counts.data());

    double sums[3] = {};
    for (std::size_t i = 0; i < counts.size(); i += 4) {
        for (int c = 0; c < 3; ++c) sums[c] += counts[i + c];
    }
    const double pixels = double(width) * height;
    ++tally.draws;
    tally.rasterised += sums[0] / pixels;
    // Green counts as shaded and written, blue as shaded only: a lone pixel of (3, 1, 1) adds 3
    // rasterised, 2 shaded and 1 written.
    tally.shaded += (sums[1] + sums[2]) / pixels;
    tally.written += sums[1] / pixels;

    // A scissor, if one is on, keeps the clear to the part that was drawn.
    glClearColor(0, 0, 0, 0);
    // Otherwise the next tally would count these draws again.
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine
