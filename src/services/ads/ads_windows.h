/// The pop-up windows that lie beneath a full-screen ad. With no ad ready they close again, and
/// start no cool-down.
#pragma once

#include "engine/ui/controls/button.h"
#include "services/popups/interstitial_data.h"

namespace services {

class VideoAdsWindow : public engine::Component {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::SceneObject> simulationWindow;
    EntryAsset interstitialData;
    /// Raised when the window has asked for its ad, which then covers it.
    engine::Event<> adShown;
    /// Raised when a window that showed an ad closes, however it is closed.
    engine::Event<> adClosed;

    /// Also starts the entry's cool-down.
    void CloseWindow() const;
    void AudioListenerPause() const;
    void AudioListenerUnPause() const;

protected:
    /// Whether there was an ad to ask for.
    bool Present(const std::string& key);
    void CloseWithoutAddTime() const;

private:
    void OnDisabled() override;

    bool isShowingAd = false;
};

class OrrasystemAdsWindow : public VideoAdsWindow {
public:
    std::string videoBannerkey = "present_video_banner";

private:
    void OnEnabled() override;
    void OnFullScreenBanerEnd(const std::string& payload) const;
};

/// Silences the game while the ad plays, and leaves its close button to the scene.
class ExampleAdsWindow : public VideoAdsWindow {
public:
    std::string videoBannerKey = "present_video_banner";

    virtual void OnShow() { AudioListenerPause(); }
    virtual void OnClose();

private:
    void OnEnabled() override;
    engine::Routine GiveUp();
};

}  // namespace services
