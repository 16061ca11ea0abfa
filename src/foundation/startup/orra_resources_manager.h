/// The start-up manager: has the configuration read, creates the service objects, opens the first
/// game scene, and then lets everything through that has been waiting for that.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace foundation {

class OrraResourcesManager : public engine::Component {
public:
    /// The resources folder with one text asset for each service to start; only names matter.
    static constexpr std::string_view CUSTOM_ITEM_PATH = "CustomCode";
    static constexpr std::string_view CUSTOM_CODE_SCENE_NAME = "SceneCustomCode";

    /// How to start one service. The scene supplies these, since most lie in layers above this.
    struct Service {
        std::string name;  ///< Of its text asset.
        bool OrraResourcesManager::*isEnabled;
        std::string objectName;
        std::string title;  ///< In the logged list.
        std::function<void(engine::SceneObject&)> addFront;
    };

    std::vector<Service> services;
    std::string customCodeSceneName{CUSTOM_CODE_SCENE_NAME};
    bool shouldLoadNextScene = true;
    bool enableKioManager = true;
    bool enableAnalyticsManager = true;
    bool enableGDPRController = true;
    bool enableKioLogger = true;
    bool enableInternetChecking = true;
    /// Without this, the four switches below it count for nothing.
    bool debugMenu = false;
    bool kioManagerDebugMode = true;
    bool analyticsManagerDebugMode = true;
    bool gdprControllerDebugMode = true;
    bool kioNetworkReachabilityDebugMode = true;

    static inline engine::PerRunRef<OrraResourcesManager> Instance;
    /// Start-up has finished. Still false while `EndInit` is being raised.
    static inline engine::PerRun<bool> isInit;
    static inline engine::PerRun<engine::Event<>> EndInit;

    /// Each service module copies its switch when it is first used.
    static inline engine::PerRun<bool> kioManagerEnableDebugMode;
    static inline engine::PerRun<bool> analyticsManagerEnableDebugMode;
    static inline engine::PerRun<bool> gdprControllerEnableDebugMode;
    static inline engine::PerRun<bool> kioNetworkReachabilityEnableDebugMode;

    /// Calls back when start-up has finished, which may be at once. A component that waits names
    /// itself as the owner.
    static void isInitPlugin(std::function<void()> callback, engine::Referent* owner = nullptr);

private:
    void OnCreated() override;
    void Init();
    void LoadPlugin();
    void ReadServiceList();
    void MakeService(const Service& service);
    void StartApp();

    static inline engine::PerRun<bool> isLoadScript;
    static inline engine::PerRun<bool> isLoading;

    std::string pluginsNames;
    std::vector<std::string> classes;
};

}  // namespace foundation
