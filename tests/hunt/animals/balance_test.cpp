/*
 * Runs balance documents through a BalanceController and checks what reaches the animals and the
 * gun. Each test hands its JSON to Apply, which restarts the game around it, releases one deer and
 * only then spawns the controller. Animals released later in the test show that the same numbers
 * also reach newcomers. Broken or partial documents must leave untouched whatever they fail to
 * describe, with the refusals counted in the log.
 */
#include "hunt/balance/balance_controller.h"
#include "meadow_test.h"

namespace hunt {
namespace {

using namespace engine;

class BalanceTest : public MeadowTest {
protected:
    /// Applies this document or, without one, the one that ships.
    void Apply(const std::string& document = {}) {
        // The document has to be on disk, and the setting has to point to it, before Start, so a
        // run that is already under way ends first. The setting takes the directory, hence
        // parent_path.
        Stop();
        if (!document.empty()) {
            settings.streamingAssets =
                folder.Write("config/default_storage_config.json", document).parent_path().string();
        }
        Start();
        // Release steps a frame, so this deer is already live when the controller appears.
        earlyDeer = Release("Deer", 80);
        Spawn<BalanceController>([this](BalanceController& controller) {
            auto& weapons = controller.Object().Add<WeaponBalancer>();
            if (gun) weapons.weapons = {gun};
            auto& animals = controller.Object().Add<AnimalsBalancer>();
            animals.animals = content::AnimalRecords();
            controller.isLocal = true;
            controller.balancers = {animals};
            // Without a gun the weapon balancer exists but is not in the list, so a test must set
            // gun before it applies a document.
            if (gun) controller.balancers.emplace_back(weapons);
        });
    }
    void ApplyConfig(const std::string& config) {
        Apply(R"({"balance": {"config": )" + config + "}}");
    }

    std::shared_ptr<WeaponInfo> gun;
    Ref<WildAnimal> earlyDeer;  ///< Came into the world before the balance did.
};

TEST_F(BalanceTest, ReachesEarlyAndLateAnimalsAndSlowsTheWounded) {
    // Speeds are factors of BaseSpeed: walking is 4 * 1.5 = 6 and running 4 * 2 = 8. Losing 100 of
    // 200 leaves exactly 50 percent, which still belongs to the first band. One more point gives
    // 49.5 percent and the second band, 4 * 0.75 = 3.
    ApplyConfig(R"({"BaseSpeed": 4, "Animals": [{"Id": "deer", "Health": 200, "WalkSpeed": 1.5,
        "SpeedList": [{"Speed": 2, "MaxHealthPercent": 100, "MinHealthPercent": 50},
                      {"Speed": 0.75, "MaxHealthPercent": 50}]}]})");
    for (WildAnimal* deer : {earlyDeer.Get(), &Release("Deer", 70)}) {
        EXPECT_EQ(deer->mobileHealth, 200);
        EXPECT_EQ(deer->SpeedWalk, 6);
        Wound(*deer, 100);
        EXPECT_EQ(deer->mobileSpeedRun, 8);
        Wound(*deer, 1);
        EXPECT_EQ(deer->mobileSpeedRun, 3);
    }
}

TEST_F(BalanceTest, ADocumentWithoutABalanceChangesNothing) {
    // The blank document is a space because Apply takes an empty string to mean the shipped one.
    for (const char* document : {"{}", R"({"balance": {}})", R"({"balance": 3})", "[", " "}) {
        SCOPED_TRACE(document);
        Apply(document);
        EXPECT_FALSE(earlyDeer->info->IsInit);
        EXPECT_GT(earlyDeer->SpeedWalk, 0);
    }
}

TEST_F(BalanceTest, ZeroesLeaveAnAnimalStandingAndEveryNumberFinite) {
    ApplyConfig(R"({"BaseSpeed": 4,
        "Animals": [{"Id": "deer", "SpeedList": [{"MaxHealthPercent": 100}]}]})");
    Pass(1);
    const Vec3 place = earlyDeer->body->GetChild("Head").transform.Position();
    Pass(1);
    EXPECT_LT(glm::distance(earlyDeer->body->GetChild("Head").transform.Position(), place), 1);
    // A NaN or an infinity in either speed makes the sum non-finite, so one check covers both.
    EXPECT_TRUE(std::isfinite(earlyDeer->mobileSpeedRun + earlyDeer->SpeedWalk));
    // Zero health alone does not kill. The animal dies at its next hit, even one of no damage.
    Wound(*earlyDeer, 0);
    EXPECT_EQ(earlyDeer->state, State::Death);
}

