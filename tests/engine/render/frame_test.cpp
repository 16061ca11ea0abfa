/*
 * Renders small scenes offscreen and compares single pixels with expected colours; where a pixel
 * cannot tell, it compares draw calls, triangles and the tallies of the passes. The fixture sets
 * up the target and, as a run starts, a camera at the origin. A test then adds objects and asks At
 * or Frame, which advance the engine by one step and read the picture back. Changes to Quality,
 * Environment or the scene therefore show from the next such call on, and every call also moves
 * time forward.
 */
#include <cstdlib>

#include <SDL.h>

#include "engine/platform/lifetime.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/quality.h"
#include "engine/render/scatter.h"
#include "engine/render/terrain.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, grey{0.5f, 0.5f, 0.5f};

// Compares red, green and blue by the channel that is furthest off. The bound of 0.03 is about 7
// steps of an 8-bit channel, which leaves room for rounding but not for a wrong blend. Alpha is
// not compared.
MATCHER_P(Shows, color, fmt::format("is near {} {} {}", color.r, color.g, color.b)) {
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    const Color off = arg - color;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f;
}

/// Real frames from a camera at the origin, with no haze and against black.
class FrameTest : public support::EngineTest {
protected:
    FrameTest() { DrawOffscreen(160, 120); }

    // The camera is made here and not in the constructor, because a test that calls Restart goes
    // on to use it in the new run.
    void OnRunStarted() override {
        camera = CreateObject("Camera").Add<Camera>();
        camera->background = Camera::Background::Color;
        Environment::Current().fogDensity = 0;
    }

    // Unlit by default, so that a pixel shows the material's colour with no light in the scene.
    // The renderer is returned for tests that go on to change its material, layer or rotation.
    static MeshRenderer& AddBox(Vec3 position, Vec3 size, Color color,
                                Shading shading = Shading::Unlit) {
        auto& box = CreateObject("Box", position).Add<MeshRenderer>();
        box.SetMesh(Mesh::Box(size));
        box.materials = {{.color = color, .shading = shading}};
        return box;
    }

    // A model of one node, with the finest level first. Its material keeps the default colour, so
    // the colour given to a mesh is what shows and tells the levels apart.
    static Model ModelOf(std::vector<std::shared_ptr<const Mesh>> levels) {
        return {{{.levels = std::move(levels), .materials = {{.shading = Shading::Unlit}}}}};
    }

    Texture Frame() {
        Step();
        return Graphics::Screenshot();
    }

    /// The next frame's colour where that point of the world appears.
    Color At(Vec3 point) { return At(Frame(), point); }

    // The camera must still stand as it did when the frame was drawn, since the pixel is worked
    // out from its present place. The point must also lie in view, as nothing here checks the
    // range.
    Color At(const Texture& frame, Vec3 point) const {
        const Vec3 pixel = camera->WorldToScreen(point);
        // WorldToScreen counts y upwards from the bottom edge and the picture's rows run down from
        // the top. At a height of 120, y = 0 becomes row 119.
        return frame.Pixel(int(pixel.x), Screen::Height() - 1 - int(pixel.y));
    }

    /// Level ground below a camera that looks down on it.
    void LookDownOnGround() {
        // 17 by 17 samples, 2 apart, span 32 units, so a corner at -16 centres the ground on the
        // origin. All heights are zero.
        auto field =
            std::make_shared<HeightField>(17, std::vector<float>(17 * 17), 2, Vec3(-16, 0, -16));
        CreateObject("Land").Add<Terrain>(field, nullptr);
        camera->Object().transform.SetPosition({0, 14, 0});
        camera->Object().transform.SetRotation(Euler(90, 0, 0));
        // With no lamp or sun this is the ground's only light, so a spot in full shadow reads 0.3.
        Environment::Current().ambientSky = {0.3f, 0.3f, 0.3f};
    }

    Ref<Camera> camera;
};

TEST_F(FrameTest, NearThingsHideFarOnesAndGlassBlendsInOrder) {
    AddBox({1, 1, 5}, Vec3(1), red);
    AddBox({0, 0, 12}, {10, 8, 1}, green);
    EXPECT_THAT(At({1, 1, 5}), Shows(red));
    EXPECT_THAT(At({-1, 1, 5}), Shows(green));
    EXPECT_THAT(At({1, -1, 5}), Shows(green));

    // The nearer blue pane is added before the farther red one, so drawing in order of creation
    // would give the wrong colour.
    AddBox({0, 0, 2}, {4, 4, 0.1f}, blue.WithAlpha(0.5f)).MainMaterial().blending = Blending::Alpha;
    AddBox({0, 0, 8}, {9, 9, 0.1f}, red.WithAlpha(0.5f)).MainMaterial().blending = Blending::Alpha;
    // From far to near: green (0, 1, 0) under half red is (0.5, 0.5, 0), and under half blue
    // (0.25, 0.25, 0.5). The other order would end at (0.5, 0.25, 0.25).
    EXPECT_THAT(At({-1, 1, 5}), Shows(Color{0.25f, 0.25f, 0.5f}));
}

