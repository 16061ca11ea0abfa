/// The whole game as it ships, started without a window.
#pragma once

#include <string_view>

#include "content/game.h"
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
