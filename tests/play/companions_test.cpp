/*
 * Sends the dog and the drone out after animals placed at known distances, lets time pass and
 * checks how far they went, what state they are in and when they come back. OpenForest removes the
 * forest's own animals, so the decoys are all there is to find, and then looks up the hunter, the
 * dog and the drone. Opening the scene anew replaces these, so a test that restarts or reopens
 * goes through OpenForest again. Q and G, or the buttons on the screen, send each of the two out
 * and call it back.
 */
#include "content/animals/species.h"
#include "engine/platform/lifetime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "foundation/save/keystash_helper.h"
#include "hunt/animals/vel_animals_logic.h"
#include "hunt/companions/drone_controller.h"
#include "hunt/companions/vel_dog_controll.h"
#include "support/hunt_test.h"

namespace hunt {
namespace {

using namespace engine;
using DogState = VelDogControll::State;
using DroneState = DroneController::State;

/// The forest with no animals in it.
class CompanionsTest : public support::HuntTest {
protected:
    void SetUp() override {
        HuntTest::SetUp();
        OpenForest();
    }

    void OpenForest() {
        Open("Location01");
        for (VelAnimalsLogic* animal : VelAnimalsLogic::Living()) Destroy(animal->Object());
        Step();
        hunter = FindObjectWithTag("Player");
        dog = VelDogControll::instance;
        drone = FindComponent<DroneController>();
    }

    /// One that neither moves nor minds the hunter, so many metres ahead of him or of another.
    SceneObject& Decoy(float distance) { return Decoy(distance, *hunter); }
    SceneObject& Decoy(float distance, const SceneObject& ahead) {
        SceneObject& deer = Instantiate(content::AnimalTemplate("Deer"),
                                        ahead.transform.TransformPoint({0, 0, distance}));
        Step();
        // Done after one step, so that the animal has started. With its logic off it no longer
        // acts, and clearing the destination stops a walk it may have begun in that step.
        deer.Get<VelAnimalsLogic>().SetEnabled(false);
        deer.Get<NavAgent>().ClearDestination();
        return deer;
    }

    static float Apart(const SceneObject& one, const SceneObject& other) {
        // Measured over the ground, so neither the drone's height nor a slope adds to it.
        return glm::distance(Flat(one.transform.Position()), Flat(other.transform.Position()));
    }
    float DogsLead() const { return Apart(dog->Object(), *hunter); }