TEST_F(FrameTest, TheWeaponCameraDrawsItsOwnLayerOverTheWorld) {
    constexpr Layer weapon = 9;
    AddBox({0, 0, 3}, {9, 9, 1}, green);
    // The red box stands behind the green wall, so it can show only if the second camera does not
    // test against the depth that the first one left.
    AddBox({0, 0, 6}, Vec3(1), red).Object().layer = weapon;
    camera->layers = ~LayerMask{weapon};
    auto& over = CreateObject("Weapon camera").Add<Camera>();
    over.layers = {weapon};
    over.background = Camera::Background::Keep;

    // The camera with the higher depth draws later. It keeps the picture it finds, so beside the
    // red box the wall stays visible.
    over.depth = 1;
    EXPECT_THAT(At({0, 0, 6}), Shows(red));
    EXPECT_THAT(At({2, 0, 6}), Shows(green));
    // Now the weapon is drawn first, and the world camera paints over it.
    over.depth = -1;
    EXPECT_THAT(At({0, 0, 6}), Shows(green));
}

TEST_F(FrameTest, FogGrowsWithDistanceAndNothingIsSeenBeyondTheFarClip) {
    Environment::Current() = {.fogColor = blue, .fogDensity = 0.02f, .dayZenith = blue};
    camera->farClip = 300;
    for (const float distance : {5.0f, 50.0f, 150.0f}) {
        // The size grows with the distance, so the box covers the same part of the view each time.
        auto& box = AddBox({0, 0, distance}, {distance / 10, distance / 10, 0.1f}, red);
        // The share of the box's own colour that is left: about 0.90 at 5 units, 0.37 at 50 and
        // 0.05 at 150. The fog's blue makes up the rest.
        const float clear = std::exp(-0.02f * distance);
        EXPECT_THAT(At({0, 0, distance}), Shows(Color{clear, 0, 1 - clear})) << distance;
        // Otherwise this nearer box would hide the next one.
        box.SetEnabled(false);
    }
    // The box's front is at 309.5, past the clip at 300. Black is expected and not blue, as the
    // plain background takes no fog.
    AddBox({0, 0, 310}, {50, 50, 1}, red);
    EXPECT_THAT(At({0, 0, 310}), Shows(colors::black));
}

TEST_F(FrameTest, AShadowFallsAwayFromTheSun) {
    LookDownOnGround();
    auto& sun = CreateObject("Sun").Add<Light>();
    sun.kind = Light::Kind::Sun;
    sun.intensity = 0.5f;
    // The light travels down at 45 degrees towards +x, so a box 4 above the ground throws its
    // shadow 4 units along +x. The camera sees that spot past the box: its line of sight crosses
    // the box's top, at height 5, near x = 2.6, and the box ends at 1.
    sun.Object().transform.SetRotation(Euler(45, 90, 0));
    AddBox({0, 4, 0}, Vec3(2), grey, Shading::Lit);

    Quality::Current().shadows = Shadows::Off;
    // Measured without shadows at the very spot that is shadowed later, to serve as the reference
    // for the lit points.
    const Color sunlit = At({4, 0, 0});
    EXPECT_GT(sunlit.r, 0.6f);
    for (const Shadows shadows : {Shadows::Hard, Shadows::Soft}) {
        for (const auto resolution : {ShadowResolution::Low, ShadowResolution::Medium}) {
            // The whole settings object is replaced, so whatever is not named here goes back to
            // its default.
            Quality::Current() = {.shadows = shadows, .shadowResolution = resolution};
            EXPECT_THAT(At({4, 0, 0}), Shows(Color{0.3f, 0.3f, 0.3f}));
            EXPECT_THAT(At({-4, 0, 0}), Shows(sunlit));
            // The box reaches only 1 unit to either side in z, so its shadow must not spread to
            // here.
            EXPECT_THAT(At({4, 0, 4}), Shows(sunlit));
        }
    }
}

