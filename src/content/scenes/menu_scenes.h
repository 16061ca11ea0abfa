/// The scenes between start-up and a hunt.
#pragma once

#include "engine/scene/scenes.h"

namespace content {

/// "MainMenu", which has to be build scene 1.
engine::SceneDefinition MainMenuScene();
/// "HuntSetup": ground, skins, weapon.
engine::SceneDefinition HuntSetupScene();
/// "loadingInfo": the progress bar, with a hint and the controls.
engine::SceneDefinition LoadingInfoScene();

}  // namespace content
