/// The options for picture and handling. They are applied from the save store when the component
/// starts, so it belongs on an object that is active even while its page is hidden.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/quality.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace shell {

class GraphicSettings : public engine::Component {
public:
    enum class QualityState { VeryLow, Low, Medium, High };

    struct Preset {
        engine::Quality quality;
        int viewDistance;  ///< Hundreds of metres.
        bool postProcessing;
    };
    static const Preset& PresetOf(QualityState level);

    std::vector<std::string> qualityOption;  ///< A localisation key for each level.
    engine::Ref<engine::Text> qualityTextOption;
    engine::Ref<engine::Slider> viewDistance;                     ///< Hundreds of metres.
    engine::Ref<engine::Slider> postProOption, slowMotionOption;  ///< Switches.
    engine::Ref<engine::Slider> sensivitySliderMobile;
    engine::Ref<engine::Camera> mainCam;  ///< In a hunt it finds the camera by itself.
    std::shared_ptr<const engine::PostProfile> post;

    void LeftQualityButton();
    void RightQualityButton();
    void ChangeViewDistance();
    void SlowMotion(float value);
    void PostProcessingEffects(float value);
    void ChangeSensivity();

private:
    void OnStarted() override;
    void ChangeQuality(int level);
    /// All of the level but its post-processing, which the player may have overruled.
    void ApplyQuality();
    void ApplyPostProcessing(bool isPostPro);

    int quSt = 0;
    engine::Ref<engine::SceneObject> Player;
};

}  // namespace shell