    Ref<SceneObject> hunter;
    Ref<VelDogControll> dog;
    Ref<DroneController> drone;
};

TEST_F(CompanionsTest, TheDogLeadsWaitsAndBaysAndComesBackWhenTheQuarryIsGone) {
    SceneObject& deer = Decoy(85);
    Press(Key::Q);
    EXPECT_TRUE(dog->Object().Get<AudioSource>().IsPlaying());
    Pass(12);
    EXPECT_EQ(dog->state, DogState::Search);
    EXPECT_TRUE(dog->Object().Get<ScreenMarker>().IsEnabled());
    EXPECT_EQ(dog->agent->Velocity(), Vec3(0));
    // The hunter has not moved, so the dog waits for him some 34 metres ahead instead of running
    // on to the deer at 85.
    EXPECT_NEAR(DogsLead(), 34, 3);

    // Once the hunter has caught up, the dog goes on and bays about 27 metres from the deer,
    // facing it to within 5 degrees.
    WalkTo(dog->Object().transform.Position());
    ASSERT_TRUE(StepUntil([this] { return dog->anim->CurrentState() == "Bay"; }));
    Pass(2);
    EXPECT_NEAR(Apart(dog->Object(), deer), 27, 4);
    EXPECT_LT(Angle(dog->Object().transform.Forward(),
                    Flat(deer.transform.Position() - dog->Object().transform.Position())),
              5);

    Destroy(deer);
    Pass(8);
    EXPECT_EQ(dog->state, DogState::Normal);
    EXPECT_LT(DogsLead(), 5);
}

TEST_F(CompanionsTest, TheDogGivesUpOnAHunterWhoGoesTheOtherWay) {
    Decoy(110);
    Press(Key::Q);
    Pass(10);
    ASSERT_EQ(dog->state, DogState::Search);
    // The dog waits about 34 metres ahead, as in the test before. Another 15 the other way make
    // about 49, and that is too far for it.
    WalkTo(hunter->transform.TransformPoint({0, 0, -15}));
    EXPECT_EQ(dog->state, DogState::Normal);
}

TEST_F(CompanionsTest, WithNothingLeftToFindTheDogGoesToTheTruckAndTheDroneKeepsLooking) {
    SceneObject& deer = Decoy(110);
    Press(Key::Q);
    Press(Key::G);
    Pass(2);
    // Both have lost the only animal, but they answer differently: the dog ends its search at the
    // truck, while the drone stays in Search and at its searching height.
    Destroy(deer);
    Pass(10);
    EXPECT_EQ(dog->state, DogState::End);
    EXPECT_LT(Apart(dog->Object(), *dog->carTransform), 2);
    EXPECT_EQ(drone->state, DroneState::Search);
    EXPECT_EQ(drone->agent->baseOffset, drone->searchBaseOffset);

    // Whatever comes near is held at bay, even by a dog that has given up looking.
    Decoy(15, dog->Object());
    // The dog has to notice a decoy 15 metres off in little more than a second, although its state
    // was End.
    EXPECT_TRUE(StepUntil([this] { return dog->state == DogState::Attack; }, 1.1));
    // Both are out, so the keys call them back, the dog from Attack and the drone from Search.
    Press(Key::Q);
    Press(Key::G);
    EXPECT_EQ(dog->state, DogState::Normal);
    EXPECT_EQ(drone->state, DroneState::Normal);
}

TEST_F(CompanionsTest, TheDroneFindsTheNearestAnimalBlinksAndReturnsWhenItIsGone) {
    // The farther decoy is made first, so a drone that simply took the first animal it came upon
    // in that order would end up at the wrong one.
    Decoy(120);
    SceneObject& deer = Decoy(70);
    Press(Key::G);
    ASSERT_TRUE(StepUntil([this] { return drone->state == DroneState::Signal; }, 15));
    // A steady light would pass the first check; only one that goes on, off and on again, each
    // within 0.6 seconds, passes all three.
    for (const bool isLit : {true, false, true}) {
        EXPECT_TRUE(StepUntil([&] { return drone->hud->IsEnabled() == isLit; }, 0.6));
    }
    EXPECT_LT(Apart(drone->Object(), deer), 10);

    Destroy(deer);
    Step(3);
    EXPECT_EQ(drone->state, DroneState::Normal);
    EXPECT_FALSE(drone->hud->IsEnabled());
    EXPECT_TRUE(StepUntil([this] { return Apart(drone->Object(), *hunter) < 8; }, 15));
}

TEST_F(CompanionsTest, TheirButtonsSendThemOutAndCallThemBackByMouseAndByFinger) {
    for (const bool isTouch : {false, true}) {
        SCOPED_TRACE(isTouch ? "by finger" : "by mouse");
        if (isTouch) {
            // The setting is changed before the restart, so that the game starts with touch
            // already on.
            settings.touch = true;
            Restart();
            OpenForest();
        }
        Decoy(85);
        // Looked up within the loop, because the restart for touch replaces the buttons.
        const auto& face = *FindObject("dog")->FindInChildren<VelDogInterfaceControll>();
        const Image& droneIcon = FindObject("drone")->GetChild("Icon").Get<Image>();
        const Color droneAtRest = droneIcon.color;
        const int loaded = Gun().ammo.ammo;
        const auto press = [&](std::string_view name) {
            if (isTouch) {
                Tap(PointOn(*FindShown(name)));
            } else {
                // By mouse, the buttons are there for a cursor that has been let go.
                Lifetime::SetFocused(false);
                Lifetime::SetFocused(true);
                ClickAt(PointOn(*FindShown(name)));
            }
            Step(2);
        };

        // The same two presses are made in both rounds, so the second shows that each button
        // undoes what it did.
        for (const bool isOut : {true, false}) {
            SCOPED_TRACE(isOut ? "sent out" : "called back");
            press("dog");
            press("drone");
            EXPECT_EQ(dog->state, isOut ? DogState::Search : DogState::Normal);
            EXPECT_EQ(face.dogImage->sprite, isOut ? face.ActiveButton : face.InactiveButton);
            EXPECT_EQ(drone->state, isOut ? DroneState::Search : DroneState::Normal);
            EXPECT_EQ(droneIcon.color == droneAtRest, !isOut);
        }
        // Not one of the presses went off as a shot.
        EXPECT_EQ(Gun().ammo.ammo, loaded);
    }
}

TEST_F(CompanionsTest, TheDogShowsOneCoatWhateverIsStoredAndTheDroneWearsItsPaint) {
    const auto paint = [this] {
        return drone->Object().FindInChildren<MeshRenderer>()->materials[0].color;
    };
    const auto coatsShown = [this] {
        std::vector<std::string> names;
        for (const MeshRenderer* coat : dog->Object().FindAllInChildren<MeshRenderer>()) {
            // The model carries several coats at once, and the one shown is the one whose renderer
            // is enabled. Exactly one name must come out, or the dog would wear two coats or none.
            if (coat->IsEnabled()) names.push_back(coat->Object().name);
        }
        return names;
    };
    const Color plain = paint();
    EXPECT_THAT(coatsShown(), testing::ElementsAre("lod0"));

    // A stored 1 gives the coat named skin2 and another paint, while 3 gives lod0 and the plain
    // paint, just as when nothing has been stored.
    for (const auto& [stored, coat] : {std::pair{1, "skin2"}, {3, "lod0"}}) {
        foundation::KeystashHelper::SetInt("selectedSkinDog", stored);
        foundation::KeystashHelper::SetInt("selectedSkinDrone", stored);
        // The stored choice is put on when the scene opens, so the forest is opened again after
        // each change.
        OpenForest();
        EXPECT_THAT(coatsShown(), testing::ElementsAre(coat));
        EXPECT_EQ(paint() == plain, stored == 3);
    }
}

}  // namespace
}  // namespace hunt
