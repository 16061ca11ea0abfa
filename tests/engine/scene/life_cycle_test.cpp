/*
 * Records the callbacks of components as lines of text and compares them, in order, with what a
 * build, a frame, a scene change or a shutdown should cause. Each Witness writes into the story
 * owned by the fixture and can run one action from inside a chosen callback. Told hands the story
 * over and empties it, so an expectation covers just what happened since the last call. Most
 * changes are requested first and take effect in a later Step, which is why the tests step before
 * they look.
 */
#include "engine/platform/lifetime.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Story = std::vector<std::string>;

/// Writes each of its callbacks into the story, and does what the test asks of it there.
class Witness : public Component {
public:
    Witness(Story& story, std::string name) : story(story), name(std::move(name)) {}

    // Arms a single action for the callback with this name; a second call replaces the first.
    void On(std::string callback, std::function<void()> action) {
        trigger = std::move(callback);
        act = std::move(action);
    }

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    // Physics steps can act but are not noted, so exact stories do not depend on how many of them
    // fall into a frame.
    void OnPhysicsStep() override { Act("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAppPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnFocusChanged(bool focused) override { Note(focused ? "focused" : "blurred"); }
    void OnQuit() override { Note("quit"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    void Note(const std::string& callback) {
        // Noted before acting, so the line is there even if the action throws, and whatever the
        // action causes is listed after it.
        story.push_back(name + " " + callback);
        Act(callback);
    }
    void Act(const std::string& callback) {
        // The action is moved out before it runs. It therefore happens once, even if it sets off
        // the same callback again, and it stays alive until it returns.
        if (callback == trigger && act) std::exchange(act, nullptr)();
    }

    Story& story;
    std::string name;
    std::string trigger;
    std::function<void()> act;
};

class LifeCycleTest : public support::EngineTest {
protected:
    Witness& Add(SceneObject& object, const std::string& name) {
        return object.Add<Witness>(story, name);
    }
    Witness& Add(const std::string& name) { return Add(CreateObject(name), name); }
    Story Told() { return std::exchange(story, {}); }
    int Times(const std::string& line) const {
        return int(std::count(story.begin(), story.end(), line));
    }

    Story story;
};

TEST_F(LifeCycleTest, ABuildIsSilentUntilItReturnsAndThenWakesInBuildOrder) {
    Build([&] {
        SceneObject& parent = CreateObject("parent");
        Add(parent.AddChild("child"), "a");
        Add(parent, "b");
        // A disabled component on an active object is still created, but neither enabled nor
        // started. One on an inactive object, as below, hears nothing until the object is
        // activated.
        Add("off").SetEnabled(false);
        Add("hidden").Object().SetActive(false);
        EXPECT_THAT(story, IsEmpty());
    });
    EXPECT_THAT(Told(),
                ElementsAre("a created", "a enabled", "b created", "b enabled", "off created"));
    Step();
    EXPECT_THAT(Told(), ElementsAre("a started", "b started", "a frame", "b frame"));

    FindObject("parent")->SetActive(false);
    FindObject("hidden", Inactive::Include)->SetActive(true);
    Step();
    EXPECT_THAT(Told(), ElementsAre("a disabled", "b disabled", "hidden created", "hidden enabled",
                                    "hidden started", "hidden frame"));

    FindObject("parent", Inactive::Include)->SetActive(true);
    Step();
    // Waking up again repeats the enabling alone; creation and start happen once in a component's
    // life.
    EXPECT_EQ(Times("a enabled"), 1);
    EXPECT_EQ(Times("a created") + Times("a started"), 0);
}

TEST_F(LifeCycleTest, AllAreDisabledThenDestroyedAndOnlyThenFreed) {
    const Ref<Witness> first = Add("a");
    Witness& second = Add("b");
    // Since it was never created, this one must not be told of the quit or the destruction either.
    Build([&] { Add("never").Object().SetActive(false); });
    bool neighbourWasThere = false;
    // By now "a" has had its own destroyed callback, yet its ref must still hold and its name be
    // readable: memory is freed after the last callback, not between them.
    second.On("destroyed", [&] { neighbourWasThere = first && first->Object().name == "a"; });
    Told();
    Stop();
    EXPECT_THAT(Told(), ElementsAre("a quit", "b quit", "a disabled", "b disabled", "a destroyed",
                                    "b destroyed"));
    EXPECT_TRUE(neighbourWasThere);
    EXPECT_FALSE(first);
}

TEST_F(LifeCycleTest, AnythingMayBeDoneFromInsideAnyCallback) {
    using Deed = std::function<void(Witness&)>;
    // Each deed runs inside each of the seven callbacks below, 63 cases in all. None may crash,
    // upset the sibling or unbalance the callbacks.
    const std::pair<const char*, Deed> deeds[] = {
        {"destroy its object twice", [](Witness& w) { Destroy(w.Object()), Destroy(w.Object()); }},
        {"destroy itself", [](Witness& w) { Destroy(w); }},
        {"destroy its parent", [](Witness& w) { Destroy(*w.Object().Parent()); }},
        {"deactivate its parent", [](Witness& w) { w.Object().Parent()->SetActive(false); }},
        {"switch itself off and on", [](Witness& w) { w.SetEnabled(false), w.SetEnabled(true); }},
        {"add a neighbour", [this](Witness& w) { Add(w.Object(), "new"); }},
        {"create an object", [this](Witness&) { Add("new"); }},
        {"leave its parent", [](Witness& w) { w.Object().SetParent(nullptr); }},
        {"change the scene", [](Witness&) { Scenes::Load("empty"); }},
    };
    Scenes::Register({"empty", [] {}});
    for (const char* callback :
         {"created", "enabled", "started", "step", "frame", "disabled", "destroyed"}) {
        for (const auto& [what, deed] : deeds) {
            SCOPED_TRACE(fmt::format("{}: {}", callback, what));
            bool done = false;
            Build([&] {
                SceneObject& parent = CreateObject("parent");
                Witness& actor = Add(parent.AddChild("child"), "actor");
                // The action refers to locals of this loop pass, so the scene has to be gone
                // before the pass ends.
                actor.On(callback, [&, &deed = deed] { deed(actor), done = true; });
                Add(parent.AddChild("sibling"), "sibling");
            });
            Step(3);
            // The disabled and destroyed callbacks may not have come yet; leaving the scene brings
            // them about, so that their deeds run too.
            Scenes::Load("empty");
            Step(2);

            EXPECT_TRUE(done);
            EXPECT_EQ(SceneRoot().ChildCount(), 0);
            for (const std::string name : {"actor", "sibling", "new"}) {
                // Whatever was created must be destroyed, and whatever was enabled must be
                // disabled, equally often. Zero on both sides is fine, as for "new" in deeds that
                // add nothing.
                EXPECT_EQ(Times(name + " created"), Times(name + " destroyed"));
                EXPECT_EQ(Times(name + " enabled"), Times(name + " disabled"));
                EXPECT_LE(Times(name + " started"), 1);
            }
            Told();
        }
    }
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrameOrItsDelay) {
    const Ref<SceneObject> soon = CreateObject("soon");
    const Ref<SceneObject> later = CreateObject("later");
    Destroy(*soon);
    Destroy(*later, 1);
    // Being inactive must not hold up the delayed destruction.
    later->SetActive(false);
    EXPECT_TRUE(soon);
    // Steps are a sixtieth of a second, so 59 of them fall just short of the delay of 1 and the
    // next one completes it.
    Step(59);
    EXPECT_FALSE(soon);
    EXPECT_TRUE(later);
    Step();
    EXPECT_FALSE(later);
}

TEST_F(LifeCycleTest, AStaleRefNeverReachesTheNextHolderOfItsSlot) {
    const Ref<SceneObject> stale = CreateObject("old");
    Destroy(*stale);
    Step();
    const Ref<SceneObject> fresh = CreateObject("new");
    EXPECT_FALSE(stale);
    // The new object may sit in the slot of the old one, so a ref has to tell holders apart by
    // more than the slot.
    EXPECT_NE(stale, fresh);
    EXPECT_THROW(stale->SetActive(false), EmptyRefError);

    // Refs must also go stale across a restart, even though new objects then fill the slots
    // afresh.
    Restart();
    CreateObject("newer");
    EXPECT_FALSE(fresh);
}

TEST_F(LifeCycleTest, AnExceptionEndsOneCallAndNamesItsComponent) {
    Add("a").On("frame", [] { throw std::runtime_error("jammed"); });
    Add("b");
    Step(2);
    ExpectError("jammed");
    // The action throws in the first frame only. The second line proves that the component is
    // still called afterwards, and "b" shows that its neighbour missed nothing.
    EXPECT_EQ(Times("a frame"), 2);
    EXPECT_EQ(Times("b frame"), 2);
    EXPECT_THAT(logLines.back().trace, testing::HasSubstr("Witness on \"a\""));
}

TEST_F(LifeCycleTest, PauseAndFocusAreAnnouncedWhenTheyChange) {
    Add("a");
    Told();
    // The repeated true changes nothing and so must add no lines.
    for (const bool away : {true, true, false}) {
        Lifetime::SetFocused(!away);
        Lifetime::SetPaused(away);
    }
    EXPECT_THAT(Told(), ElementsAre("a blurred", "a paused", "a focused", "a resumed"));
}

TEST_F(LifeCycleTest, ASceneChangeEndsTheOldBuildsTheNewAndSparesWhatIsKept) {
    Scenes::Register({"camp", [this] { Add("new"); }});
    Scenes::ActiveSceneChanged().Add([this](const std::string& name) { story.push_back(name); });
    Add("old");
    KeepAcrossScenes(Add("kept").Object());
    Step();
    Told();

    Scenes::Load("camp");
    // Load merely asks for the change; the old scene lives on until the next step.
    EXPECT_THAT(story, IsEmpty());
    Step();
    // The signal comes when the new scene is awake but not yet started. The kept object has a
    // frame as usual and is neither disabled nor created again.
    EXPECT_THAT(Told(), ElementsAre("old disabled", "old destroyed", "new created", "new enabled",
                                    "camp", "new started", "kept frame", "new frame"));
    EXPECT_THROW(Scenes::Load("nowhere"), std::invalid_argument);
    EXPECT_THROW(Scenes::LoadAsync(1), std::invalid_argument);
}

TEST_F(LifeCycleTest, AnAsynchronousLoadPreparesStepByStepAndCanBeHeld) {
    int prepared = 0;
    Scenes::Register(
        {"forest", [] {}, [&] { return SceneDefinition::Steps(3, [&] { ++prepared; }); }});
    const auto load = Scenes::LoadAsync("forest");
    load->allowActivation = false;
    Step();
    // Preparation fills the first 0.9 of the progress, so one step of three gives 0.3. The rest is
    // reserved for the activation.
    EXPECT_FLOAT_EQ(load->Progress(), 0.3f);
    Step(10);
    // Further steps while the load is held must not prepare anything again.
    EXPECT_EQ(prepared, 3);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "");

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Progress(), 1);
    EXPECT_EQ(Scenes::ActiveName(), "forest");
}

TEST_F(LifeCycleTest, WhatFailsToBuildNeverWakes) {
    // Fails after a component has been added, the point at which a half-built object could be left
    // behind or woken.
    const auto halfBuild = [this](SceneObject& object) {
        Add(object, "half");
        throw std::runtime_error("no model");
    };
    EXPECT_THROW(Instantiate({"broken", halfBuild}), std::runtime_error);
    Step();
    EXPECT_EQ(SceneRoot().ChildCount(), 0);

    Scenes::Register({"broken", [&] { halfBuild(CreateObject("half")); }});
    Scenes::Load("broken");
    Step();
    ExpectError("The scene \"broken\" cannot be built: no model");
    // A single object that fails to build throws to its caller, but a scene has no caller left to
    // catch it, so the failure is logged and ends the run.
    EXPECT_EQ(Lifetime::QuitStatus(), ExitStatus::Fault);
    EXPECT_THAT(story, IsEmpty());
}

}  // namespace
}  // namespace engine
