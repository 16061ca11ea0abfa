/// A developer's overlay: the latest log lines, which fade one by one, and the two clocks.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace foundation {

class NVisualLogger : public engine::Component {
public:
    bool VisualDebug = true;
    float ClearTime = 3;  ///< Seconds of game time without news before the oldest line goes.
    bool OnlyInDevVersion = true;
    std::string Filter;  ///< Only lines that contain it are shown.

    static engine::Ref<NVisualLogger> Instance() { return instance; }
    /// Shows the line, if there is an overlay, and writes it to the development log.
    static void Log(std::string_view msg);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnOverlay() override;
    void OnFeed(const engine::LogLine& line);
    void Show(std::string_view line);
    void Rebuild();

    static inline engine::PerRunRef<NVisualLogger> instance;
    static inline engine::PerRun<std::string> _filter;

    std::deque<std::string> text;
    std::string textOneLine;
    float clearTimer = 0;
    bool isWriting = false;  ///< The feed is about to bring back a line that is shown already.
};

}  // namespace foundation
