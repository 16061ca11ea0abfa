/// The pop-up schedule as the "offers" provider of the remote configuration gives it, and the
/// components that read single values of it. What is missing or mistyped is silently left alone.
#pragma once

#include "engine/core/json.h"
#include "engine/platform/language.h"
#include "foundation/views/abstract_views.h"
#include "services/popups/interstitial_manager.h"
#include "services/popups/marks.h"

namespace services {

class LumInfoManager : public AbstractInterstitialCyclesManager {
public:
    static constexpr std::string_view JSON_NAME = "default_storage_config";
    static constexpr std::string_view DEFAULT_STORAGE_CONFIGS = "default_storage_config";
    static constexpr std::string_view PROVIDER = "offers";
    static constexpr std::string_view VERSION = "version";
    static constexpr std::string_view CONFIG = "config";
    static constexpr std::string_view INTERSTITIALS = "Interstitial";
    static constexpr std::string_view INTERSTITIAL_KEYS = "InterstitialKeys";
    static constexpr std::string_view CYCLE_VERSIONS = "Cycles";
    static constexpr std::string_view STARTINTERSTITIAL_VERSIONS = "StartInterstitial";
    static constexpr std::string_view INTERSTITIAL_ON_SESSIONS = "InterstitialOnSessions";

    bool local = false;  ///< Puts the configuration that ships in place of the fetched one.
    /// Stand in for an identifier that no entry has.
    EntryAsset defaultStartInterstitial;
    EntryAsset defaultInterstitial;
    std::vector<EntryAsset> interstitialData;

    static const std::string& OffersVersion() { return *offersVersion; }
    static bool IsInitialized() { return *isInitialized; }
    static MarkData& markData() { return MarkData::Load(); }

    /// A version for each slot of "InterstitialOnSessions".
    std::vector<InterstitialCyclesData> GetInterstitialCycles() override;
    std::vector<StartInterstitialData> GetStartInterstitialDatas() override;
    /// Reads the configuration, once a run.
    void KelParse();
    void InitOffers(const engine::Json& offers);

private:
    void OnStarted() override;

    static inline engine::PerRun<std::string> offersVersion;
    static inline engine::PerRun<bool> isInitialized;

    std::vector<int> NumberOfCycle;
    std::vector<int> NumberOfStartInterstitial;
    std::vector<InterstitialCyclesData> interstitialCyclesData;
    std::vector<StartInterstitialData> startInterstitialData;
};

/// The entries' settings under "Interstitial", by identifier.
struct LumInterstitialParser {
    static constexpr std::string_view INTERVAL = "interval";

    static void InitInterstitials(const engine::Json& settings,
                                  const std::vector<EntryAsset>& entries);
    /// Keeps the entry's own interval unless the configuration has a whole number for it.
    static void InitInterstitial(const engine::Json& settings, InterstitialData& entry);
};

/// Switches the mark keys that "InterstitialKeys" names, in memory only.
struct LumMarkParser {
    static void InitMark(const engine::Json& switches, MarkData& marks);
};

/// The cycle and start versions, and which of them each run uses.
struct LumCycleParser {
    static constexpr std::string_view CYCLE_VERSIONS = "Cycles";
    static constexpr std::string_view STARTINTERSTITIAL_VERSIONS = "StartInterstitial";

    /// An identifier that no entry has, with no fallback, is left out.
    static std::vector<InterstitialCyclesData> InitCycles(const engine::Json& versions,
                                                          const std::vector<EntryAsset>& entries,
                                                          const EntryAsset& fallback);
    /// Here a version without an entry stays, empty.
    static std::vector<StartInterstitialData> InitStartInterstitial(
        const engine::Json& versions, const std::vector<EntryAsset>& entries,
        const EntryAsset& fallback);
    /// The version numbers of the slots, of one kind, in order.
    static std::vector<int> InitCurrentVersionOnSession(const engine::Json& slots,
                                                        std::string_view kind);
    /// Matches an element by its JSON text without quotes, so that 7 and "7" are the same.
    static EntryAsset Interstitial(const engine::Json& identifier,
                                   const std::vector<EntryAsset>& entries,
                                   const EntryAsset& fallback);
};

struct OfferButtonTextParser {
    /// The only members of "button_text" that are read.
    static constexpr std::string_view Keys[] = {"EN", "DE", "IT", "ES", "PT",
                                                "FR", "ZH", "JA", "RU", "KO"};

    /// Falls back to English, and then to the empty text.
    static std::string CurrentButtonText(const InterstitialData& entry,
                                         engine::SystemLanguage language);
};

class OfferButtonText : public engine::Component {
public:
    EntryAsset interstitialData;

private:
    void OnCreated() override;
};

/// The window that the configuration names for a place, or else `fallback`.
WindowAsset WindowOfPlace(std::string_view place, WindowAsset fallback);

/// Opens its place's window, whatever the cool-down.
class InterstitialPlaceButton : public foundation::AbstractButtonView {
public:
    std::string interstitialPlaceId;
    WindowAsset interstitialWindow;

private:
    void OnCreated() override;
    void OnButtonClicked() override;
};

class CustomDataParser : public engine::Component {
public:
    std::string dataLink;  ///< A path below the offers' "config".

    void Parse(std::string_view path);
    /// The JSON text of the value last reached, or else of the one at `dataLink`.
    const std::string& GetElement();

private:
    std::vector<std::string> dataLinkArray;  ///< The keys of the last path.
    std::string currentJson;
};

}  // namespace services
