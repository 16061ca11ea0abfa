/*
 * Loads baked weapon models and checks their triangle count, clips and node placement, and the
 * event stored with the shotgun's one-shell reload. Both tests look up nodes and clips by name
 * through one template, which throws on an absent name, so a missing part fails the test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/model.h"

namespace engine {
namespace {

Model Weapon(const std::string& name) {
    return Model::Read(SPOOR_BAKED "/weapons/" + name + ".glb");
}

template <class T>
const T& Named(const std::vector<T>& list, const std::string& name) {
    // An absent name gives the index size(), which at() answers with std::out_of_range.
    return list.at(std::ranges::find(list, name, &T::name) - list.begin());
}

TEST(WeaponModels, KeepToTheBudgetAndHaveWhatTheGameAsksFor) {
    for (const char* name : {"service_rifle", "shotgun", "self_loader", "long_rifle", "crossbow"}) {
        SCOPED_TRACE(name);
        const Model model = Weapon(name);
        EXPECT_LE(Named(model.nodes, "weapon").levels.at(0)->indices.size() / 3, 2'500u);
        for (const char* clip : {"idle", "shot", "bolt", "reload"})
            EXPECT_GT(Named(model.clips, clip).length, 0);

        // The eye looks along the top of the barrel, and cases fly up and to the right.
        const Vec3 muzzle =
            Named(model.nodes, "gun").position + Named(model.nodes, "muzzle").position;
        const Vec3 eye = Named(model.nodes, "sight").position;
        EXPECT_FLOAT_EQ(eye.x, muzzle.x);
        EXPECT_GT(eye.y, muzzle.y);
        const Vec3 flight = Named(model.nodes, "ejector").rotation * axis::forward;
        // The smaller of the two is positive only if both are.
        EXPECT_GT(std::min(flight.x, flight.y), 0);
    }
}

TEST(WeaponModels, TheShotgunAnnouncesEachShellBeforeItsClipEnds) {
    const Model shotgun = Weapon("shotgun");
    const Model::Clip& clip = Named(shotgun.clips, "reload_one");
    const nlohmann::json events = nlohmann::json::parse(clip.extras).at("events");
    // Stops the test here on any other count, because the lines below read events[0].
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].at("name"), "OnLoopAnimation");
    EXPECT_LT(events[0].at("time").get<float>(), clip.length);
}

}  // namespace
}  // namespace engine
