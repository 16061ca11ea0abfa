/*
 * Times a round in seconds and keeps the shortest time for each map. The base class loads and
 * stores the record, the controller feeds it from the timer and from enemy deaths, and the two
 * views show the current and the best time.
 */
#include "hunt/modes/score_zedadud_irud.h"

#include "foundation/save/keystash_helper.h"
#include "hunt/modes/spawn_waves_controller.h"

namespace hunt {
namespace {

using foundation::KeystashHelper;

// 95 seconds read 01:35.
std::string MinutesAndSeconds(int seconds) {
    return engine::FormatTimeSpan(std::chrono::seconds(seconds), "mm:ss");
}

}  // namespace

void ScoreZedadudIrud::OnCreated() {
    HighScoreTime = KeystashHelper::GetInt(std::string(HIGH_SCORE_TIME) + mapId, 0);
}

void ScoreZedadudIrud::Store() const {
    KeystashHelper::SetInt(std::string(HIGH_SCORE_TIME) + mapId, HighScoreTime);
}

// The first death stops the timing; a later one finds the same time and changes nothing. A record
// of 0 means none yet. Against 95, a time of 80 is stored, while 95 or 100 is not.
void ScoreZedadudIrudController::CheckHighScore() {
    timerController->onTimerChanged.Remove(*this);
    if (HighScoreTime != 0 && CurrentTimeScore >= HighScoreTime) return;
    HighScoreTime = CurrentTimeScore;
    Store();
}

void ScoreZedadudIrudController::OnCreated() {
    ScoreZedadudIrud::OnCreated();
    timerController->onTimerChanged.Add(*this, &ScoreZedadudIrudController::AddCurrentTime);
    EnemyWaveController::onEnemyDeath->Add(*this, &ScoreZedadudIrudController::CheckHighScore);
}

void ScoreZedadudIrudView::OnEnabled() {
    TextView->text = MinutesAndSeconds(scoreManager->CurrentTimeScore);
}

void HighScoreZedadudIrudView::OnStarted() {
    // Relies on OnCreated having loaded the record already. Without one, the holder is hidden.
    const int best = scoreManager->HighScoreTime;
    if (best > 0) TextView->text = MinutesAndSeconds(best);
    scoreHolder->SetActive(best > 0);
}

}  // namespace hunt