TEST_F(BalanceTest, ABaseSpeedThatWouldStopEverythingIsRefusedAndTheRestApplies) {
    Apply("{}");
    // The deer's own pace, which must survive every refused base although the entries ask for a
    // WalkSpeed of 2.
    const float walk = earlyDeer->SpeedWalk;
    ASSERT_GT(walk, 0);
    ExpectError("\"BaseSpeed\"");
    int refusals = 0;
    for (const char* base : {"", R"("BaseSpeed": 0,)", R"("BaseSpeed": -4,)",
                             R"("BaseSpeed": "fast",)", R"("BaseSpeed": null,)"}) {
        SCOPED_TRACE(base);
        ApplyConfig(fmt::format(R"({{{} "Animals": [{{"Id": "deer", "Health": 7, "WalkSpeed": 2,
            "SpeedList": [{{"Speed": 3, "MaxHealthPercent": 100}}]}}]}})",
                                base));
        // The log keeps counting across the restarts, so the expected total grows by one with each
        // case.
        EXPECT_EQ(Logged("\"BaseSpeed\""), ++refusals);
        for (WildAnimal* deer : {earlyDeer.Get(), &Release("Deer", 70)}) {
            EXPECT_EQ(deer->mobileHealth, 7);
            EXPECT_EQ(deer->SpeedWalk, walk);
            const float run = deer->mobileSpeedRun;
            EXPECT_GT(run, 0);
            // A hit makes the animal choose its run speed again, so the old speed has to outlast
            // that as well.
            Wound(*deer, 1);
            EXPECT_EQ(deer->mobileSpeedRun, run);
        }
    }
}

TEST_F(BalanceTest, ABadEntryIsLoggedAndSkippedWhole) {
    // A copy, so that balancing the gun leaves the fixture's rifle as it was.
    gun = std::make_shared<WeaponInfo>(rifle);
    ApplyConfig(R"({"BaseSpeed": 1,
        "Animals": [{"Id": "unicorn"}, 7, {"Id": "deer", "Health": 1, "SpeedList": [3]},
                    {"Id": "bear", "Health": "much"}, {"Id": "fox", "Health": 7}],
        "Weapons": [{"Id": "rifle", "Damage": 9, "Distance": 70,
                     "BodyDamageList": [{"MaxDistance": 60, "Damage": 2}]}]})");
    ExpectError("is skipped");
    // The four are the unicorn, the 7, the deer with a bad speed and the bear. The deer's valid
    // Health is dropped along with its list.
    EXPECT_EQ(Logged("is skipped"), 4);
    EXPECT_FALSE(earlyDeer->info->IsInit);
    EXPECT_EQ(Release("Fox", 60).mobileHealth, 7);
    // The upper bound is inclusive, so 60 metres still gives 9 * 2 = 18. The entry has no head
    // list, and the rifle's own is emptied rather than kept.
    EXPECT_EQ(BodyHiter::GetDamage(60, *gun), 18);
    EXPECT_TRUE(gun->headDamageList.empty());

    // A list that is no list at all says so, rather than naming an entry that is not there.
    ApplyConfig(R"({"BaseSpeed": 1, "Weapons": 5, "Animals": "deer"})");
    EXPECT_EQ(Logged(R"(The balance's "Weapons" is skipped: it is a number, not a list)"), 1);
    EXPECT_EQ(Logged(R"(The balance's "Animals" is skipped: it is a string, not a list)"), 1);
    EXPECT_EQ(Logged("\"null\" in Weapons"), 0);
}

TEST_F(BalanceTest, TheShippedBalanceTakesSoManyBodyShots) {
    Apply();
    Destroy(earlyDeer->Object());
    // Each chest shot takes 50, so the counts bracket the shipped health: 12 shots mean more than
    // 550 and at most 600.
    for (const auto& [name, shots] : {std::pair{"Fox", 1},
                                      {"Deer", 2},
                                      {"Wolf", 2},
                                      {"Lynx", 2},
                                      {"Boar", 3},
                                      {"Bear", 5},
                                      {"Yeti", 12}}) {
        SCOPED_TRACE(name);
        WildAnimal& animal = Release(name, 60);
        EXPECT_TRUE(animal.info->IsInit);
        EXPECT_EQ(animal.state, State::Normal);
        // A ray that finds no zone also ends the loop, so a miss shows up as a wrong count and not
        // as a hang.
        int fired = 0;
        while (animal.IsAlive() && Shoot(animal, "Chest")) ++fired;
        EXPECT_EQ(fired, shots);
        Destroy(animal.Object());
    }
}

}  // namespace
}  // namespace hunt
