/*
 * Loads two packaged JSON files, checks the type of the fields it expects and copies their values
 * into static per-run records. ParseConfigFile queues a callback and creates a component; the
 * first such component to start becomes the instance and runs one Read routine for each file.
 * Describe gives Read the names, flags, events and field function of its file, so one routine
 * serves both. A FieldReader collects failures along the way, and its verdict decides whether Read
 * raises the events or quits the game.
 */
#include "foundation/config/m_parse_json_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/platform/lifetime.h"
#include "engine/platform/packaged_file.h"

namespace foundation {
namespace {

using namespace engine;

/// Stores fields, and logs what is wrong with each that it cannot.
class FieldReader {
public:
    explicit FieldReader(bool printDebug) : printDebug(printDebug) {}

    bool HasFailed() const { return hasFailed; }

    // Does not throw or stop the reading, so one run logs the faults of all the fields and not
    // just the first. The flag is never reset: one failure spoils the whole file.
    void Fail(const std::string& line) {
        Log::Write(LogLevel::Error, line);
        hasFailed = true;
    }

    void Debug(const std::string& line) const {
        if (printDebug) Log::Write(LogLevel::Info, line);
    }

    // The type must match exactly: a number where a string is expected, such as 5 for "5", is
    // refused. A key that holds an explicit null is reported as not found, like one that is
    // absent.
    bool Expect(const std::string& name, const Json& value, Json::value_t type) {
        if (value.type() == type) return true;
        Fail(name + (value.is_null() ? " = Not found!" : " = Incorrect input type!"));
        return false;
    }

    void Read(const std::string& name, const Json& value, std::string& field) {
        if (!Expect(name, value, Json::value_t::string)) return;
        // An empty string counts as a failure, and the field keeps its former value.
        if (TextOf(value).empty()) return Fail(name + " = Empty field!");
        field = TextOf(value);
        Debug(name + " = " + field);
    }

    void Read(const std::string& name, const Json& value, bool& field) {
        if (!Expect(name, value, Json::value_t::boolean)) return;
        field = value.get<bool>();
        Debug(name + " = " + (field ? "True" : "False"));
    }