TEST_F(FrameTest, ACasterIsLeftOutOfTheShadowMapUnlessItsShadowCanFallIntoView) {
    LookDownOnGround();
    camera->Object().transform.SetPosition({0, 2, 0});
    camera->Object().transform.SetRotation(Quat());
    auto& sun = CreateObject("Sun").Add<Light>();
    sun.kind = Light::Kind::Sun;
    sun.intensity = 0.5f;
    sun.Object().transform.SetRotation(Euler(45, 90, 0));
    // Both stand just beside the view; the sun throws the left one's shadow into it.
    AddBox({-10, 5, 10}, Vec3(2), grey, Shading::Lit);
    AddBox({10, 5, 10}, Vec3(2), grey, Shading::Lit);
    // Counts the triangles of one whole frame. The same view with and without shadows differs only
    // by what is drawn into the shadow map.
    const auto triangles = [&](Shadows shadows) {
        Quality::Current().shadows = shadows;
        Step();
        return Graphics::LastFrameCost().triangles;
    };
    // 12 triangles are one box. Drawing both casters would give 24, and the ground adds nothing to
    // the map.
    EXPECT_EQ(triangles(Shadows::Hard) - triangles(Shadows::Off), 12);
    Quality::Current().shadows = Shadows::Hard;
    // From a height of 5 the left box's shadow moves 5 along +x, from -10 to -5. This shows that
    // the caster kept is the one that matters.
    EXPECT_LT(At({-5, 0, 10}).r, At({0, 0, 10}).r - 0.2f);
}

TEST_F(FrameTest, ACensusCountsThePixelsOfEachPassAndWhatLiesBehindIsNotShaded) {
    LookDownOnGround();
    Quality::Current().shadows = Shadows::Off;
    AddBox({0, 1, 0}, {8, 0.5f, 8}, red);
    // From far to near, the nearest hiding the rest.
    const Model model = ModelOf({std::make_shared<Mesh>(Mesh::Box(Vec3(2), green))});
    // The copies are listed from the ground up, which is away from the eye last to first, so
    // drawing them in this order without a depth pass would shade hidden ones too.
    const Scatter::Placement stack[] = {{{5, 2, 0}}, {{5, 4, 0}}, {{5, 6, 0}}, {{5, 8, 0}}};
    CreateObject("Stack").Add<Scatter>(model, stack);

    // The census has to be on during the step it counts. The result stays readable after it is
    // switched off.
    Graphics::TakeCensus(Census::Count);
    Step();
    Graphics::TakeCensus(Census::Off);
    const std::vector<PassTally> census = Graphics::LastCensus();
    // A pass that did not run gives an empty tally, so a missing name reads as no draws and no
    // pixels and the test goes on.
    const auto pass = [&](std::string_view name) {
        const auto found = std::ranges::find(census, name, &PassTally::pass);
        return found == census.end() ? PassTally{} : *found;
    };
    const PassTally ground = pass("ground"), box = pass("camp, animals, weapon"),
                    plants = pass("trees, bushes, rocks");
    EXPECT_NEAR(ground.rasterised, 1, 0.01) << "The ground fills the view";
    EXPECT_GT(box.written, 0.1);
    EXPECT_GT(plants.written, 0.03);
    // Tallies are shares of the view. If the red box wrote 0.3 of it and the plants 0.1, the
    // ground, rasterised over all of it, should be shaded over 0.6.
    EXPECT_NEAR(ground.shaded, ground.rasterised - box.written - plants.written, 0.01)
        << "The ground is shaded only where nothing stands on it";
    EXPECT_LT(plants.shaded, 0.6 * plants.rasterised) << "The copies behind are not shaded";
    EXPECT_EQ(plants.shaded, plants.written) << "Nothing is cut out";
    EXPECT_EQ(pass("copy to the window").draws, 0) << "With no effect it is drawn in the window";
    EXPECT_THAT(Frame().Pixel(80, 60), Shows(red)) << "Without the census the colours come back";

    // Even a profile with default values adds the grading pass, which then takes the place of a
    // separate copy.
    camera->Object().Add<PostProcessing>().profile = std::make_shared<PostProfile>();
    Graphics::TakeCensus(Census::Count);
    Step();
    Graphics::TakeCensus(Census::Off);
    const std::vector<PassTally> graded = Graphics::LastCensus();
    using testing::Contains, testing::Field;
    EXPECT_THAT(graded, Contains(Field(&PassTally::pass, "grade")));
    EXPECT_THAT(graded, testing::Not(Contains(Field(&PassTally::pass, "copy to the window"))))
        << "The grade writes into the window";
}

