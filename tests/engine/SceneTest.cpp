/*
 * Records callbacks in one shared list and compares that list with an expected order, to check
 * scene loading, node lifetime, frame phases, prefabs and events. Small components write to the
 * list; a test builds nodes from XML text or in code, drives frames by hand and then takes the
 * list, which also empties it. Tests whose setup already causes callbacks throw those away first.
 * Frames have to be run explicitly, since starts, deferred destruction and delayed calls happen
 * inside them.
 */
#include <gmock/gmock.h>

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Registry.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lives outside the fixture so that components can write to it without knowing the running test;
// it therefore outlasts a test, and the fixture has to clear it.
std::vector<std::string> calls;

// Writes down every callback under its node's name.
struct Witness : Component {
    void Note(const std::string& what) { calls.push_back(GetNode().name + "." + what); }
    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Phases : Component {
    void Start() override {
        // Runs Resume at once up to its first wait, so "task" is noted one frame later.
        StartTask(Resume());
        // A delay of zero still doesn't call at once: the call comes later in this frame, between
        // Update and LateUpdate.
        Invoke("Later", 0, [] { calls.push_back("call"); });
    }
    Task Resume() {
        co_await NextFrame();
        calls.push_back("task");
    }
    void FixedUpdate() override { calls.push_back("fixed"); }
    void Update() override { calls.push_back("update"); }
    void LateUpdate() override { calls.push_back("late"); }
};

// Notes what each phase of a frame sees: input, contacts, its own animated position and a node that it destroys.
struct Watcher : Component {
    void FixedUpdate() override { calls.push_back(Input::KeyHeld("a") ? "fixed with the key" : "fixed"); }
    void OnTriggerEnter(Collider&) override { calls.push_back("trigger"); }
    void Update() override {
        calls.push_back(fmt::format("update at {:.0f}", GetNode().LocalPosition().x));
        // Destroy only marks the node, which lasts until the end of the frame. The check is needed
        // because the Ref reads as empty once the node is gone.
        if (victim) victim->Destroy();
    }
    void LateUpdate() override {
        calls.push_back(fmt::format("late at {:.0f}{}", GetNode().LocalPosition().x, victim ? ", victim still here" : ""));
    }

    Ref<Node> victim;
};

// A list that throws its rows away when it is hidden.
struct Tidy : Component {
    // Destroys the children while SetActive on their parent is still under way, the moment at
    // which a child could miss its own OnDisable.
    void OnDisable() override { GetNode().DestroyChildren(); }
};

struct Pointer : Component {
    void Bind(Binder& bind) override {
        // This field is required: XML that leaves target out fails to build, while count may be
        // left out and stays 0.
        bind.Field("target", target);
        bind.Field("count", count);
        bind.Signal("fired", Fired);
        bind.Action<int>("Add", [this](int more) { count += more; });
    }

