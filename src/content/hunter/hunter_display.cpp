/*
 * Builds the display over the game: sights, blood, vitals, ammunition and, for touch, sticks and
 * buttons. The widgets hang from the game panel, while most of the components that drive them sit
 * on a separate logic object or on the hunter. BuildHunter must have run before, since the code
 * here fetches the hunter's components and the death control. Mouse and touch share one set of
 * parts, which are placed differently.
 */
#include "content/hunter/hunter.h"
#include "content/hunter/weapons.h"
#include "content/theme/theme.h"
#include "engine/input/input.h"
#include "engine/ui/screen_marker.h"
#include "hunt/display/gates.h"
#include "hunt/display/vel_ammo_controll.h"
#include "hunt/display/weapon_display.h"
#include "hunt/player/character_motor.h"
#include "hunt/player/energy_controll.h"
#include "hunt/player/fps_controller.h"
#include "hunt/player/input_controllers.h"
#include "hunt/player/vel_damage.h"
#include "hunt/quests/vel_game_logics.h"
#include "hunt/state/n_game_menu.h"
#include "hunt/state/vel_weapon_event_aggregator.h"

namespace content {
namespace {

using namespace engine;
using namespace hunt;

// The number of stops that ZoomLevels builds. A weapon with more zooms needs this raised, as the
// counts come from the weapons themselves.
constexpr int mostZoomLevels = 3;

/// One entry for each weapon.
template <class Read>
auto PerWeapon(Read read) {
    // The element type is whatever the reader returns. The call inside decltype is not evaluated,
    // so an empty catalogue does no harm here and gives an empty list.
    std::vector<decltype(read(AllWeapons().front()))> list;
    for (const WeaponRecord& weapon : AllWeapons()) list.push_back(read(weapon));
    return list;
}

/// A layer of the display that is out of the way while the hunter is busy, and gone once he is
/// dead.
SceneObject& GatedLayer(SceneObject& parent, std::string name) {
    SceneObject& layer = Filling(Box(parent, std::move(name)));
    // Dereferences the search's result, so the death control has to exist by now. The fade group
    // is registered there, which lets the layer go with him.
    FindComponent<VelDeathControll>()->EnableInterface.emplace_back(layer.Add<FadeGroup>());
    layer.Add<DisabledInterface>();
    return layer;
}

void ScopeView(SceneObject& layer, VelScope& sights) {
    SceneObject& view = Filling(Box(layer, "Scope"));
    Image& glass = Illustration(view, Sprite("sights/scope"));
    // The glass keeps its proportions, so a wide screen is left bare at both sides; the dark boxes
    // cover that.
    glass.Object().Add<AspectFitter>();
    for (const Vec2& side : {anchor::left, anchor::right}) {
        SceneObject& dark = Box(glass, "Dark", {2000, 2000});
        dark.Add<Image>().color = Color::Hex(0x040504);
        // The left box gets an offset of 1 and a pivot of 1, the right one -1 and 0. Each lies
        // outside the glass but overlaps it by 1, so no bright seam shows between them.
        Widget::Of(dark).AnchorAt(side, {1 - 2 * side.x, 0});
        Widget::Of(dark).pivot.x = 1 - side.x;
    }
    auto& group = view.Add<FadeGroup>();
    // Transparent but still active, so the scope can be brought in by its alpha.
    group.alpha = 0;
    sights.scope = group;
    sights.glass = Widget::Of(glass.Object());
    // The picture's clear disc has a radius of 336 of its 720, and is black all round it.
    sights.seenThrough = 672.0f / 720;
}

void Sights(SceneObject& layer, SceneObject& logic) {
    auto& sights = logic.Add<VelScope>();
    sights.enableScope = PerWeapon([](const WeaponRecord& weapon) { return weapon.hasScope; });
    ScopeView(layer, sights);
    Image& cross = At(Illustration(layer, Sprite("sights/crosshair"), Vec2(40)), anchor::centre);
    sights.aim = Named(cross, "Crosshair").Object().Add<FadeGroup>();
}

FadeGroup& Blood(SceneObject& parent) {
    SceneObject& blood = Filling(Box(parent, "Blood"));
    const Color red = Color::Hex(0x8f0a0a, 0.8f);
    for (const Vec2& side : {anchor::left, anchor::right, anchor::top, anchor::bottom}) {
        // Only the left and right anchors have an x other than 0.5.
        const bool isUpright = side.x != 0.5f;
        // A gradient starts at the left or the top. Those two edges therefore start red, while the
        // right and bottom ones end red, and the clear side faces the middle.
        const bool fadesInwards = side == anchor::left || side == anchor::top;
        SceneObject& edge =
            At(Box(blood, "Edge", isUpright ? Vec2(320, 2000) : Vec2(4000, 200)), side);
        auto& stain = edge.Add<Image>();
        // The clear end is the same red with no alpha, so the stain changes in strength and not in
        // hue.
        stain.color = fadesInwards ? red : red.WithAlpha(0);
        stain.fadeTo = fadesInwards ? red.WithAlpha(0) : red;
        stain.fadeDirection = isUpright ? Direction::Horizontal : Direction::Vertical;
    }
    auto& group = blood.Add<FadeGroup>();
    group.alpha = 0;
    return group;
}

void Vitals(SceneObject& corner, SceneObject& hunter) {
    SceneObject& healthChip = Chip(corner);
    auto& heartbeat =
        Tinted(Icon(healthChip, "heart", 22), palette::cream).Object().Add<ColorTween>();
    heartbeat.from = palette::cream;
    heartbeat.to = palette::danger;
    heartbeat.style = Tween::Style::PingPong;
    // The beat waits, disabled, until the health component it is handed to starts it.
    heartbeat.SetEnabled(false);
    auto& health = hunter.Get<VelDamage>();
    health.mobileHealthSlider = Sized(Gauge(healthChip, palette::danger, 100), {150, 10});
    health.healthTween = heartbeat;

    SceneObject& energyChip = Chip(corner);
    // A second copy of the icon, in red, lies exactly over the first. As its alpha rises from 0
    // the sign appears to redden.
    SceneObject& warning =
        Filling(Tinted(Icon(Icon(energyChip, "energy", 22), "energy", 22), palette::danger))
            .Object();
    warning.Add<FadeGroup>().alpha = 0;
    auto& energy = hunter.Add<EnergyControll>();
    energy.energySlider = Sized(Gauge(energyChip, palette::amber, 100), {150, 10});
    // The motor comes from BuildHunter, whereas EnergyControll is added to the hunter only here.
    energy.playerSpeed = hunter.Get<CharacterMotor>();
    energy.alpha = warning.Add<Alpha>();
}

SceneObject& Ammunition(SceneObject& parent, SceneObject& logic) {
    SceneObject& chip = Named(Chip(parent), "Ammunition");
    auto& counter = logic.Add<VelAmmoControll>();
    // The negative gap makes the cartridges overlap: icons 26 wide start 14 apart, which keeps a
    // full magazine short.
    counter.ammoAnchor = Row(chip, -12);
    counter.AmmoLabel = Figure(chip, "", 26);
    counter.activeImg = IconSprite("cartridge_full");
    counter.disactiveImg = IconSprite("cartridge");
    // A recipe rather than an object: a name, and a function that dresses the icon it is given.
    counter.ammoImgBlueform = {"Cartridge", [](SceneObject& icon) {
                                   Sized(icon, Vec2(26)).Add<Image>().color = palette::amber;
                               }};
    return chip;
}

VelZoomSlider& ZoomLevels(SceneObject& layer, SceneObject& logic, Vec2 inset) {
    SceneObject& column = At(Column(layer, 6), anchor::right, inset);
    column.Add<MarkerShield>();
    auto& selector = logic.Add<VelZoomSlider>();
    // With one level there is nothing to choose.
    selector.count = PerWeapon([](const WeaponRecord& weapon) {
        // Three zooms give 3, while one gives 0 and not 1.
        return weapon.zooms.size() > 1 ? int(weapon.zooms.size()) : 0;
    });
    const float side = measure::touchTarget;
    SceneObject& marker = At(Box(column, "Chosen", Vec2(side)), anchor::top, {0, side / 2});
    Surface(marker, palette::amber, measure::pill);
    // The marker and the stops are all created hidden, as their number depends on the weapon.
    selector.Slider = Widget::Of(Hidden(marker));
    // Centred like the stops it slides to, or it would come to rest half a stop below each.
    selector.Slider->pivot = anchor::centre;
    for (int level = 1; level <= mostZoomLevels; ++level) {
        SceneObject& stop = Box(column, fmt::format("Zoom {}", level), Vec2(measure::touchTarget));
        Surface(stop, palette::glass.WithAlpha(0.25f), measure::pill);
        // The level is written as a row of strokes, I, II and III, which reads as a Roman numeral
        // up to three.
        Filling(Aligned(Figure(stop, std::string(level, 'I'), 20), Align::Centre));
        selector.zoomButton.emplace_back(Hidden(stop).Add<Button>());
    }
    return selector;
}

void Trigger(Button& trigger, SceneObject& logic) {
    // Fires as the finger goes down, without waiting for it to lift.
    trigger.clicksOnPress = true;
    auto& busy = logic.Add<ShootButton>();
    busy.reloadImage = At(ProgressRing(trigger, 104), anchor::centre);
    // The ring starts empty and is handed to ShootButton, whose Reload is called at each shot.
    busy.reloadImage->SetFill(0);
    busy.shotSpeed = {0};
    busy.reloadSpeed = {4};
    VelWeaponEventAggregator::weaponShotEvent->Add(busy, [&busy] { busy.Reload(false); });
}

/// A button that a thumb rests on. The markers that wait at the screen's edges, at the height of
/// these buttons, would otherwise hide behind them and under the thumb.
Button& UnderThumb(Button& button) {
    button.Object().Add<MarkerShield>();
    return button;
}

/// The buttons for running and jumping, above the walking thumb.
void Legwork(SceneObject& thumbs, SceneObject& hunter) {
    const float inset = measure::margin;
    auto& fingers = hunter.Get<FPSInputMobileController>();
    Button& run = UnderThumb(Silent(At(IconButton(thumbs, "run", 72), anchor::left, {inset, 20})));
    auto& icon = run.Object().GetChild("Icon").Get<Image>();
    // A toggle, not a button to hold. The resting colour is copied now, before the first press
    // turns the icon amber, so the second press can restore it.
    run.clicked.Add(fingers, [&fingers, &icon, resting = icon.color] {
        fingers.isSprinting = !fingers.isSprinting;
        icon.color = fingers.isSprinting ? palette::amber : resting;
    });

    auto& legs = hunter.Get<FPSController>();
    // 88 is the 72 of the run button and a gap of 16.
    Button& jump =
        UnderThumb(Silent(At(IconButton(thumbs, "jump", 72), anchor::left, {inset + 88, 20})));
    jump.clicksOnPress = true;
    jump.clicked.Add(legs, [&legs] { legs.AskToJump(); });
}

}  // namespace

void BuildHunterDisplay(HuntScene& scene, SceneObject& hunter) {
    // Read once, so the layout is settled when the display is built.
    const bool isTouch = Input::IsTouchScreen();
    SceneObject& logic = CreateObject("Weapon display");
    SceneObject& behind = *scene.logics.panels.gamePanel;
    Sights(GatedLayer(behind, "Sights"), logic);
    // On the panel itself and not on a gated layer, so the blood doesn't vanish with the rest of
    // the display when he dies.
    hunter.Get<VelDamage>().blood = Blood(behind);

    SceneObject& layer = GatedLayer(behind, "Hunter");
    // The markers over the world go with the display: out of the way while the hunter is busy or
    // a menu is open, and gone with him.
    layer.Add<MarkerLayer>();
    if (isTouch) {
        TouchStick(layer, anchor::bottomLeft, "Horizontal", "Vertical");
        TouchStick(layer, anchor::bottomRight, "HorizontalX", "VerticalY");
        auto& handOver = logic.Add<SwitchControls>();
        handOver.PCControls = hunter.Get<FPSInputController>();
        handOver.MobileControls = hunter.Get<FPSInputMobileController>();
    }

    // Thumbs need the corners.
    const Vec2 margin(measure::margin);
    // With touch, the vitals and the ammunition move to the middle of the bottom edge, one above
    // the other.
    SceneObject& left = isTouch ? At(Row(layer, 8), anchor::bottom, {0, margin.y})
                                : At(Column(layer, 6), anchor::bottomLeft, margin);
    SceneObject& right = isTouch ? At(Row(layer), anchor::bottom, {0, 72})
                                 : At(Row(layer), anchor::bottomRight, margin);
    for (SceneObject* row : {&left, &right}) row->Add<MarkerShield>();
    Vitals(left, hunter);

    // With a mouse it joins the row on the right, ahead of the ammunition because it is added
    // first. With touch it hangs freely in the layer and gets its place further down.
    Button& reload = Silent(WithKeyCap(IconButton(isTouch ? layer : right, "reload"), Key::R));
    auto& reloadOffer = logic.Add<VelShowReloadedButton>();
    reloadOffer.enableScope = {true};
    reloadOffer.reloadedButton = Hidden(reload).Object();
    scene.menu.ammoBackGround = Ammunition(right, logic);

    // With a mouse, the two buttons of the mouse stand in for these.
    SceneObject& thumbs = Filling(Box(layer, "Touch buttons"));
    // The buttons are built even for a mouse, just inactive, so the components below have
    // something to refer to on either device.
    thumbs.SetActive(isTouch);
    Button& zoom =
        UnderThumb(Silent(At(IconButton(thumbs, "scope", 72), anchor::right, {150, 40})));
    auto& zoomLook = logic.Add<VelZoomButton>();
    zoomLook.enableScope = {true};
    zoomLook.button = zoom.Object();
    zoomLook.zoomButton = zoom.Object().GetChild("Icon").Get<Image>();
    zoomLook.inActive = IconSprite("scope");
    zoomLook.active = IconSprite("eye");

    auto& buttons = logic.Add<SubscriptionButtonsEvent>();
    buttons.zoom = zoom;
    buttons.reload = reload;
    buttons.shot =
        UnderThumb(Silent(At(IconButton(thumbs, "fire", 104), anchor::right, {margin.x, 20})));
    Trigger(*buttons.shot, logic);
    Legwork(thumbs, hunter);
    if (isTouch) UnderThumb(At(reload, anchor::right, {48, 120}));
    // The input controller gets the selector on both kinds of screen; with touch it stands further
    // in, clear of the buttons on the right.
    hunter.Get<FPSInputController>().ZoomSlider =
        ZoomLevels(layer, logic, isTouch ? Vec2(240, 60) : Vec2(margin.x, 0));
}

}  // namespace content
