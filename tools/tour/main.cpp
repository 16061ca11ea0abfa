/// `spoor-tour DIR` plays the game and leaves a picture of each screen and moment in DIR.

#include <algorithm>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "support/temporary_folder.h"
#include "tour/tour.h"

namespace {

struct Chapter {
    std::string name;
    void (*visit)(tour::Tour&);
    // Handed to the application's settings, so it holds for the whole of the chapter's run.
    bool isTouch = false;
};

// Chapters run in this order, whatever the order of the names after --only, which are compared
// with the first column.
const Chapter chapters[] = {
    {"menus", tour::VisitMenus},
    {"grounds", tour::VisitGrounds},
    {"weapons", tour::VisitWeapons},
    {"animals", tour::VisitAnimals},
    {"companions", tour::VisitCompanions},
    {"hunt", tour::VisitHunt},
    {"camp", tour::VisitCamp},
    {"modes", tour::VisitModes},
    {"quality", tour::VisitQualityLevels},
    {"touch", tour::VisitTouchLayout, true},
};

}  // namespace

int main(int argc, char** argv) {
    std::string album;
    std::string language = "en";
    std::vector<int> size{1280, 720};
    std::vector<std::string> wanted;
    // The order counts, as a name's place here is the number that Tour takes: "medium" becomes 2,
    // two steps up from the lowest.
    const std::vector<std::string> presets{"very-low", "low", "medium", "high"};
    std::string quality;
    CLI::App line("Plays Spoor and photographs it.", "spoor-tour");
    line.add_option("DIR", album, "Where the pictures go")->required();
    line.add_option("--size", size, "WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(200, 8192));
    line.add_option("--language", language, "A code such as de or ja");
    line.add_option("--only", wanted, "Chapters to visit, instead of all");
    line.add_option("--quality", quality, "The graphics preset to play at, instead of the save's")
        ->check(CLI::IsMember(presets));
    // Returns from main on --help or a bad argument, before any folder is made.
    CLI11_PARSE(line, argc, argv);

    // Without the option, -1 tells Tour to leave the preset alone. The search cannot miss, since
    // the parser has already turned down other names.
    const int preset =
        quality.empty() ? -1 : int(std::ranges::find(presets, quality) - presets.begin());
    try {
        std::filesystem::create_directories(album);
        for (const Chapter& chapter : chapters) {
            if (!wanted.empty() && std::ranges::count(wanted, chapter.name) == 0) continue;
            // Each chapter gets its own folder, so nothing bought or won in one shows up in the
            // next. It is declared before the tour and so outlives it, which keeps the folder
            // there until the application has shut down.
            const support::TemporaryFolder saves;
            tour::Tour tour({.hasWindow = true,
                             .width = size[0],
                             .height = size[1],
                             .touch = chapter.isTouch,
                             .seed = 1,
                             .device = {.language = engine::LanguageOfCode(language)},
                             .saveFolder = saves.Path()},
                            album, preset);
            chapter.visit(tour);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // A chapter that throws ends the whole run, and the pictures taken so far stay in the
        // album.
        fmt::print(stderr, "spoor-tour: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