    Ref<Node> target;
    int count = 0;
    Event<int> Fired;
};

struct SceneTest : EngineTest {
    SceneTest() {
        calls.clear();
        // Elements in XML are looked up by these names. Phases, Watcher and Tidy are added from
        // code and need no entry.
        Registry::Add<Witness>("Witness");
        Registry::Add<Pointer>("Pointer");
    }
    static std::vector<std::string> Calls() { return std::exchange(calls, {}); }
};

TEST_F(SceneTest, LoadWakesThenAnnouncesThenStartsPersistentFirst) {
    Scenes::Loaded().Add(&Scenes::Root(), [] { calls.push_back("loaded"); });
    Scenes::LoadNow("Lifecycle");
    Frames();
    // Waking and enabling finish for the whole scene before the loaded event, and starts wait for
    // a frame. Off wakes but is neither enabled nor started. Service starts first because it is
    // persistent, and Early starts before Late although it wakes after it.
    EXPECT_THAT(Calls(),
                ElementsAre("Late.wake", "Early.wake", "Off.wake", "Service.wake", "Late.enable", "Early.enable",
                            "Service.enable", "loaded", "Service.start", "Early.start", "Late.start"));

    Scenes::LoadNow("Empty");
    // Unloading happens inside LoadNow, with no frame run. The disables come before the first
    // destroy, Off gets no disable because it was never enabled, and Service gets neither because
    // it stays.
    EXPECT_THAT(Calls(),
                ElementsAre("Late.disable", "Early.disable", "Late.destroy", "Early.destroy", "Off.destroy", "loaded"));
    EXPECT_TRUE(Scenes::Find("Service"));
}

TEST_F(SceneTest, AFileReadAheadIsTakenByItsOwnSceneOnlyWithItsError) {
    Scenes::ReadAhead("Lifecycle");
    Scenes::LoadNow("Lifecycle");
    EXPECT_EQ(Scenes::ActiveName(), "Lifecycle");
    EXPECT_TRUE(Scenes::Find("Early"));

    // Reading a missing file ahead doesn't throw here; the failure is kept until that scene is
    // loaded.
    Scenes::ReadAhead("Nope");
    Scenes::LoadNow("Empty");  // Drops the other scene's reading, and its error.
    EXPECT_FALSE(Scenes::Find("Early"));
    EXPECT_THROW(Scenes::LoadNow("Nope"), AssetError);

    Scenes::ReadAhead("Nope");
    EXPECT_THAT([] { Scenes::LoadNow("Nope"); }, testing::ThrowsMessage<AssetError>(HasSubstr("Nope.xml")));
    // A failed load must leave the current scene in place.
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
}

TEST_F(SceneTest, HeldLoadWaitsForPermission) {
    const auto loading = Scenes::Load("Empty");
    // Set before a frame runs, so the load can get ready but not switch scenes.
    loading->allowActivation = false;
    Frames(3);
    EXPECT_EQ(loading->progress, Scenes::Loading::kReady);
    EXPECT_EQ(Scenes::ActiveName(), "");
    loading->allowActivation = true;
    Frames();
    EXPECT_TRUE(loading->isDone);
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
}

TEST_F(SceneTest, FrameOrderAndPause) {
    Node::Create("Phases").Add<Phases>();
    runtime->Frame(0.021f);
    EXPECT_THAT(Calls(), ElementsAre("fixed", "update", "call", "late"));
    // At scale 0 no fixed step comes due, but Update still runs and NextFrame still resumes, as it
    // counts frames and not game time.
    Time::SetScale(0);
    runtime->Frame(0.021f);
    EXPECT_THAT(Calls(), ElementsAre("update", "task", "late"));
    Time::SetScale(1);
    // Thirty seconds in one frame give just five fixed steps: catching up is capped, so a long
    // stall doesn't turn into a flood of steps.
    runtime->Frame(30);
    EXPECT_EQ(std::ranges::count(Calls(), "fixed"), 5);
}

TEST_F(SceneTest, AFrameTakesInputThenContactsThenUpdatesThenAnimationThenDestruction) {
    Build(R"(<node name="Post"><Collider/></node>)");
    // The track moves x from 0 to 100 in one second, so a frame of 0.021 s brings it to 2.1,
    // printed as 2. Update still sees 0 because animation runs after it.
    Watcher& watcher = Build(R"(
        <node><Collider/><Animator><state name="Slide"><track field="x" keys="0: 0; 1: 100"/></state></Animator></node>)")
                           .Add<Watcher>();
    watcher.victim = &Build("<node name='Victim'/>");
    Calls();
    Input::Push({.kind = InputEvent::Kind::KeyDown, .text = "a"});
    // Two steps of 0.01 fit into 0.021. The trigger is noted between them, so contacts are
    // reported after a step and not once at the end of the frame.
    Time::SetFixedStep(0.01f);
    runtime->Frame(0.021f);
    EXPECT_THAT(Calls(), ElementsAre("fixed with the key", "trigger", "fixed with the key", "update at 0",
                                     "late at 2, victim still here"));
    EXPECT_FALSE(watcher.victim);
}

TEST_F(SceneTest, ParentSwitchesChildrenAndReferencesEmpty) {
    Node& parent = Build(R"(<node active="false"><node name="Child"><Witness/></node></node>)");
    const Ref<Witness> witness = parent.GetInChildren<Witness>();
    ASSERT_TRUE(witness);
    parent.SetActive(true);
    parent.SetActive(false);
    // Deferred, so the Ref holds until a frame has run; after that, reaching through it throws.
    // The node is already inactive, so no second disable is noted.
    parent.Destroy();
    EXPECT_TRUE(witness);
    Frames();
    EXPECT_THAT(Calls(), ElementsAre("Child.wake", "Child.enable", "Child.disable", "Child.destroy"));
    EXPECT_THROW(witness->Enabled(), std::runtime_error);
}

TEST_F(SceneTest, ANodeDestroyedWhileItsParentIsBeingHiddenIsStillDisabled) {
    Node& list = Build(R"(<node><node name="Row"><Witness/></node></node>)");
    list.Add<Tidy>();
    Calls();
    list.SetActive(false);
    EXPECT_THAT(Calls(), ElementsAre("Row.disable", "Row.destroy"));
}

TEST_F(SceneTest, ADestroyedNodeTakesNoChildren) {
    Node &gone = Node::Create("Gone"), &other = Node::Create("Other");
    gone.DestroyNow();
    EXPECT_THROW(Node::Create("Orphan", &gone), std::logic_error);
    EXPECT_THROW(LoadPrefab("test/box")->Instantiate(&gone), std::logic_error);
    EXPECT_THROW(other.SetParent(&gone), std::logic_error);
    // Each refused call must leave the tree untouched: no Orphan, no box, and Other still under
    // the root.
    EXPECT_THAT(Scenes::Root().Children(), ElementsAre(&other));
}

TEST_F(SceneTest, SiblingOrderIsTheOrderOfAWalkAndCanBeChanged) {
    Node& top = Build(R"(
        <node name="A"><node name="B"><node name="C"><Witness/></node></node><node name="D" active="false"><Witness/></node></node>)");
    // D moves from second to first. The 9 lies past the end and is clamped to the last place,
    // which is index 1 of two children.
    top.Require("D").SetSiblingIndex(0);
    top.Require("B").SetSiblingIndex(9);
    std::vector<std::string> names;
    top.Walk([&](Node& node) { names.push_back(node.name); });
    EXPECT_THAT(names, ElementsAre("A", "D", "B", "C"));
    EXPECT_EQ(top.Require("B").SiblingIndex(), 1);
    std::vector<std::string> found;
    // The search, like Walk, goes depth first and includes inactive nodes: D is switched off and
    // still found.
    for (const Ref<Witness>& witness : top.GetAllInChildren<Witness>()) found.push_back(witness->GetNode().name);
    EXPECT_THAT(found, ElementsAre("D", "C"));
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPosition) {
    Node& mirrored = Build(R"(<node position="10 0" scale="-2 2"/>)");
    Node& child = Build(R"(<node position="4 6"/>)");
    // Passing true keeps the world position, so the local one is solved for: x is (4 - 10) / -2 =
    // 3 and y is 6 / 2 = 3. With the parent moved to x = 11 the child lands at 11 - 2 * 3 = 5.
    child.SetParent(&mirrored, true);
    EXPECT_EQ(child.LocalPosition(), Vec3(3, 3, 0));
    mirrored.Translate({1, 0, 0});
    EXPECT_EQ(child.Position(), Vec3(5, 6, 0));
}

TEST_F(SceneTest, PrefabCopiesPointIntoThemselves) {
    const PrefabPtr prefab = LoadPrefab("test/box");
    Node &first = prefab->Instantiate(), &second = prefab->Instantiate();
    // A reference inside a prefab must lead to the copy's own Lid, not to that of the prefab or of
    // another copy.
    EXPECT_EQ(first.Get<Pointer>()->target, first.Find("Lid"));
    EXPECT_EQ(second.Get<Pointer>()->target, second.Find("Lid"));
    EXPECT_EQ(prefab->Inspect().Get<Pointer>()->count, 1);
    EXPECT_EQ(Scenes::Root().ChildCount(), 2);
}

TEST_F(SceneTest, TemplatesTakeParametersSlotsAndChanges) {
    // i runs over 1, 2 and 3, and unless drops a node when its value isn't zero: i - 2 gives -1, 0
    // and 1, so only Item2 stays, at x = 2 * 10 + 5 = 25. Loose children go into the template's
    // Inside node, while set changes a named node and adds to it.
    Node& box = Build(R"(
        <prefab use="test/box" name="Mine" count="7">
          <repeat count="3" from="1"><node name="Item${i}" x="${i*10+5}" unless="${i-2}"/></repeat>
          <set node="Lid" y="4"><node name="Handle"/></set>
        </prefab>)");
    EXPECT_EQ(box.Get<Pointer>()->count, 7);
    ASSERT_EQ(box.Require("Inside").ChildCount(), 1);
    EXPECT_EQ(box.Require("Mine/Inside/Item2").LocalPosition().x, 25);
    EXPECT_EQ(box.Require("Lid/Handle").Position().y, 4);
}

TEST_F(SceneTest, SignalsCallOperationsByName) {
    Node& top = Build(R"xml(
        <node>
          <Pointer target="@." fired="Pointer.Add; Pointer.Add(100); @Lamp.Show"/>
          <node name="Lamp" active="false"/>
        </node>)xml");
    // The first entry passes on the event's own 5 and the second its written 100, so count goes 0,
    // 5, 105.
    top.Get<Pointer>()->Fired(5);
    EXPECT_EQ(top.Get<Pointer>()->count, 105);
    EXPECT_TRUE(top.Require("Lamp").ActiveSelf());
}

// Building asks each component only for what its element names; a required field left unnamed is still listed, so
// that its absence is reported.
TEST_F(SceneTest, ABinderAskedForSomeNamesListsThoseAndTheRequiredRest) {
    Pointer pointer;
    const std::string_view asked[] = {"count", "Add"};
    const Binder only = BindingsOf(pointer, Binder::Only(asked));
    ASSERT_TRUE(only.FindField("count"));
    EXPECT_TRUE(only.FindField("count")->read);
    ASSERT_TRUE(only.FindField("target"));
    EXPECT_TRUE(only.FindField("target")->required);
    EXPECT_FALSE(only.FindField("fired"));
    EXPECT_FALSE(only.FindField("enabled"));
    EXPECT_TRUE(only.FindAction("Add"));
    EXPECT_FALSE(only.FindAction("SetEnabled"));
    // Without a list of names everything in Bind is listed, and a signal counts as a field.
    EXPECT_TRUE(BindingsOf(pointer).FindField("fired"));
}

TEST_F(SceneTest, BrokenFilesNameLineAndFieldAndLeaveNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Nonsense/>", "test.xml:2: there is no component type 'Nonsense'"},
        {"<Pointer/>", "test.xml:2: target: <Pointer> needs this field"},
        {"<Pointer target='@.'\n cout='1'/>", "test.xml:3: <Pointer> has no field 'cout'"},
        {"<Pointer target='@Gone'/>", "test.xml:2: target: there is no node '@Gone'"},
        {"<Pointer target='@.' count='many'/>", "test.xml:2: count: expected a whole number"},
        {"<Pointer target='@.' fired='Pointer.Sub(1)'/>", "test.xml:2: fired: Pointer has no operation 'Sub'"},
        {"<node style='none-such'/>", "test.xml:2: style:"},
        {"<prefab use='test/gone'/>", "test.xml:2: use:"},
        {"<node>", "test.xml:2: Start-end tags mismatch"}};
    for (const auto& [inner, message] : cases) {
        EXPECT_THAT([&] { Build("<node>\n" + inner + "</node>"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    }
    // A build that fails halfway must take down the nodes it has already made.
    EXPECT_EQ(Scenes::Root().ChildCount(), 0);
}

TEST_F(SceneTest, EventsRunOverASnapshotAndEndWithTheirOwner) {
    Event<const std::string&> event;
    Witness &first = Node::Create("First").Add<Witness>(), &second = Node::Create("Second").Add<Witness>();
    Calls();
    // Removes second's handler during delivery. Both of its entries still run, because delivery
    // goes over a copy of the list taken at the start.
    event.Add(&first, [&] { event.Remove(&second, &Witness::Note); });
    event.Add(&second, &Witness::Note);
    event.Add(&second, &Witness::Note);
    event("twice");
    EXPECT_THAT(Calls(), ElementsAre("Second.twice", "Second.twice"));

    // Nothing is removed by hand here: destroying an owner drops its handlers.
    second.GetNode().DestroyNow();
    first.GetNode().DestroyNow();
    EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace zv
