/// Reads and checks the two configuration files at start-up. A file that is missing or lacks a key
/// is a fault of the build: it is logged, and the game quits.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace foundation {

class KioParseJsonConfig : public engine::Component {
public:
    static inline engine::PerRunRef<KioParseJsonConfig> Instance;
    /// `KioAppParamsInside` is loaded.
    static inline engine::PerRun<bool> isInit;
    static inline engine::PerRun<engine::Event<>> Init;
    /// Logs each value that is read.
    static inline engine::PerRun<bool> DebugMode;

    /// Calls back when the parameters are loaded, which may be at once.
    static void isParseEnd(std::function<void()> callback, engine::Referent* owner = nullptr);

private:
    void OnCreated() override;
    engine::Routine Read(std::string_view fileName, bool (*check)(const std::string& text));
    static void EndInit();
};

}  // namespace foundation
