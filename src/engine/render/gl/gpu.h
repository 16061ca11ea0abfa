/// What all passes share: the compiled programs, and the draw calls, which are counted here.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/render/gl/program.h"
#include "engine/render/graphics.h"

namespace engine {

class Gpu {
public:
    FrameCost cost;  ///< Since it was last reset.

    Gpu();

    /// Compiles the program at first use.
    Program& Use(std::string_view vertex, std::string_view fragment, Features features = {});

    enum class Depth { Ignore, Test, TestAndWrite };
    /// Colours that blend are premultiplied, which makes adding a case of blending.
    static void SetState(Depth depth, bool blends = false, bool cullsBacks = false);

    /// From the bound vertex array.
    void DrawTriangles(int firstIndex, int indexCount, int copies = 1);
    void DrawLines(int indexCount);
    /// Covers the target, for a program whose vertex shader is "screen".
    void DrawScreen();

private:
    std::map<std::tuple<std::string, std::string, Features>, Program, std::less<>> programs;
    GlName noVertices{GlName::Kind::VertexArray};
    Texture noise;
};

}  // namespace engine