TEST_F(FrameTest, ACensusCountsCutOutPixelsAsShadedButNotAsWritten) {
    Quality::Current().shadows = Shadows::Off;
    Material& leaf = AddBox({0, 0, 5}, {4, 4, 0.01f}, colors::white).MainMaterial();
    // Two texels side by side, the left one opaque and the right one with zero alpha.
    leaf.texture = std::make_shared<Texture>(Texture{2, 1, {255, 255, 255, 255, 255, 255, 255, 0}});
    leaf.blending = Blending::Cutout;
    Graphics::TakeCensus(Census::Count);
    Step();
    Graphics::TakeCensus(Census::Off);
    // The box is all there is to draw, so the first entry is the pass that drew it.
    const PassTally counted = Graphics::LastCensus().at(0);
    EXPECT_GT(counted.rasterised, 0.2);
    // Whether a pixel is cut out is known only after its texture has been read, so the clear half
    // costs shading as well.
    EXPECT_NEAR(counted.shaded, counted.rasterised, 0.01);
    EXPECT_NEAR(counted.written, counted.shaded / 2, 0.02) << "The clear half is cut out";
}

TEST_F(FrameTest, AShadowIsCastByTheNextCoarserLevel) {
    LookDownOnGround();
    CreateObject("Sun").Add<Light>().kind = Light::Kind::Sun;
    // The levels differ in shape and colour: 12 triangles in red and 2 in green. The count then
    // tells which one cast the shadow and the colour which one was seen.
    const Model model = ModelOf({std::make_shared<Mesh>(Mesh::Box(Vec3(2), red)),
                                 std::make_shared<Mesh>(Mesh::Plane(Vec2(2), green))});
    const Scatter::Placement near[] = {{{0, 8, 0}}};
    CreateObject("Plant").Add<Scatter>(model, near);
    const auto drawn = [&](Shadows shadows) {
        Quality::Current().shadows = shadows;
        Step();
        return Graphics::LastFrameCost().triangles;
    };
    const int withoutShadows = drawn(Shadows::Off);
    EXPECT_EQ(drawn(Shadows::Hard) - withoutShadows, 2) << "The plane casts it, not the box";
    EXPECT_THAT(At({0, 8, 0}), Shows(red)) << "The eye still sees the finest level";
}

TEST_F(FrameTest, TheGroundAndCopiesWorkedOutOnAnotherThreadFollowTheCamera) {
    LookDownOnGround();
    CreateObject("Sun").Add<Light>().kind = Light::Kind::Sun;
    Quality::Current().shadows = Shadows::Hard;
    const Model model = ModelOf({std::make_shared<Mesh>(Mesh::Box(Vec3(1), red))});
    const Scatter::Placement apart[] = {{{-10, 0, -10}}, {{10, 0, 10}}};
    CreateObject("Plants").Add<Scatter>(model, apart);
    // The camera jumps between two copies 28 units apart on either axis and comes back. A result
    // left over from the place before would lack the copy below, or the ground around it.
    for (const int swing : {0, 1, 0}) {
        const Vec3 below = apart[swing].position;
        SCOPED_TRACE(fmt::format("above {} {}", below.x, below.z));
        camera->Object().transform.SetPosition(below + Vec3(0, 4, 0));
        const Texture frame = Frame();
        EXPECT_THAT(At(frame, below + Vec3(0, 0.5f, 0)), Shows(red));
        // The point is 1.5 from the copy's middle, clear of its half unit. Neither the red box nor
        // the black background has any green, and the ambient light alone gives the ground 0.3.
        EXPECT_GT(At(frame, below + Vec3(1.5f, 0, 0)).g, 0.2f) << "The ground is drawn";
    }
}

