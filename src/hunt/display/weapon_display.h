/// The parts of the hunt display that follow the weapon in hand. Weapons are changed while the
/// display is hidden, so these components belong on an object that stays active.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/tween.h"

namespace hunt {

/// Keeps lists with one entry for each weapon. Beyond a list, its last entry counts.
class WeaponDisplay : public engine::Component {
public:
    virtual void SetWeaponIndex(int index) { weaponIndex = index; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    template <class T>
    T EntryOf(const std::vector<T>& list) const {
        return list.empty() ? T() : list[std::clamp(weaponIndex, 0, int(list.size()) - 1)];
    }

private:
    int weaponIndex = 0;
};

/// The view through a scope, and the crosshair that it replaces.
class VelScope : public WeaponDisplay {
public:
    std::vector<bool> enableScope;
    engine::Ref<engine::FadeGroup> scope, aim;
    engine::Ref<engine::Tween> aimTween;
    /// The scope's picture. While it is shown whole, the main camera draws only the round part of
    /// it that one sees through, which takes up this share of its width and height.
    engine::Ref<engine::Widget> glass;
    float seenThrough = 1;

    static inline engine::PerRunRef<VelScope> instance;

    void SetWeaponIndex(int index) override;
    /// Takes the zoom event's argument, which is the old flag.
    void PlayOscuramento(bool zoom) { zooming = !zoom; }
    /// Back to the crosshair at once.
    void AnScope();
    void LockAim(bool value) { value ? aimTween->PlayForward() : aimTween->PlayReverse(); }

private:
    void OnCreated() override { instance = this; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    /// Of the main camera's view.
    engine::Rect SeenArea();

    bool zooming = false;
};

class VelZoomButton : public WeaponDisplay {
public:
    std::vector<bool> enableScope;  ///< Whether the weapon has the button.
    engine::Ref<engine::SceneObject> button;
    engine::Ref<engine::Image> zoomButton;
    engine::Sprite active, inActive;

    static inline engine::PerRunRef<VelZoomButton> instance;

    void SetWeaponIndex(int index) override;
    /// Takes the zoom event's argument, which is the old flag.
    void SwichButton(bool value) { zoomButton->sprite = value ? inActive : active; }
    void SwichButton() { button->SetActive(EntryOf(enableScope)); }

private:
    void OnCreated() override { instance = this; }
    void OnEnabled() override;
};

/// Shows the reload button while the magazine has room.
class VelShowReloadedButton : public WeaponDisplay {
public:
    std::vector<bool> enableScope;  ///< Whether the weapon has the button.
    engine::Ref<engine::SceneObject> reloadedButton;

    void SetWeaponIndex(int index) override;
    void ShowReloadButton(bool value) { reloadedButton->SetActive(value && EntryOf(enableScope)); }

private:
    void OnEnabled() override;
};

/// A button for each zoom level, and a marker that slides to the chosen one.
class VelZoomSlider : public WeaponDisplay {
public:
    std::vector<engine::Ref<engine::Button>> zoomButton;  ///< Each with a text below it.
    std::vector<int> count;                               ///< Levels.
    engine::Ref<engine::Widget> Slider;

    void SetWeaponIndex(int index) override { ShowZoomButton(index); }
    void ShowZoomButton(int index);
    void Swich(int i);
    /// One level up for a positive number, otherwise one down.
    void ZoomDelta(int plus);

private:
    void OnStarted() override;
    void OnFrame() override;

    int zoomList = 0;
};

/// Runs a fill once round the trigger, as a sign that the weapon is busy.
class ShootButton : public WeaponDisplay {
public:
    engine::Ref<engine::Image> reloadImage;
    /// Hundredths of a second between two steps of the fill.
    std::vector<float> reloadSpeed, shotSpeed;

    static inline engine::PerRunRef<ShootButton> Instance;

    /// A fill already under way takes on the new pace from its next step.
    void Reload(bool rel) {
        isReload = rel;
        Run(Fill());
    }

private:
    void OnCreated() override;
    engine::Routine Fill();

    bool isReload = false;
};

}  // namespace hunt
