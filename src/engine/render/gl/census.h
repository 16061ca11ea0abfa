/// Keeps the tally of `Census` for the passes of a frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/graphics.h"

namespace engine {

class PassCensus {
public:
    /// What a counted draw adds one to, for each pixel that it reaches. Each has a colour channel,
    /// but what is cut out is added to the shaded pixels.
    enum class Tally { Rasterised, Written, CutOut };

    Census mode = Census::Off;
    std::string leftOut;  ///< The pass that is not drawn at all.

    bool IsCounting() const { return mode == Census::Count; }
    /// Forgets the last frame's tally.
    void Begin();
    std::vector<PassTally> Result() const { return passes; }

    /// Draws it, unless its pass is left out.
    template <class Issue>
    void Take(std::string_view pass, Issue issue) {
        if (pass != leftOut) issue();
    }

    /// Under `Count`, calls `issue` once for each tally, in that order, with the target's colours
    /// to add to, and then adds what the draws counted into the bound target to the pass. The
    /// written tally draws as the frame would, and leaves the depth as it does; the cut-out one is
    /// only drawn by a draw that cuts out, and tests against the depth that it left. The bound
    /// colours are cleared afterwards.
    template <class Issue>
    void Count(std::string_view pass, Issue issue, bool cutsOut = false) {
        for (const Tally tally : {Tally::Rasterised, Tally::Written, Tally::CutOut}) {
            if (tally == Tally::CutOut && !cutsOut) continue;
            glColorMask(tally == Tally::Rasterised, tally == Tally::Written, tally == Tally::CutOut,
                        GL_FALSE);
            issue(tally);
        }
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        ReadBack(Entry(pass));
    }

    /// A pass that covers the whole of its target once, as a filter does.
    void Cover(std::string_view pass, double screens);

private:
    PassTally& Entry(std::string_view pass);
    void ReadBack(PassTally& tally);

    std::vector<PassTally> passes;
    std::vector<std::uint8_t> counts;
};

}  // namespace engine
