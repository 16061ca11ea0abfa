#include "shell/setup/custom_info_level_loader.h"

#include "engine/scene/resources.h"
#include "engine/scene/sole_instance.h"
#include "hunt/progress/vel_game_setting.h"
#include "hunt/state/n_game_menu.h"

namespace shell {

using namespace engine;
using hunt::NGameMenu;

constexpr std::string_view loaderScene = "loadingInfo";

void CustomInfoLevelLoader::LoadLevel(std::string_view sceneName) {
    *SceneNameToLoad = sceneName;
    Scenes::Load(loaderScene);
}

void CustomInfoLevelLoader::UnloadResources() {
    Resources::ReleaseUnused();
}

void CustomInfoLevelLoader::OnCreated() {
    BecomeSoleInstance(*this, instance);
}

void CustomInfoLevelLoader::OnStarted() {
    Run(Load());
    fill->SetFill(0);
    progressBar->SetActive(true);
}

void CustomInfoLevelLoader::OnFrame() {
    if (!async || check) return;
    // Until its own load is done, only the bar's scene can be open. Any other was opened behind
    // its back, which replaced its load for good: the bar steps aside rather than hold the new
    // scene at a crawl for ever.
    if (!async->IsDone() && Scenes::ActiveName() != loaderScene) {
        check = true;
        return Next();
    }
    Time::SetScale(0.01f);
    // The bar only gets full by aiming beyond its end, which it does once the scene is active.
    fill->SetFill(Lerp(fill->Fill(), async->Progress() + 0.1f, 0.1f));
    ShowControls(false);
    if (fill->Fill() < 1 || !async->IsDone()) return;
    progressBar->SetActive(false);
    check = true;
    Next();
}

Routine CustomInfoLevelLoader::Load() {
    co_await Resources::ReleaseUnused();
    if (!Scenes::Exists(*SceneNameToLoad)) {
        Log::Error("There is no scene \"{}\" to load", *SceneNameToLoad);
        *SceneNameToLoad = "MainMenu";
    }
    async = Scenes::LoadAsync(*SceneNameToLoad);
    async->allowActivation = false;
    do {
        co_await EndOfFrame();
    } while (async->Progress() < SceneLoad::heldProgress);
    async->allowActivation = true;
}

void CustomInfoLevelLoader::ShowControls(bool shown) {
    if (!g) g = FindObject("Controll");
    if (g) g->SetActive(shown);
}

void CustomInfoLevelLoader::Next() {
    if (NGameMenu::State() == hunt::MenuState::Pause) NGameMenu::Instance->OnPlayBackButton_Click();
    ShowControls(true);
    Time::SetScale(NGameMenu::TimeScaleOf(NGameMenu::State()));
    Destroy(Object());
    UnloadResources();
}

void VelLoadingInfoControl::OnCreated() {
    hunt::VelGameSetting::ReadPrefs();
}

}  // namespace shell