    // Appends to what the field already holds. An empty array passes, and the types of the
    // elements are not checked here.
    void Read(const std::string& name, const Json& value, std::vector<std::string>& field) {
        if (!Expect(name, value, Json::value_t::array)) return;
        for (const Json& element : value) {
            // Logged before the push, so field.size() is the index that the element is about to
            // get: the first goes out as name[0].
            Debug(fmt::format("{}[{}] = {}", name, field.size(), TextOf(element)));
            field.push_back(TextOf(element));
        }
    }

private:
    bool printDebug;
    bool hasFailed = false;
};

void ReadBuildParams(const Json& builds, FieldReader& reader) {
    // Only the first build in the array counts. With "build_params": [] the top field is present,
    // so Read gets this far, but the fields are then looked up in a null value and fail one by
    // one.
    const Json build = builds.is_array() && !builds.empty() ? builds.front() : Json();
    reader.Read("MBuildParams.language", Member(build, "language"), *MBuildParams::language);
    reader.Read("MBuildParams.bundle", Member(build, "bundle"), *MBuildParams::bundle);
    reader.Read("MBuildParams.innerID", Member(build, "innerID"), *MBuildParams::innerID);
    reader.Read("MBuildParams.platform", Member(build, "platform"), *MBuildParams::platform);
    reader.Read("MBuildParams.payment", Member(build, "payment"), *MBuildParams::payment);
    reader.Read("MBuildParams.unlock", Member(build, "unlock"), *MBuildParams::unlock);
    reader.Read("MBuildParams.hasBanner", Member(build, "has_banner"), *MBuildParams::hasBanner);
}

void ReadProjectInfo(const Json& project, FieldReader& reader) {
    using Info = MProjectInfo;
    reader.Read("MProjectInfo.availableLanguages", Member(project, "available_languages"),
                *Info::availableLanguages);
    reader.Read("MProjectInfo.bannerMethod", Member(project, "banner_method"), *Info::bannerMethod);
    const Json& place = Member(project, "banner_position");
    // x and y are read only from an object, so a missing position logs one failure and not two
    // more for its parts.
    if (reader.Expect("MProjectInfo.bannerPosition", place, Json::value_t::object)) {
        reader.Read("MProjectInfo.bannerPosition.x", Member(place, "x"), Info::bannerPosition->x);
        reader.Read("MProjectInfo.bannerPosition.y", Member(place, "y"), Info::bannerPosition->y);
    }
    reader.Read("MProjectInfo.orientation", Member(project, "orientation"), *Info::orientation);
    reader.Read("MProjectInfo.resolutions", Member(project, "resolutions"), *Info::resolutions);
}

}  // namespace

/// All that differs between the two files.
struct MParseJsonConfig::File {
    std::string name;
    std::string topField;
    std::string record;
    void (*readFields)(const Json&, FieldReader&);
    // This flag and the two after it refer to the static per-run flags, so a write through a const
    // File still changes the shared state.
    bool& isLoaded;
    bool& isParsing;
    bool& hasError;
    // A pointer to member, because this event belongs to a component and Describe is static; Read
    // binds it to its own instance. The static event below is the one that ParseConfigFile adds
    // callbacks to.
    ParserDelegate MParseJsonConfig::*ownEvent;
    ParserDelegate& staticEvent;
};

MParseJsonConfig::File MParseJsonConfig::Describe(TypeJson type) {
    if (type == TypeJson::BuildParams) {
        return {"am_builds.txt",        "build_params",
                "MBuildParams",         ReadBuildParams,
                *MBuildParams::_loaded, *parsingBuildParams,
                *buildParamsError,      &MParseJsonConfig::BuildParamsParsed,
                *onBuildParamsParsed};
    }
    return {"am_project.txt",       "project_info",
            "MProjectInfo",         ReadProjectInfo,
            *MProjectInfo::_loaded, *parsingProjectInfo,
            *projectInfoError,      &MParseJsonConfig::ProjectInfoParsed,
            *onProjectInfoParsed};
}

void MParseJsonConfig::ParseConfigFile(TypeJson type, std::function<void(bool)> callBack) {
    const File file = Describe(type);
    if (file.isLoaded) return callBack(false);
    // Added before the component is created, so that the callback is in place whenever Read raises
    // the event.
    file.staticEvent.Add(std::move(callBack));
    CreateObject("MParseJsonConfig").Add<MParseJsonConfig>();
}

void MParseJsonConfig::OnStarted() {
    // Each request that finds its record not yet loaded creates a component, but only the first to
    // start reads. Without this check the files would be read again, and the arrays would gain
    // their elements twice.
    if (instance) return;
    instance = this;
    // The reads may wait over several frames, so the object must outlive a change of scene.
    KeepAcrossScenes(Object());
    Run(Read(TypeJson::BuildParams));
    Run(Read(TypeJson::ProjectInfo));
}

Routine MParseJsonConfig::Read(TypeJson type) {
    const File file = Describe(type);
    file.isParsing = true;
    const auto packaged = PackagedFile::Load(file.name);
    // Suspends only if the file is not there yet; otherwise the routine goes straight on.
    if (!packaged->IsDone()) co_await packaged;

    FieldReader reader(printDebug);
    // A comment or a trailing comma in these files is forgiven.
    const Json document = ParseTolerantJsonOrNull(packaged->Text());
    // A load error is tested first, so that it is reported as itself and not as a missing top
    // field.
    if (!packaged->Error().empty()) {
        reader.Fail(packaged->Error());
    } else if (Member(document, file.topField).is_null()) {
        reader.Fail(file.topField + " field not found!");
    } else {
        reader.Debug(file.name + " parse:");
        file.readFields(Member(document, file.topField), reader);
    }

    file.hasError = reader.HasFailed();
    // Set before the events are raised: a listener that calls ParseConfigFile for this record is
    // then answered at once and not queued behind an event already under way.
    file.isLoaded = !file.hasError;
    if (file.hasError) {
        Log::Error("{} parsing was finished with error(s)!", file.record);
        Lifetime::Quit(ExitStatus::Fault);
        // Leaves before both events, so callbacks that wait for this file are not called after a
        // failure.
        co_return;
    }
    (this->*file.ownEvent).Raise(false);
    // Listeners of the component hear first, then those queued by ParseConfigFile. The parsing
    // flag stays true until both events have returned.
    file.staticEvent.Raise(false);
    file.isParsing = false;
    reader.Debug(file.record + " was parsed successfully!");
}

}  // namespace foundation
