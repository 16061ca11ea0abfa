/// Components that fit a piece of the interface to the screen or to its picture.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace foundation {

/// Lets the height decide a widget's width on a landscape screen, and frees it on any other.
class SmartBasedOn : public engine::Component {
public:
    engine::Ref<engine::AspectFitter> targetWidget;

private:
    void OnStarted() override { OnFrame(); }
    void OnFrame() override;
};

/// Lays its widget out again a frame after it starts, when its texts are all there.
class LayoutGroupRebuilder : public engine::Component {
private:
    void OnStarted() override { Run(Rebuild()); }
    engine::Routine Rebuild();
};

/// Gives its object's aspect fitter the proportions of its object's picture.
class AspectRatioHelper : public engine::Component {
public:
    void Do();

private:
    void OnCreated() override;
    void OnFrame() override;

    engine::Ref<engine::AspectFitter> fitter;
    engine::Ref<engine::Image> img;
};

struct AspectRatioConfig {
    engine::Ref<engine::SceneObject> panel;
    float aspectRatio = 1;  ///< Width to height.
};

/// Shows the one panel that was made for the proportions nearest to the screen's.
class AspectRatioVariations : public engine::Component {
public:
    std::vector<AspectRatioConfig> Configs;

    void UpdateAspectRatio();

private:
    void OnStarted() override { UpdateAspectRatio(); }
};

/// Tints its object's image if that has no picture.
class MissingImageColor : public engine::Component {
public:
    engine::Color color = engine::colors::black;

private:
    void OnCreated() override;
};

}  // namespace foundation
