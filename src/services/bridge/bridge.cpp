/*
 * Carries calls from the game to a plug-in's Java class and messages back. Send, Ask and AskText
 * all pass through Call, which connects on demand and turns an exception into a logged line and an
 * empty result. Messages return through the proxy to OnMessage and on to the module's dispatch
 * function. Debug lines end in TraceVerbatim, which picks the log by platform.
 */
#include "services/bridge/bridge.h"

namespace services {
namespace {

using namespace engine;

constexpr std::string_view platformNames[] = {"Android", "iOS", "macOS", "Mock"};

}  // namespace

foundation::KioLogger BridgeModule::Logger() const {
    return foundation::KioLogger::GetInstance(fmt::format("{}: ", name));
}

Bridge::Bridge(const BridgeModule& module, BridgePlatform platform)
    : module(module), platform(platform) {}

void Bridge::OnMessage(const std::string& messageName, const std::string& messageData) const {
    // Listeners run before the line is written, so their own lines come first in the log. The
    // pointer is called as it is, so the module must have set dispatch.
    module.dispatch(messageName, messageData);
    TraceVerbatim(
        fmt::format("{}MessageName: {}; MessageData: {}", proxyLabel, messageName, messageData));
}

void Bridge::Connect() {
    // Other platforms stay unconnected for good, and their calls yield the empty result. If
    // FindClass throws, the pointer stays null and the next call tries again.
    if (platform != BridgePlatform::Android || IsConnected()) return;
    playerActivityContext = JavaHost::Current().FindClass(module.pluginClass);
}

void Bridge::TryToConnect() {
    try {
        Connect();
    } catch (const std::exception& failure) {
        module.Logger().LogException(failure);
    }
}

std::optional<JavaResult> Bridge::Call(std::string_view method, const JavaArguments& arguments,
                                       JavaType resultType) {
    try {
        Connect();
        if (IsConnected()) return playerActivityContext->CallStatic(method, arguments, resultType);
    } catch (const std::exception& failure) {
        module.Logger().LogException(failure);
    }
    return std::nullopt;
}

bool Bridge::Send(std::string_view method, const JavaArguments& arguments) {
    // True means that the Java call returned without an exception, not that the plug-in did what
    // was asked.
    return Call(method, arguments, JavaType::Void).has_value();
}

bool Bridge::Ask(std::string_view method, const JavaArguments& arguments) {
    const auto answer = Call(method, arguments, JavaType::Boolean);
    return answer && std::get<bool>(*answer);
}

std::string Bridge::AskText(std::string_view method) {
    const auto answer = Call(method, {}, JavaType::String);
    return answer ? std::get<std::string>(*answer) : "";
}

JavaProxy Bridge::JavaMessageHandler() const {
    // The proxy keeps a pointer to this bridge, so the bridge must outlive it.
    return {std::string(module.messageInterface), "onMessage",
            [this](const JavaProxy::Texts& texts) { OnMessage(texts.at(0), texts.at(1)); }};
}

void Bridge::Trace(std::string_view line) const {
    // The names are indexed by the enum's value, so both must keep the same order: Mac is 2 and
    // gives "macOS".
    TraceVerbatim(fmt::format("Call {}. {}", platformNames[int(platform)], line));
}

void Bridge::Activate(const std::string& scenelingName, const std::string& handlerMethodName) {
    // Done outside Call's try block so that a missing class throws to the caller; Send alone would
    // log it and carry on.
    Connect();
    Send(ACTIVATE, {JavaMessageHandler()});
    TraceActivation(scenelingName, handlerMethodName);
}

void Bridge::TraceActivation(std::string_view scenelingName,
                             std::string_view handlerMethodName) const {
    Trace(fmt::format("Activate: {}; Handler Method Name: {}", scenelingName, handlerMethodName));
}

void Bridge::TraceVerbatim(std::string_view line) const {
    if (!DebugMode) return;
    if (platform == BridgePlatform::Mac || platform == BridgePlatform::Mock) {
        Log::Info("{}", line);
    } else {
        module.Logger().Log(line);
    }
}

bool Bridge::Traced(std::string_view line, bool answer) const {
    Trace(fmt::format("{}{}", line, answer ? "True" : "False"));
    return answer;
}

std::string Bridge::Traced(std::string_view line, std::string answer) const {
    Trace(fmt::format("{}{}", line, answer));
    return answer;
}

}  // namespace services