TEST(ScatterTest, AGatheringKeptFromFrameToFrameHoldsOnlyWhatTheLastSightSees) {
    const Model model{{{.levels = {std::make_shared<Mesh>(Mesh::Box(Vec3(1))),
                                   std::make_shared<Mesh>(Mesh::Box(Vec3(1)))}}}};
    std::vector<Scatter::Placement> placements;
    // A grid of 10 by 5 copies, 8 apart, from the origin to (72, 0, 32).
    for (int i = 0; i < 50; ++i) placements.push_back({{float(i % 10) * 8, 0, float(i / 10) * 8}});
    const Scatter scatter(model, placements);
    // Scales positions by 0.0001 but leaves w at 1, so anything within 10000 units passes as in
    // view. The two sights below then differ only in their last number.
    Mat4 wide(1e-4f);
    wide[3][3] = 1;
    const Sight everything{Frustum(wide), {0, 2, 0}, 1e4f};
    const Sight near{Frustum(wide), {0, 2, 0}, 20};
    // The size and nearest distance of each batch are enough to compare two gatherings, and the
    // order of the batches counts too.
    const auto counts = [](const Scatter::Gathering& gathering) {
        std::vector<std::pair<std::size_t, float>> levels;
        for (const Scatter::Batch& batch : gathering.batches) {
            levels.emplace_back(batch.placements.size(), batch.nearest);
        }
        return levels;
    };

    // One gathering is filled twice and the other once with the second sight alone. Copies or
    // distances left from the first filling would make them differ.
    Scatter::Gathering kept, fresh;
    scatter.Gather(everything, kept);
    EXPECT_EQ(kept.batches[0].placements.size() + kept.batches[1].placements.size(), 50u);
    scatter.Gather(near, kept);
    scatter.Gather(near, fresh);
    EXPECT_EQ(counts(kept), counts(fresh));
    EXPECT_LT(kept.batches[0].placements.size() + kept.batches[1].placements.size(), 50u);
}

TEST_F(FrameTest, LampsLightTheirRangeAndTheirCone) {
    LookDownOnGround();
    // Measured with the ambient light only, so that the checks below see just what the lamp adds.
    const Color dark = At({});
    auto& lamp = CreateObject("Lamp", {0, 2, 0}).Add<Light>();
    lamp.Object().transform.SetRotation(Euler(90, 0, 0));
    lamp.range = 7;
    lamp.intensity = 2;
    // From a height of 2 this spot is about 3.2 away, inside the range of 7. The next one, at 7.5,
    // is about 7.8 away and must get nothing.
    EXPECT_GT(At({2.5f, 0, 0}).r, dark.r + 0.15f);
    EXPECT_THAT(At({7.5f, 0, 0}), Shows(dark));

    lamp.kind = Light::Kind::Spot;
    EXPECT_GT(At({}).r, dark.r + 0.3f);
    // The same spot was lit a moment ago, but it lies about 51 degrees off the downward axis,
    // outside the spot's cone.
    EXPECT_THAT(At({2.5f, 0, 0}), Shows(dark));
}

TEST_F(FrameTest, ASkinFollowsItsBoneWhereverItsOwnObjectIs) {
    Mesh mesh = Mesh::Box(Vec3(1), red);
    // Binds every vertex to joint 1, which the skin below maps to node 1, the bone.
    mesh.bindings.resize(mesh.positions.size(), {{1}});
    Model model = ModelOf({std::make_shared<Mesh>(mesh)});
    model.nodes[0].skin = std::make_shared<Skin>(Skin{{0, 1}, {Mat4(), Mat4()}, 1});
    model.nodes.push_back({.name = "bone"});
    // The model's root goes behind the camera. Were the skin culled or placed by its own object,
    // nothing would show.
    SceneObject& bone = *AddModel(CreateObject("Behind the camera", {0, 0, -50}), model)[1];

    bone.transform.SetPosition({2, 1, 6});
    EXPECT_THAT(At({2, 1, 6}), Shows(red));
    bone.transform.SetPosition({-2, 1, 6});
    // The old place must be empty again, so the mesh has moved and was not drawn twice.
    EXPECT_THAT(At({2, 1, 6}), Shows(colors::black));
    EXPECT_THAT(At({-2, 1, 6}), Shows(red));
}

TEST_F(FrameTest, ScatteredCopiesShareADrawCallAndAScopeBringsDetailBack) {
    const Model model = ModelOf({std::make_shared<Mesh>(Mesh::Box(Vec3(2), red)),
                                 std::make_shared<Mesh>(Mesh::Box(Vec3(2), green))});
    // One copy is near and two are far enough for the coarser level. The fourth is behind the
    // camera and the last lies beyond the draw distance of 80.
    const Scatter::Placement placements[] = {
        {{2, 0, 6}}, {{0, 0, 40}}, {{-9, 0, 40}}, {{0, 0, -40}}, {{0, 20, 90}}};
    CreateObject("Plants").Add<Scatter>(model, placements).drawDistance = 80;

    EXPECT_THAT(At({2, 0, 6}), Shows(red));
    EXPECT_THAT(At({0, 0, 40}), Shows(green));
    Quality::Current().shadows = Shadows::Off;
    Step();
    // Two calls for three visible copies: one for the near red level and one shared by the two
    // green ones.
    EXPECT_EQ(Graphics::LastFrameCost().drawCalls, 2);
    EXPECT_EQ(Graphics::LastFrameCost().triangles, 3 * 12);

    // A lone thing gains the whole zoom in detail, the copies by the hundred less of it.
    auto& lone = CreateObject("Lone", {0, 2.2f, 40}).Add<MeshRenderer>();
    lone.levels = model.nodes[0].levels;
    lone.materials = model.nodes[0].materials;
    camera->fieldOfView = 8;
    EXPECT_THAT(At({0, 2.2f, 40}), Shows(red));
    EXPECT_THAT(At({0, 0, 40}), Shows(green));
    camera->fieldOfView = 4;
    EXPECT_THAT(At({0, 0, 40}), Shows(red));
}

