/*
 * Checks the object tree, from transforms passed down to children through lookups and templates to
 * the files behind resources and data nodes. Marker records where its object stood when it was
 * created, which shows whether placement came first. File tests write into the fixture's folder
 * and must add it as a root before loading. Errors are matched by their text, since they have to
 * lead the reader to the faulty file and key.
 */
#include "engine/scene/data_node.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using TreeTest = support::EngineTest;

struct Marker : Component {
    Vec3 createdAt;
    void OnCreated() override { createdAt = Object().transform.Position(); }
};

bool Near(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-4f;
}

TEST_F(TreeTest, ChildrenFollowTheirParentAndCanLeaveItWithoutMoving) {
    SceneObject& truck = CreateObject("truck", {10, 0, 0});
    SceneObject& lamp = truck.AddChild("bed").AddChild("lamp", {0, 0, 1});
    // The revision is a cheap way to see that a world transform changed, and it must also react to
    // changes made further up the tree.
    const auto revision = lamp.transform.Revision();
    truck.transform.SetRotation(Euler(0, 90, 0));
    truck.transform.SetLocalScale(Vec3(2));
    // The lamp's offset (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // added to the truck's (10, 0, 0).
    EXPECT_PRED2(Near, lamp.transform.Position(), Vec3(12, 0, 0));
    EXPECT_NE(lamp.transform.Revision(), revision);

    lamp.transform.SetPosition({10, 4, 0});
    // The lamp is 4 above the truck, whose scale of 2 halves that in local units.
    EXPECT_PRED2(Near, lamp.transform.LocalPosition(), Vec3(0, 2, 0));

    // The lamp hangs below the truck, so this would close a loop in the tree.
    EXPECT_THROW(truck.SetParent(&lamp), std::invalid_argument);
    // Leaving keeps the world position, rotation and scale, so the truck's later move no longer
    // matters.
    lamp.SetParent(nullptr);
    truck.transform.SetPosition({});
    EXPECT_PRED2(Near, lamp.transform.Position(), Vec3(10, 4, 0));
    EXPECT_PRED2(Near, lamp.transform.Forward(), axis::right);
    EXPECT_PRED2(Near, lamp.transform.Scale(), Vec3(2));
}

TEST_F(TreeTest, WhatIsSetBackToWhereItStoodHasNotMoved) {
    SceneObject& leg = CreateObject("leg", {0, 1, 0});
    SceneObject& foot = leg.AddChild("foot", {0, -1, 0});
    const auto revision = foot.transform.Revision();
    leg.transform.SetLocalRotation(Euler(30, 0, 0));
    leg.transform.SetLocalRotation(Quat(1, 0, 0, 0));
    leg.transform.SetPosition({0, 1, 0});
    // Nothing reads the foot while the leg is turned, so just the final pose is compared with the
    // earlier one.
    EXPECT_EQ(foot.transform.Revision(), revision);

    leg.transform.SetLocalRotation(Euler(30, 0, 0));
    EXPECT_NE(foot.transform.Revision(), revision);
}

TEST_F(TreeTest, LookUpsSkipWhatIsInactiveUnlessAsked) {
    SceneObject& herd = CreateObject("herd");
    SceneObject& calf = herd.AddChild("calf");
    // Tags both animals alike; only the calf goes out of sight with the herd.
    calf.tag = CreateObject("stag").tag = "Deer";
    auto& marker = calf.Add<Marker>();
    EXPECT_EQ(FindComponent<Marker>(), &marker);
    EXPECT_EQ(FindObjectsWithTag("Deer").size(), 2u);

    herd.SetActive(false);
    EXPECT_EQ(FindComponent<Marker>(), nullptr);
    EXPECT_EQ(FindObject("calf"), nullptr);
    EXPECT_EQ(FindObjectWithTag("Deer")->name, "stag");
    EXPECT_THAT(FindComponents<Marker>(Inactive::Include), ElementsAre(&marker));
    // Get looks at the object itself, not at its children, and throws where FindComponent returns
    // null.
    EXPECT_THAT([&] { herd.Get<Marker>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Marker")));
}

TEST_F(TreeTest, ATemplateIsPlacedBeforeItsFirstCallback) {
    Resources::AddTemplate("Props/Flag", [](SceneObject& flag) { flag.Add<Marker>(); });
    SceneObject& hill = CreateObject("hill", {0, 5, 0});
    // The position is in world space: the flag ends at (1, 2, 3) although its parent stands at (0,
    // 5, 0). Its name is the last part of the template's path.
    SceneObject& flag = Instantiate(Resources::FindTemplate("Props/Flag"), {1, 2, 3}, {}, &hill);
    EXPECT_EQ(flag.Path(), "hill/Flag");
    EXPECT_PRED2(Near, flag.Get<Marker>().createdAt, Vec3(1, 2, 3));
    EXPECT_FALSE(Resources::FindTemplate("Props/Mast"));
}

TEST_F(TreeTest, AResourceIsSharedAndOnlyReleasedWhenNobodyHoldsIt) {
    folder.Write("notes/held.txt", "a");
    folder.Write("notes/loose.txt", "b");
    Resources::AddRoot(folder.Path());
    EXPECT_THAT(Resources::List<TextAsset>("notes"), ElementsAre("notes/held", "notes/loose"));

    const auto held = Resources::Load<TextAsset>("notes/held");
    // A weak pointer watches without holding. The resource survives the step below because the
    // cache keeps it until a release is asked for.
    const std::weak_ptr loose = Resources::Load<TextAsset>("notes/loose");
    Step();
    EXPECT_FALSE(loose.expired());
    Resources::ReleaseUnused();
    Step();
    EXPECT_TRUE(loose.expired());
    // Still the same object, not a second copy read from the file.
    EXPECT_EQ(Resources::Load<TextAsset>("notes/held"), held);
    EXPECT_THAT([] { Resources::Load<TextAsset>("notes/lost"); },
                ThrowsMessage<ResourceError>(HasSubstr("notes/lost")));
}

TEST_F(TreeTest, AMistakeInADataFileIsReportedWithItsFileAndKey) {
    folder.Write("guns.json", R"({"rifles": [{"damage": 2.5, "tint": "red", "at": [1, 2]}]})");
    folder.Write("cut.json", R"({"rifles": [)");
    // Deep enough to exhaust the stack of a parser that recurses without a limit; it must end in
    // an ordinary error.
    folder.Write("deep.json", std::string(100000, '['));
    Resources::AddRoot(folder.Path());
    const DataNode rifle = DataNode::Load("guns")["rifles"].Items().at(0);
    EXPECT_EQ(rifle.Get<float>("damage"), 2.5f);
    // A missing key yields the default if one is given, and throws otherwise, as the second
    // mistake below shows.
    EXPECT_EQ(rifle.Get("range", 7), 7);

    const std::pair<std::function<void()>, const char*> mistakes[] = {
        {[&] { rifle.Get<int>("damage"); }, "guns: rifles[0].damage must be a whole number"},
        {[&] { rifle.Get<float>("range"); }, "guns: rifles[0].range is missing"},
        {[&] { rifle.Get<Color>("tint"); }, "rifles[0].tint must be a colour"},
        {[&] { rifle.Get<Vec3>("at"); }, "rifles[0].at must be a list of 3 numbers"},
        {[] { DataNode::Load("cut"); }, "cut.json is damaged"},
        {[] { DataNode::Load("deep"); }, "nested too deeply"},
    };
    for (const auto& [read, text] : mistakes) {
        EXPECT_THAT(read, ThrowsMessage<ResourceError>(HasSubstr(text)));
    }
}

}  // namespace
}  // namespace engine
