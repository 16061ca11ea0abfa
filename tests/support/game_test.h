/// The whole game as it ships, started without a window.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "content/game.h"
#include "engine/platform/language.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace support {

class GameTest : public EngineTest {
protected:
    void OnRunStarted() override { content::StartGame(game); }

    /// Opens a scene at once, after the normal start-up, and lets it start.
    void Open(std::string_view scene) {
        ASSERT_TRUE(StepUntil([] { return engine::Scenes::ActiveIndex() > 0; }));
        engine::Scenes::Load(scene);
        Step(2);
    }

    /// Waits for whatever loader is at work to arrive there.
    [[nodiscard]] bool Reaches(std::string_view scene) {
        return StepUntil([scene] { return engine::Scenes::ActiveName() == scene; });
    }

    /// Sets the game up in each language that it ships, on each of three screens: the desktop's
    /// window, a tablet's and a long phone's. `look` starts the run itself.
    void InEachLanguageAndShape(const std::function<void(std::string_view code)>& look) {
        for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}}) {
            for (const char* code : {"en", "de", "es", "fr", "it", "pt", "ru", "zh", "ja", "ko"}) {
                SCOPED_TRACE(fmt::format("{} at {}x{}", code, width, height));
                settings.device.language = engine::LanguageOfCode(code);
                settings.width = width;
                settings.height = height;
                look(code);
            }
        }
    }

    content::GameSettings game;
};

/// The words that the game ships stand whole and keep three quarters of their size in every
/// language. The rest of a text's shrinking is for what nobody could word beforehand.
inline void ExpectToRead(engine::Text& text) {
    EXPECT_FALSE(text.Overflows()) << text.Object().Path() << ": " << text.text;
    EXPECT_GE(text.FittedSize(), 0.75f * text.style.size)
        << text.Object().Path() << " shrinks to read: " << text.text;
}

}  // namespace support
