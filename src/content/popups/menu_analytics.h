/// What the main menu tells the analytics: which buttons are pressed, which pages and pop-up
/// windows open and close, and from where a window was asked for. Every event name is in the
/// table in menu_analytics.cpp.
#pragma once

#include "engine/scene/scene_object.h"

namespace services {
class CustomEventMark;
}

namespace content {

/// Puts the senders and marks on the main page's buttons and on the pages, once they are built.
void BuildMenuAnalytics();

/// A pop-up window reports its opening and closing, with its name and the place it was asked
/// from.
void WindowAnalytics(engine::SceneObject& window);

/// The word "place" becomes `place` when the button is clicked.
void SetsPlace(engine::SceneObject& button, std::string_view place);

/// Reports, when it is activated, that the menu found no internet.
services::CustomEventMark& OfflineAnalytics(engine::SceneObject& notice);

/// Reports the banner's close cross.
void BannerCrossAnalytics(engine::SceneObject& page);

}  // namespace content