TEST_F(FrameTest, ACameraDrawsOnlyItsShownAreaAndLeavesOutWhatLiesOnlyOutside) {
    Quality::Current().shadows = Shadows::Off;
    AddBox({0, 0, 10}, Vec3(1), red);
    MeshRenderer& aside = AddBox({8, 0, 10}, Vec3(1), green);
    // Taken once, as the camera stands still; all the pictures below are read at this same place.
    const Vec2 side = Vec2(camera->WorldToScreen({8, 0, 10}));
    const auto pixel = [](const Texture& frame, Vec2 at) {
        return frame.Pixel(int(at.x), Screen::Height() - 1 - int(at.y));
    };
    EXPECT_THAT(pixel(Frame(), side), Shows(green));
    EXPECT_EQ(Graphics::LastFrameCost().drawCalls, 2);

    camera->shownArea = {{0.3f, 0.3f}, {0.7f, 0.7f}};
    // A new colour, so that the last check cannot pass on green left over from the first frame.
    aside.materials[0].color = blue;
    const Texture cut = Frame();
    EXPECT_THAT(pixel(cut, Vec2(Screen::Size()) / 2.0f), Shows(red));
    EXPECT_THAT(pixel(cut, side), Shows(colors::black));
    // The box outside the shown area must not even be sent to be drawn, which the black pixel
    // alone would not prove.
    EXPECT_EQ(Graphics::LastFrameCost().drawCalls, 1);

    // Both corners have x = 0.5, so the area has no width although it has a height.
    camera->shownArea = {{0.5f, 0.5f}, {0.5f, 0.9f}};
    EXPECT_THAT(pixel(Frame(), side), Shows(blue)) << "an empty area is taken as the whole";
}

TEST_F(FrameTest, TheLowerLevelsThinOutTheGroundCoverEvenly) {
    const Model model = ModelOf({std::make_shared<Mesh>(Mesh::Box(Vec3(0.2f), red))});
    std::vector<Scatter::Placement> placements;
    placements.reserve(200);
    for (int i = 0; i < 200; ++i) placements.push_back({{-18 + 0.18f * float(i), 0, 30}});
    // The left and the right half, so that thinning the later copies alone would show.
    auto& left = CreateObject("Left").Add<Scatter>(model, std::span(placements).first(100));
    auto& right = CreateObject("Right").Add<Scatter>(model, std::span(placements).last(100));
    // With shadows a copy could be drawn a second time into the shadow map, and triangles divided
    // by 12 would no longer count the copies.
    left.castsShadow = right.castsShadow = false;
    const auto drawn = [&] {
        Step();
        return Graphics::LastFrameCost().triangles / 12;
    };
    EXPECT_EQ(drawn(), 200);
    Quality::Current().groundCover = 0.5f;
    EXPECT_EQ(drawn(), 200) << "Only ground cover is thinned";
    left.isGroundCover = true;
    // Half of the left 100 goes and the right 100 stays: 50 + 100. The margin allows for a choice
    // of copies that does not hit the half exactly.
    EXPECT_NEAR(drawn(), 150, 2);
    right.isGroundCover = true;
    EXPECT_NEAR(drawn(), 100, 4);
    Quality::Current().groundCover = 1;
    EXPECT_EQ(drawn(), 200);
}

TEST_F(FrameTest, ATextureSlidesWithItsOffsetAndOutlivesTheRun) {
    auto halves = std::make_shared<Texture>(Texture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}});
    // The left half shows red. A shift of 0.5 is one of the two texels, which brings blue to the
    // same place.
    for (const float offset : {0.0f, 0.5f}) {
        Material& material = AddBox({0, 0, 5}, {4, 4, 0.01f}, colors::white).MainMaterial();
        material.texture = halves;
        material.textureOffset.x = offset;
        EXPECT_THAT(At({-1, 0, 5}), Shows(offset == 0 ? red : blue));
        // The box goes with the run while the texture lives on through the shared pointer. The
        // second round draws it anew, so nothing kept for it in the first run may be relied on.
        Restart();
    }
}

