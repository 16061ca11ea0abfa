/*
 * Runs the spoor program as a separate process and judges it by its exit status, its output and,
 * in one test, the picture it writes. The fixture gives each test its own temporary save folder,
 * so no test meets the saves of another. Runs that should fail must end with status 1, good ones
 * with 0.
 */
#include "support/program.h"

#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/preference_file.h"
#include "engine/render/texture.h"
#include "support/temporary_folder.h"

namespace {

using testing::HasSubstr;

class ProgramTest : public testing::Test {
protected:
    // The two drivers keep the run off a real screen and sound card. The options reach the shell
    // unquoted, so that "--size 1280" splits into two words; a path among them must therefore hold
    // no spaces.
    support::ProgramResult Spoor(const std::string& options) const {
        return support::RunProgram(fmt::format(
            "cd / && SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SPOOR_DEVICE_ID=test "
            "spoor --save-dir '{}' {}",
            folder.Path().string(), options));
    }

    support::TemporaryFolder folder;
};

TEST_F(ProgramTest, ABadOptionGetsOneLineAndAFailingExit) {
    // The second string must turn up in the message. It is mostly the option at fault, but a
    // screenshot without a frame count is refused by naming --frames, and an unknown scene by its
    // own name.
    const std::pair<const char*, const char*> cases[] = {
        {"--fly", "--fly"},
        {"--size 1280", "--size"},
        {"--size 0x720", "--size"},
        {"--language tlh", "--language"},
        {"--frames 0", "--frames"},
        {"--seed many", "--seed"},
        {"--screenshot last.png", "--frames"},
        {"--scene Moon", "Moon"},
    };
    for (const auto& [options, named] : cases) {
        SCOPED_TRACE(options);
        const auto [status, output] = Spoor(options);
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, HasSubstr(named));
        // Exactly one newline: the message is a single finished line with no log around it.
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    }
}

TEST_F(ProgramTest, WithoutADisplayItSaysWhatItNeedsAndFails) {
    // As from a text console or a remote shell: no display named, and no driver asked for.
    const auto [status, output] = support::RunProgram(fmt::format(
        "cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null "
        "SPOOR_DEVICE_ID=test spoor --save-dir '{}' --frames 1",
        folder.Path().string()));
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("spoor: There is no usable display. Start the game from a "
                                  "desktop, or give it a virtual screen with xvfb-run."));
}

TEST_F(ProgramTest, ASecondCopyOnTheSameSavesSaysSoAndQuitsWithoutWaitingForABox) {
    // Nothing would show the box, and nobody could click it away.
    const engine::PreferenceFile first(folder.Path());
    // first is still alive here, and holds the folder as a running copy would.
    const auto [status, output] = Spoor("--frames 5");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("spoor: Another copy of the game is using the saves in"));
}

TEST_F(ProgramTest, StartsWithoutANetworkAndListsItsPlugIns) {
    const auto [status, output] = Spoor("--frames 5 --size 320x200");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(
        output,
        HasSubstr(
            "Starts with plugins:\n    Kio Configs Parser\n    Analytics Manager\n"
            "    KioNetwork Reachability\n    Kio Manager\n    GDPR Controller\n    Kio Logger\n"));
    EXPECT_THAT(output, testing::Not(testing::ContainsRegex("(error|exception): ")));
}

TEST_F(ProgramTest, OpensAHuntAndSavesItsPicture) {
    const auto file = folder.Path() / "hunt.png";
    const auto [status, output] =
        Spoor("--scene Location01 --size 320x200 --frames 60 --screenshot " + file.string());
    ASSERT_EQ(status, 0) << output;
    EXPECT_THAT(output, testing::Not(testing::ContainsRegex("(error|exception): ")));
    const auto picture = engine::Texture::Read(file);
    EXPECT_EQ(picture.width, 320);
    // Row 0 is the top, so row 20 of 200 should be sky and row 190 ground.
    EXPECT_GT(picture.Pixel(160, 20).b, picture.Pixel(120, 190).b) << "no sky over the ground";
}

TEST_F(ProgramTest, AQuitOverABadFileFails) {
    // The save folder doubles as the config folder, and has no app_config.json in it.
    const auto [status, output] = Spoor("--frames 5 --config-dir " + folder.Path().string());
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("Отсутствует файл app_config.json! "));
}

}  // namespace
