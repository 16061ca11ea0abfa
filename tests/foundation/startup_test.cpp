/*
 * Boots the start scene, with the resources manager beside the legacy configuration parser, and
 * judges each start by its log lines, its exit status and the static flags it leaves. A test first
 * edits the files in its folder or fills in the list of services, then calls `Boot`, then steps
 * the frames that the start needs. The order matters, because the scene reads the list while it is
 * being built and the log is emptied at each boot. Tests that boot in a loop therefore see one
 * start's errors at a time.
 */
#include "engine/platform/lifetime.h"
#include "engine/scene/scenes.h"
#include "foundation/config/kio_parse_json_config.h"
#include "foundation/config/m_parse_json_config.h"
#include "foundation/foundation_test.h"
#include "foundation/logging/kio_logger_console.h"
#include "foundation/startup/orra_resources_manager.h"

namespace foundation {
namespace {

using namespace engine;
using Manager = OrraResourcesManager;

class StartupTest : public FoundationTest {
protected:
    // Empties the log after the restart, so that what the former run logged is not counted. The
    // start scene is registered first and is the one that index 0 loads.
    void Boot() {
        Restart();
        logLines.clear();
        Scenes::Register({"SceneCustomCode", [this] {
                              auto& manager = CreateObject("Start-up").Add<Manager>();
                              manager.services = services;
                              manager.enableGDPRController = false;
                              CreateObject("Legacy").Add<MParseJsonConfig>();
                          }});
        Scenes::Register({"Menu", [] {}});
        Scenes::Load(0);
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const LogLine& line : logLines) {
            if (line.IsError()) errors.push_back(line.text);
        }
        return errors;
    }