TEST_F(FrameTest, TheTextureLimitHalvesATexture) {
    Texture stripes{64, 64, {}};
    for (int i = 0; i < 64 * 64; ++i) {
        // The width is even, so this gives upright stripes one texel wide, white and black in
        // turn.
        const std::uint8_t shade = i % 2 == 0 ? 255 : 0;
        stripes.pixels.insert(stripes.pixels.end(), {shade, shade, shade, 255});
    }
    AddBox({0, 0, 2}, {16, 16, 0.01f}, colors::white).MainMaterial().texture =
        std::make_shared<Texture>(stripes);
    // 64 texels over 16 units are 0.25 each, so these two points are the middles of neighbouring
    // stripes, one white and one black.
    const auto contrast = [&] { return std::abs(At({-0.125f, 0, 2}).r - At({0.125f, 0, 2}).r); };
    EXPECT_GT(contrast(), 0.5f);
    // Halving averages each white column with a black one, so both points turn to the same grey.
    Quality::Current().textureLimit = 1;
    EXPECT_LT(contrast(), 0.05f);
}

TEST_F(FrameTest, WaterMirrorsTheSky) {
    // The sheet is black and the camera's background is plain, so any blue must come from the sky
    // that the water shading mirrors.
    AddBox({0, -1, 20}, {40, 0.01f, 40}, colors::black, Shading::Water);
    const Color water = At({0, -1, 15});
    EXPECT_GT(water.b, 0.2f);
    EXPECT_GT(water.b, water.r);
}

TEST_F(FrameTest, EffectsWorkOnTheWorldButNotOnTheInterface) {
    AddBox({0, 0, 5}, {20, 20, 1}, red);
    SceneObject& canvas = CreateObject("Canvas");
    canvas.Add<Canvas>();
    SceneObject& patch = canvas.AddChild("Patch");
    patch.Add<Widget>().size = {100, 100};
    patch.Add<Image>().color = blue;

    camera->Object().Add<PostProcessing>().profile = std::make_shared<PostProfile>(PostProfile{
        .contrast = 0, .saturation = 0, .shadowTint = {}, .highlightTint = {}, .bloom = 0});
    // Without saturation, pure red keeps only its share of the brightness, about 0.3, in all three
    // channels.
    EXPECT_THAT(At({1.5f, 0, 5}), Shows(Color{0.3f, 0.3f, 0.3f}));
    EXPECT_THAT(At({0, 0, 5}), Shows(blue));

    camera->Object().Add<ImageEffect>();
    const Color intensified = At({1.5f, 0, 5});
    // The world was an even grey before this effect, so a lead of green over red is the effect's
    // own work.
    EXPECT_GT(intensified.g, intensified.r + 0.15f);
    EXPECT_THAT(At({0, 0, 5}), Shows(blue));
}

TEST_F(FrameTest, TheSkyDarkensAsTheSunSets) {
    camera->background = Camera::Background::Sky;
    // A negative pitch looks up, here to within 10 degrees of the zenith, which keeps the point
    // straight above in view.
    camera->Object().transform.SetRotation(Euler(-80, 0, 0));
    Environment& air = Environment::Current();
    air.cloudCover = 0;
    auto& sun = CreateObject("Sun").Add<Light>();
    sun.kind = Light::Kind::Sun;

    sun.Object().transform.SetRotation(Euler(20, 90, 0));
    EXPECT_THAT(At(axis::up), Shows(air.dayZenith));
    // At a pitch of 20 the light travels downwards, so the sun is up. At 200 it travels upwards,
    // from a sun 20 degrees below the horizon.
    sun.Object().transform.SetRotation(Euler(200, 90, 0));
    EXPECT_THAT(At(axis::up), Shows(air.nightZenith));
}

TEST_F(FrameTest, AntiAliasingBlendsAnEdge) {
    // Tilted by 20 degrees so that the edges cut across pixels; upright ones could fall between
    // them and show no blending.
    AddBox({0, 0, 5}, Vec3(2), colors::white).Object().transform.SetRotation(Euler(0, 0, 20));
    const auto hasGreys = [&] {
        // Looks at the bytes of all channels, alpha included. White on black has none in between
        // unless an edge is blended.
        return std::ranges::any_of(Frame().pixels,
                                   [](int byte) { return byte > 30 && byte < 225; });
    };
    EXPECT_FALSE(hasGreys());
    Quality::Current().antiAliasing = 4;
    EXPECT_TRUE(hasGreys());
}

