/// What all passes share: the compiled programs, and the draw calls, which are counted here.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/gl/census.h"
#include "engine/render/gl/program.h"
#include "engine/render/graphics.h"

namespace engine {

class Gpu {
public:
    FrameCost cost;  ///< Since it was last reset.
    PassCensus census;
    /// The driver shades on the processor's own threads, and starts on a picture only once it has
    /// been handed what was drawn so far. A chip that draws in tiles would rather have it whole.
    const bool rasterisesOnTheProcessor;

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
    /// Looks a program up by views of its names, without making strings for every draw. Both sides
    /// are compared as views, which clang's C++20 tuples need as much as GCC's accept it.
    struct ProgramOrder {
        using is_transparent = void;
        using Key = std::tuple<std::string_view, std::string_view, Features>;
        template <class Text>
        static Key Viewed(const std::tuple<Text, Text, Features>& key) {
            return {std::get<0>(key), std::get<1>(key), std::get<2>(key)};
        }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Viewed(a) < Viewed(b);
        }
    };

    std::map<std::tuple<std::string, std::string, Features>, Program, ProgramOrder> programs;
    GlName noVertices{GlName::Kind::VertexArray};
    Texture noise;
};

}  // namespace engine
