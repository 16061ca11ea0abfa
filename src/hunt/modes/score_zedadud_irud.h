/// The yeti trial's score: the timer's ticks until the yeti falls, and the fewest on each map.
#pragma once

#include <string>
#include <string_view>

#include "foundation/views/abstract_views.h"
#include "hunt/modes/timer_controller.h"

namespace hunt {

class ScoreZedadudIrud : public engine::Component {
public:
    static constexpr std::string_view HIGH_SCORE_TIME = "HighScoreTime";

    std::string mapId;
    int HighScoreTime = 0;  ///< 0 until there is one.
    int CurrentTimeScore = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override { Store(); }
    void Store() const;
};

class ScoreZedadudIrudController : public ScoreZedadudIrud {
public:
    engine::Ref<TimerController> timerController;

    void AddCurrentTime() { ++CurrentTimeScore; }
    /// Stops the count. A tie leaves the old best.
    void CheckHighScore();

private:
    void OnCreated() override;
};

/// The attempt's time, whenever it is shown.
class ScoreZedadudIrudView : public foundation::AbstractTextView {
public:
    engine::Ref<ScoreZedadudIrud> scoreManager;

private:
    void OnEnabled() override;
};

/// The best time, as it is when the view starts.
class HighScoreZedadudIrudView : public foundation::AbstractTextView {
public:
    engine::Ref<ScoreZedadudIrud> scoreManager;
    engine::Ref<engine::SceneObject> scoreHolder;  ///< Hidden while there is none.

private:
    void OnStarted() override;
};

}  // namespace hunt
