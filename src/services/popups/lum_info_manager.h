/// The pop-up schedule as the "offers" provider of the remote configuration gives it, and the
/// components that read single values of it. What is missing or mistyped is silently left alone.
#pragma once

#include "engine/core/json.h"
#include "engine/platform/language.h"
#include "foundation/views/abstract_views.h"
#include "services/popups/interstitial_manager.h"

namespace services {

class LumInfoManager : public AbstractInterstitialCyclesManager {
public:
    bool local = false;  ///< Puts the configuration that ships in place of the fetched one.
    /// Stand in for an identifier that no entry has.
    EntryAsset defaultStartInterstitial;
    EntryAsset defaultInterstitial;
    std::vector<EntryAsset> interstitialData;

    static const std::string& OffersVersion() { return *offersVersion; }
    static bool IsInitialized() { return *isInitialized; }

    /// A version for each slot of "InterstitialOnSessions".
    std::vector<InterstitialCyclesData> GetInterstitialCycles() override;
    std::vector<StartInterstitialData> GetStartInterstitialDatas() override;
    /// Reads the configuration, once a run.
    void KelParse();
    void InitOffers(const engine::Json& offers);

private:
    void OnStarted() override;
    void InitInterstitials(const engine::Json& settings) const;
    void InitCycles(const engine::Json& versions);
    void InitStartInterstitial(const engine::Json& versions);
    EntryAsset Interstitial(const engine::Json& identifier, const EntryAsset& fallback) const;

    static inline engine::PerRun<std::string> offersVersion;
    static inline engine::PerRun<bool> isInitialized;

    std::vector<int> NumberOfCycle;
    std::vector<int> NumberOfStartInterstitial;
    std::vector<InterstitialCyclesData> interstitialCyclesData;
    std::vector<StartInterstitialData> startInterstitialData;
};

struct OfferButtonTextParser {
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
    std::string currentJson;
};

}  // namespace services