TEST_F(FrameTest, ABurstOfParticlesShowsAndDiesAway) {
    auto& puff = CreateObject("Puff", {0, 0, 5})
                     .Add<ParticleSystem>(ParticleStyle{.burst = 3,
                                                        .lifetime = {0.1f, 0.1f},
                                                        .softness = 0,
                                                        .color = {{0, red}},
                                                        .shading = Shading::Unlit});
    EXPECT_THAT(At({0, 0, 5}), Shows(red));
    // Longer than the fixed lifetime of 0.1, so all particles of the burst have ended.
    Pass(0.15);
    EXPECT_EQ(puff.Count(), 0);
    EXPECT_THAT(At({0, 0, 5}), Shows(colors::black));
}

TEST_F(FrameTest, ADebugLineLastsOneFrameOrItsTime) {
    Device::Current().isDevelopmentBuild = true;
    Graphics::DebugLine({-1, 0.02f, 5}, {1, 0.02f, 5}, green);
    EXPECT_THAT(At({0, 0.02f, 5}), Shows(green));
    // At has already taken one step above, so this is the line's second frame.
    EXPECT_THAT(At({0, 0.02f, 5}), Shows(colors::black));

    Graphics::DebugLine({-1, 0.02f, 5}, {1, 0.02f, 5}, green, 0.3f);
    Pass(0.15);
    EXPECT_THAT(At({0, 0.02f, 5}), Shows(green));
    // With the 0.15 before, at least 0.35 has passed, more than the line's 0.3.
    Pass(0.2);
    EXPECT_THAT(At({0, 0.02f, 5}), Shows(colors::black));
}

TEST_F(FrameTest, APhotographFramesTheModelOnAClearBackground) {
    Model model = ModelOf({std::make_shared<Mesh>(Mesh::Box({4, 1, 1}, red))});
    // Far from the origin, so the picture must be framed on the model's bounds and not on the
    // world's centre.
    model.nodes[0].position = {70, -3, 9};
    const Portrait portrait{.width = 40, .height = 40, .cameraAngles = {}, .margin = 0.1f};
    const Texture picture = Graphics::Photograph(model, portrait);
    // A margin of a tenth leaves about 4 of the 40 pixels free at either side, so the width of 4
    // fills roughly columns 4 to 36. The height of 1 then takes about 8 rows around row 20, and
    // row 12 is clear.
    for (const int x : {5, 34}) EXPECT_EQ(picture.Pixel(x, 20), red);
    for (const int x : {2, 37}) EXPECT_EQ(picture.Pixel(x, 20).a, 0);
    EXPECT_EQ(picture.Pixel(20, 12).a, 0);

    settings.hasWindow = false;
    Restart();
    // Without a window there is nothing to draw with, and the caller gets an empty picture instead
    // of an error.
    EXPECT_TRUE(Graphics::Photograph(model, portrait).pixels.empty());
}

TEST_F(FrameTest, TheWindowReportsSizeFocusAndClosing) {
    Step();
    // The window is found through the GL context that is current on this thread. The new size is
    // seen only in the step that Frame takes.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 200);
    EXPECT_EQ(Frame().width, 400);
    EXPECT_EQ(Screen::Size(), Vec2(400, 200));

    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&event);
    // SDL copies an event as it is pushed, so the same variable can be used again. Both wait in
    // the queue until the next step.
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    Step();
    EXPECT_FALSE(Lifetime::IsFocused());
    EXPECT_EQ(Lifetime::QuitStatus(), ExitStatus::Success);
}

TEST_F(FrameTest, ADamagedShaderIsNamedAndEndsTheRun) {
    folder.Write("shaders/surface.frag.glsl", "void main( {");
    // The root added here takes precedence over the engine's own shader of that name, and it comes
    // before the first step, in which the shader is compiled.
    Resources::AddRoot(folder.Path());
    AddBox({0, 0, 5}, Vec3(1), red);
    ExpectError("shaders/surface.frag does not compile");
    Step();
    EXPECT_EQ(Lifetime::QuitStatus(), ExitStatus::Fault);
}

TEST_F(FrameTest, WithoutADisplayTheErrorSaysSo) {
    // The fixture has already started a run. It must end first, so that the start below chooses
    // the video driver afresh.
    Stop();
    setenv("SDL_VIDEODRIVER", "none", 1);
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::runtime_error>(
                                      testing::HasSubstr("no usable display")));
}

}  // namespace
}  // namespace engine
