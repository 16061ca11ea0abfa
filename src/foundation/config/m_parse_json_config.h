/// The older reader of build and project information. Nothing uses what it reads, but a build that
/// holds it must ship both files complete: it logs every faulty field, and the game quits.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace foundation {

/// From "am_builds.txt".
struct MBuildParams {
    static inline engine::PerRun<std::vector<std::string>> language;
    static inline engine::PerRun<std::string> bundle;
    static inline engine::PerRun<std::string> innerID;
    static inline engine::PerRun<std::string> platform;
    static inline engine::PerRun<std::string> payment;
    static inline engine::PerRun<bool> unlock;
    static inline engine::PerRun<bool> hasBanner;
    static inline engine::PerRun<bool> _loaded;
};

/// From "am_project.txt".
struct MProjectInfo {
    struct banPos {
        std::string x;
        std::string y;
    };

    static inline engine::PerRun<std::vector<std::string>> availableLanguages;
    static inline engine::PerRun<std::string> bannerMethod;
    static inline engine::PerRun<banPos> bannerPosition;
    static inline engine::PerRun<std::string> orientation;
    static inline engine::PerRun<std::vector<std::string>> resolutions;
    static inline engine::PerRun<bool> _loaded;
};

class MParseJsonConfig : public engine::Component {
public:
    static constexpr std::string_view VERSION = "1.0.3";

    enum class TypeJson { ProjectInfo = 0, BuildParams = 1 };
    /// Carries `parserError`, which is always false: a file with errors raises nothing.
    using ParserDelegate = engine::Event<bool>;

    bool printDebug = false;
    ParserDelegate ProjectInfoParsed;
    ParserDelegate BuildParamsParsed;

    static inline engine::PerRunRef<MParseJsonConfig> instance;
    static inline engine::PerRun<ParserDelegate> onProjectInfoParsed;
    static inline engine::PerRun<ParserDelegate> onBuildParamsParsed;
    static inline engine::PerRun<bool> projectInfoError;
    static inline engine::PerRun<bool> buildParamsError;
    static inline engine::PerRun<bool> parsingProjectInfo;
    static inline engine::PerRun<bool> parsingBuildParams;

    /// Calls back when that record is loaded, which may be at once, and sees to a reader.
    static void ParseConfigFile(TypeJson type, std::function<void(bool)> callBack);

private:
    struct File;
    static File Describe(TypeJson type);

    void OnStarted() override;
    engine::Routine Read(TypeJson type);
};

}  // namespace foundation
