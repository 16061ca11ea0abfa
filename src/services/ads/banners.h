/// The bottom banner as screens see it: wishing for it, making room for it, and its close cross.
#pragma once

#include "engine/ui/widget.h"
#include "services/popups/interstitial_data.h"

namespace services {

/// Sets the banner to its screen's wish, and back to what it found when the screen goes.
class BottomBannerManager : public engine::Component {
public:
    enum class BottomBannerOnEnable { Show = 0, Hide = 1 };

    BottomBannerOnEnable bottomBannerOnEnable = BottomBannerOnEnable::Hide;
    std::string bottomBannerKey = "present_standard_banner";

    void ReturnBottomBanner() { ActivateBottomBanner(previousActivity); }
    void FinishEnableAd(bool /*success*/) { BannerVisible(); }

private:
    void OnEnabled() override {
        ActivateBottomBanner(bottomBannerOnEnable == BottomBannerOnEnable::Show);
    }
    void OnDisabled() override { ReturnBottomBanner(); }
    void ActivateBottomBanner(bool status);
    virtual void BannerVisible();

    static inline engine::PerRun<bool> isWanted{true};
    bool previousActivity = true;
};

class BannerHider : public engine::Component {
    static constexpr const char* BOTTOM_BANNER_EVENT = "present_standard_banner";

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Lifts a menu's lower edge to make room for the banner.
class BannerSetup : public engine::Component {
public:
    engine::Ref<engine::Widget> menuWidget;
    engine::Ref<engine::Widget> bannerWidget;
    engine::Ref<engine::Widget> userWidget;
    engine::Ref<engine::Canvas> uiRoot;  ///< Whose design height the banner's height is a share of.
    /// While the banner is up, these get `min` and `max` as their lower and upper edge offsets,
    /// and `scale` as their vertical scale.
    std::vector<engine::Ref<engine::Widget>> rt;
    float min = 0;
    float max = 0;
    float scale = 1;

    void SetBanner(bool value);

private:
    void OnCreated() override { menuWidget->Object().SetActive(true); }
};

class AbstractBottomCrossHandler : public engine::Component {
protected:
    virtual void CrossButtonClicked() = 0;
    void OnStarted() override;
};

class CustomBottomCrossHandler : public AbstractBottomCrossHandler {
public:
    engine::Event<> CustomEvent;

private:
    void CrossButtonClicked() override { CustomEvent.Raise(); }
};

/// Opens a window, whatever the cool-down.
class CrossClickedOffer : public AbstractBottomCrossHandler {
public:
    WindowAsset interstitialWindow;

private:
    void CrossButtonClicked() override {
        if (interstitialWindow) interstitialWindow->ActivateInterstitialWindow(true);
    }
};

/// The same, with the window that the configuration names for a place.
class LumCrossClickedOffer : public CrossClickedOffer {
public:
    std::string interstitialPlaceId;

private:
    void OnStarted() override;
};

}  // namespace services
