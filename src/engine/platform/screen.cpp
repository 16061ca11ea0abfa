/*
 * Holds the surface's size, at least one pixel each way from the start, so that `Screen::Aspect`
 * never divides by zero.
 */
#include "engine/platform/screen.h"

#include "engine/core/per_run.h"

namespace engine {
namespace {

PerRun<glm::ivec2> size(glm::ivec2(1, 1));

}  // namespace

int Screen::Width() {
    return size->x;
}

int Screen::Height() {
    return size->y;
}

void Screen::SetSize(int width, int height) {
    *size = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace engine
