/*
 * Sets up survival and the yeti trial on a scene that is already built. Both put a scoreboard on
 * the display and send their animals through `AddWaves`, which opens the win panel when the waves
 * end. Survival reads its waves from the rules; the trial is one wave of one yeti against a clock,
 * whose end means a loss. The components find each other by the references and events joined here,
 * so the order of creation matters.
 */
#include "content/modes/modes.h"

#include "content/achievements/achievements.h"
#include "content/animals/species.h"
#include "content/theme/theme.h"
#include "hunt/modes/score_zedadud_irud.h"
#include "hunt/modes/wave_views.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/n_game_menu.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

// Wraps a template so that its animal counts as part of a wave. The lambda keeps its own copy of
// the template, as the argument may be a temporary that is gone when the animal is built. The
// animal's own parts come first, then the two wave components.
ObjectTemplate Enlisted(const ObjectTemplate& animal) {
    return {animal.name, [animal](SceneObject& object) {
                animal.build(object);
                object.Add<EnemieSurvivalItem>().removeOnDestroy = true;
                object.Add<EnemyWaveController>();
            }};
}

/// Ends in the win panel, unless the hunter has fallen first.
SpawnWavesController& AddWaves(HuntScene& scene, const std::vector<Vec3>& places) {
    // The waves come back empty, and the caller fills `wavesEnemies`. The spawn points become
    // children of this object, one for each place.
    SceneObject& object = CreateObject("Waves");
    auto& container = object.Add<SpawnPointsContainer>();
    for (const Vec3& place : places) container.points.emplace_back(object.AddChild("Spawn", place));
    auto& waves = object.Add<SpawnWavesController>();
    waves.containerPoints = container;
    object.Add<CustomViewWavesEnded>().onWavesEnded.Add(scene.menu, [] {
        if (NGameMenu::IsNormal()) NGameMenu::Instance->OnWin();
    });
    return waves;
}

/// Below the band where an achievement slides in, which would hide the count for its seconds.
SceneObject& Scoreboard(HuntScene& scene) {
    // The reach of the achievement message plus half a margin, measured from the top edge.
    const float fromTop = achievementMessageReach + measure::margin / 2;
    return Named(At(Column(scene.hud, 6), anchor::top, {0, fromTop}), "Scoreboard");
}

Text& ResultRow(SceneObject& results, std::string_view icon, const Caption& caption) {
    return Figure(SettingRow(results, icon, caption), "", 28);
}

}  // namespace

// Makes one chip with the wave, its stars and the enemies left, a bar beneath it, and then the
// waves themselves.
void BuildSurvival(HuntScene& scene, const DataNode& rules) {
    // The views start ahead of the waves, so that they see the first one come.
    SceneObject& board = Scoreboard(scene);
    SceneObject& chip = Chip(board);
    Overline(chip, "Wave");
    Named(Figure(chip, ""), "Wave count").Object().Add<ViewProgressWaveText>();
    SceneObject& starRow = Row(chip, 2);
    auto& stars = starRow.Add<ViewProgressWaveStars>();
    stars.spawnPoint = starRow;
    // A template, not a star: the view makes stars from it under `starRow`. The filled star is the
    // object's own image, and the outline is a child drawn over it.
    stars.blueformStar = {"Star", [](SceneObject& star) {
                              Tinted(Sized(star, Vec2(18)).Add<Image>(), palette::amber).sprite =
                                  IconSprite("star_full");
                              Filling(Icon(star, "star", 18));
                          }};
    Icon(chip, "paw", 22);
    Named(Figure(chip), "Enemies").Object().Add<CurrentEnemiesText>();
    Image& bar = ProgressBar(board, palette::amber, 5);
    bar.SetFill(0);
    bar.Object().Add<ViewProgressWaveFill>();

    const std::vector<Vec3>& places = scene.ground.ground->layout.spawnPoints;
    SpawnWavesController& waves = AddWaves(scene, places);
    // Without "endless" in the rules the waves end, and with them the hunt is won.
    waves.loopLastWave = rules.Get("endless", false);
    for (const DataNode& wave : rules["waves"].Items()) {
        // A wave must be smaller than the number of places: with 8 spawn points, 7 animals pass
        // and 8 are refused.
        if (wave.Items().size() >= places.size())
            wave.Fail("needs more spawn points than there are");
        WaveData& data = waves.wavesEnemies.emplace_back();
        // A species named twice gives two animals, for each word in the list adds one.
        for (const std::string& species : wave.AsList<std::string>()) {
            data.enemies.push_back(Enlisted(EnemyTemplate(species)));
        }
    }
}

// Needs at least one area on the ground, since the first is taken off the list of lairs; with five
// areas, four are left.
void BuildYetiTrial(HuntScene& scene, const DataNode& rules, SceneObject& results) {
    SceneObject& board = Scoreboard(scene);
    SceneObject& chip = Chip(board);
    Overline(chip, "Find the yeti");
    Icon(chip, "clock", 22);
    Named(Figure(chip, ""), "Countdown").Object().Add<ViewTimerText>();
    ProgressBar(board, palette::amber, 5).Object().Add<ViewTimerProgress>();

    std::vector<Vec3> lairs;
    for (const Area& area : scene.ground.ground->layout.areas) lairs.push_back(area.centre);
    // Not the clearing that the camp looks out on.
    lairs.erase(lairs.begin());
    // The braces hold one wave, with one enemy in it, so a single kill ends the waves.
    AddWaves(scene, lairs).wavesEnemies = {{{Enlisted(AnimalTemplate("Yeti"))}}};

    SceneObject& object = CreateObject("Trial");
    auto& timer = object.Add<TimerController>();
    // Has no default, unlike "endless", so the rules must name it.
    timer.targetTime.Minutes = rules.Get<int>("minutes");
    object.Add<EndTimerCustomView>().onEndTimerEvent.Add(scene.logics, &VelGameLogics::OnLost);
    // The win comes a few seconds after the kill, and the clock must not run out in between.
    EnemyWaveController::onEnemyDeath->Add(timer, &Component::StopRoutines);
    // Takes its time from the same timer that the kill stops, so the result is the time at the
    // kill and not at the win panel.
    auto& score = object.Add<ScoreZedadudIrudController>();
    score.timerController = timer;
    score.mapId = scene.ground.ground->name;

    ResultRow(results, "clock", "Your time").Object().Add<ScoreZedadudIrudView>().scoreManager =
        score;
    SceneObject& best = ResultRow(results, "star", "Best time").Object();
    auto& bestView = best.Add<HighScoreZedadudIrudView>();
    bestView.scoreManager = score;
    // The holder is the parent of the figure, one level above the number itself.
    bestView.scoreHolder = best.Parent();
}

}  // namespace content
