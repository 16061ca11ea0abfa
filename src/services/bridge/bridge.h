/// The one mechanism behind the four native modules. A module describes itself in a `BridgeModule`,
/// and derives its `INativeBridge` from `Bridge`, stating each call and its debug line once. Only
/// the Android implementation reaches a plug-in; the other three write the lines.
#pragma once

#include <optional>

#include "engine/core/per_run.h"
#include "engine/java/java.h"
#include "foundation/logging/kio_logger.h"

namespace services {

struct BridgeModule {
    /// Of its front's scene object. Its lines in the log begin with it too.
    std::string_view name;
    std::string_view pluginClass;
    engine::PerRun<bool>& debugSwitch;

    // The rest is for a plug-in that sends messages back.
    std::string_view handlerName;
    std::string_view messageInterface;
    std::string_view proxyLabel;  ///< Begins the line that shows a message as it arrived.
    void (*dispatch)(const std::string& name, const std::string& data) = nullptr;

    foundation::KioLogger Logger() const;
};

enum class BridgePlatform { Android, iOS, Mac, Mock };

class Bridge {
public:
    static constexpr std::string_view ACTIVATE = "setDelegateHandler";

    Bridge(const BridgeModule& module, BridgePlatform platform);

    /// Hands the plug-in its message handler. A module that needs more has one of its own.
    void Activate(const std::string& scenelingName, const std::string& handlerMethodName);
    /// Where a plug-in's message comes in, on the main thread.
    void OnMessage(const std::string& messageName, const std::string& messageData) const;

protected:
    /// Finds the plug-in's class, unless that has been done. Throws if there is none: a call that
    /// wants its caller to hear of that does this first.
    void Connect();
    /// Likewise, but only logs the failure.
    void TryToConnect();
    bool IsConnected() const { return playerActivityContext != nullptr; }

    // These log any failure, and then yield false or the empty text.
    bool Send(std::string_view method, const engine::JavaArguments& arguments = {});
    bool Ask(std::string_view method, const engine::JavaArguments& arguments = {});
    std::string AskText(std::string_view method);

    engine::JavaProxy JavaMessageHandler() const;

    /// With the debug switch on, writes "Call Android. " (or whichever it is) and the line.
    void Trace(std::string_view line) const;
    void TraceActivation(std::string_view scenelingName, std::string_view handlerMethodName) const;
    /// Likewise, with nothing before the line.
    void TraceVerbatim(std::string_view line) const;
    /// Writes the line with the answer at its end, and hands the answer on.
    bool Traced(std::string_view line, bool answer) const;
    std::string Traced(std::string_view line, std::string answer) const;

    bool IsApple() const {
        return platform == BridgePlatform::iOS || platform == BridgePlatform::Mac;
    }

    const BridgeModule& module;
    const BridgePlatform platform;
    std::string_view proxyLabel = module.proxyLabel;

private:
    std::optional<engine::JavaResult> Call(std::string_view method,
                                           const engine::JavaArguments& arguments,
                                           engine::JavaType resultType);

    const bool DebugMode = *module.debugSwitch;
    std::unique_ptr<engine::JavaClass> playerActivityContext;
};

/// One of the four implementations of a module's interface.
template <class Interface, BridgePlatform target>
struct BridgeFor : Interface {
    BridgeFor() : Interface(target) {}
};

}  // namespace services