    // Handed to the manager whenever the start scene is built, so a test must fill it before
    // `Boot`. Left empty, the manager gets no services.
    std::vector<Manager::Service> services;
};

TEST_F(StartupTest, MakesEachListedServiceOnceAndThenLetsTheWaitingThrough) {
    // Stands for a service that keeps one object across loads: if the name already finds another
    // object, the new one destroys itself.
    const auto single = [](SceneObject& front) {
        if (FindObject(front.name) != &front) Destroy(front);
    };
    services = {
        {"KioLoggerConsole", &Manager::enableKioLogger, "KioLogger", "Console",
         [](SceneObject& front) { front.Add<KioLoggerConsole>(); }},
        {"Zebra", &Manager::enableKioManager, "Stripes", "Last but one", single},
        {"Broken", &Manager::enableKioManager, "Wreck", "Wreck",
         [](SceneObject&) { throw std::runtime_error("no plug-in"); }},
        {"Off", &Manager::enableGDPRController, "Off", "Off", single},
        {"Unlisted", &Manager::enableKioManager, "Unlisted", "Unlisted", single},
    };
    // Unknown has a file but no entry in the list, and Unlisted an entry but no file. Neither may
    // show up in the plug-in line or among the errors.
    for (const char* name : {"Zebra", "Broken", "Off", "Unknown"}) {
        folder.Write(fmt::format("CustomCode/{}.txt", name), "");
    }

    for (const char* scheme : {"", "file://"}) {
        SCOPED_TRACE(scheme);
        settings.streamingAssets = scheme + (folder.Path() / "config").string();
        Boot();
        int calls = 0;
        // Adds 1 only if a scene is being loaded when the start lets it through. The callback
        // after the second load adds the other 1 with no frame stepped in between, so a total of 2
        // shows that a late caller is answered at once.
        Manager::isInitPlugin([&] { calls += Scenes::IsLoading(); });
        Step(4);
        Scenes::Load(0);
        Step(4);
        Manager::isInitPlugin([&] { ++calls; });

        EXPECT_EQ(calls, 2);
        // Counted over both loads of the scene, so the second must not announce again. The
        // expected names run against the order of the list: Zebra's comes before the console's.
        EXPECT_EQ(Logged("OrraResourceManager: Starts with plugins:\n    Kio Configs Parser\n"
                         "    Last but one\n    Console"),
                  1);
        EXPECT_EQ(FindComponents<KioLoggerConsole>().size(), 1u);
        EXPECT_EQ(FindComponents<Manager>().size(), 1u);
        EXPECT_TRUE(FindObject("Stripes"));
        EXPECT_TRUE(*MBuildParams::_loaded && *MProjectInfo::_loaded);
        EXPECT_FALSE(Lifetime::QuitStatus());
        // Two loads give one error, so the throwing service is tried once, and its failure does
        // not end the program.
        EXPECT_THAT(Errors(), testing::ElementsAre("no plug-in"));
    }
    ExpectError("no plug-in");
}

TEST_F(StartupTest, EachBrokenFileGivesItsOwnLineAndAFailingExit) {
    // `from` is the text in `file` that gives way to `to`. `line` is only the end of the expected
    // error, so a row may leave out the prefix.
    struct Case {
        std::string file, from, to, line;
    };
    const std::string app = "app_config.json";
    const std::string builtIn = "default_storage_config.json";
    // Renaming part of a key makes it missing, while cutting out its value leaves an empty text.
    // In the languages row the key gets the number 5 and the list moves to "x", so a value of the
    // wrong type counts as missing too.
    const Case cases[] = {
        {app, "main_lum", "x", "In file app_config.json, key missing main_lum_domain"},
        {app, "https://config.spoor.invalid", "", "key main_lum_domain empty"},
        {app, "reserve_lum", "x", "key missing reserve_lum_domain"},
        {app, "https://reserve.spoor.invalid", "", "key reserve_lum_domain empty"},
        {app, "build_type", "x", "key missingbuild_type"},
        {app, "release", "", "key build_type empty!"},
        {app, "inner_id", "x", "key missing inner_id"},
        {app, "spoor-desktop", "", "key inner_id empty!"},
        {app, R"(languages":)", R"(languages": 5, "x":)", "key missing available_languages"},
        // A file without its build's group, or one that is no object at all, lacks a text.
        {app, "build_params", "x", "key missingbuild_type"},
        {app, R"("build_params": {)", R"("build_params": "release", "x": {)",
         "key missingbuild_type"},
        {app, "{", "[", "key missing main_lum_domain"},
        {app, "{", "", "key missing main_lum_domain"},
        {builtIn, "kioads", "x", "key missing 'kioads_behaviour'"},
        {builtIn, R"("default")", R"("")", "key 'kioads_behaviour' empty"},
        {"am_builds.txt", "true", R"("true")", "MBuildParams.unlock = Incorrect input type!"},
        {"am_builds.txt", "build_params", "x", "build_params field not found!"},
        {"am_project.txt", "orientation", "x", "MProjectInfo.orientation = Not found!"},
        {"am_project.txt", "bottom", "", "MProjectInfo.bannerPosition.y = Empty field!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Undoes the former case's edit, so that each start meets a single fault.
        RestoreConfig();
        EditConfig(c.file, c.from, c.to);
        Boot();
        Step();
        // A broken am_ file is expected to log two errors, with the telling one first.
        ASSERT_EQ(Errors().size(), c.file.starts_with("am_") ? 2u : 1u);
        EXPECT_THAT(Errors()[0], testing::EndsWith(c.line));
        EXPECT_EQ(Lifetime::QuitStatus(), ExitStatus::Fault);
        // Only a broken app_config.json keeps this flag down; the parser counts as ready when one
        // of the other files is at fault.
        EXPECT_EQ(*KioParseJsonConfig::isInit, c.file != app);
    }
    logLines.clear();
}

TEST_F(StartupTest, TheBuildInfoFilesMayHoldCommentsAndTrailingCommas) {
    // The newline ends the // comment, which would otherwise swallow whatever follows on the same
    // line of the file.
    EditConfig("am_builds.txt", R"("has_banner": false)", "\"has_banner\": false, // none yet\n");
    EditConfig("am_project.txt", "{", "{ /* written by hand */");
    EditConfig("am_project.txt", R"("bottom" })", R"("bottom", })");
    EditConfig("am_project.txt", R"("2340x1080"])", R"("2340x1080",])");
    Boot();
    Step(2);
    EXPECT_TRUE(*MBuildParams::_loaded && *MProjectInfo::_loaded);
    EXPECT_FALSE(*MBuildParams::hasBanner);
    EXPECT_EQ(MProjectInfo::bannerPosition->y, "bottom");
    EXPECT_FALSE(Lifetime::QuitStatus());
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(StartupTest, AnUnreadablePackagedFileIsReportedLikeAMissingOne) {
    settings.streamingAssets = "file://" + settings.streamingAssets;
    std::filesystem::remove(folder.Path() / "config/app_config.json");
    Boot();
    Step(3);
    ExpectError("KioConfigParser: Отсутствует файл app_config.json! ");
    EXPECT_EQ(Lifetime::QuitStatus(), ExitStatus::Fault);
    // The start does not go on to Menu, the scene registered after this one.
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
}

TEST_F(StartupTest, AFileCutOffAnywhereEndsInAnErrorLineNotAnException) {
    for (const std::string file :
         {"app_config.json", "default_storage_config.json", "am_builds.txt", "am_project.txt"}) {
        const std::string whole = ReadFile(folder.Path() / "config" / file);
        // Gives at most 16 cuts for a file; the 1 keeps the stride above zero for a file under 16
        // bytes. With 100 bytes the stride is 7 and the cuts fall at 0, 7 and so on up to 91.
        const std::size_t stride = whole.size() / 16 + 1;
        // Each cut takes off at least three bytes, since losing just a final line break would
        // leave a whole, valid file.
        for (std::size_t length = 0; length + 2 < whole.size(); length += stride) {
            folder.Write("config/" + file, whole.substr(0, length));
            Boot();
            Step();
            EXPECT_EQ(Lifetime::QuitStatus(), ExitStatus::Fault);
            for (const LogLine& line : logLines) EXPECT_NE(line.level, LogLevel::Exception);
        }
        RestoreConfig();
    }
    logLines.clear();
}

}  // namespace
}  // namespace foundation
