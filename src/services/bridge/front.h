/// The base of a native module's front: the one component that registers the module with its
/// plug-in, and whose statics are all that the game sees of it.
#pragma once

#include "engine/scene/component.h"
#include "services/bridge/bridge.h"

namespace services {

using Signal = engine::PerRun<engine::Event<>>;
using TextSignal = engine::PerRun<engine::Event<const std::string&>>;

/// One of the messages that a plug-in sends, and the event that it becomes.
struct BridgeMessage {
    std::string_view name;
    std::string_view line;  ///< For the debug log; "{}" stands for the message's data.
    std::variant<Signal*, TextSignal*> event;

    void Raise(const std::string& data) const {
        if (Signal* const* signal = std::get_if<Signal*>(&event)) return (**signal)->Raise();
        (*std::get<TextSignal*>(event))->Raise(data);
    }
};

template <class Self, const BridgeModule& module>
class Front : public engine::Component {
public:
    static inline engine::PerRunRef<Self> Instance;
    static inline engine::PerRun<std::string> currentScenelingName;

    static foundation::KioLogger kioLogger() { return module.Logger(); }
    /// The start-up manager's switch, as it stood when it was first asked for.
    static bool DebugMode() {
        if (!*debugMode) *debugMode = *module.debugSwitch;
        return **debugMode;
    }

protected:
    static void Trace(std::string_view line) {
        if (DebugMode()) kioLogger().Log(line);
    }

    template <std::size_t count>
    static void Dispatch(const BridgeMessage (&messages)[count], const std::string& name,
                         const std::string& data) {
        for (const BridgeMessage& message : messages) {
            if (message.name != name) continue;
            Trace(fmt::format(fmt::runtime(message.line), data));
            message.Raise(data);
        }
    }

private:
    virtual void Activate(const std::string& scenelingName, const std::string& handlerName) = 0;

    void OnCreated() override { LoadPlugin(); }
    void LoadPlugin() {
        if (Instance) return engine::Destroy(Object());
        Instance = static_cast<Self*>(this);
        engine::KeepAcrossScenes(Object());
        *currentScenelingName = Object().name = module.name;
        DebugMode();  // Settles it.
        Activate(*currentScenelingName, std::string(module.handlerName));
    }

    static inline engine::PerRun<std::optional<bool>> debugMode;
};

}  // namespace services
