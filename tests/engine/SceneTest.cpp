#include <gmock/gmock.h>

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Registry.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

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
        StartTask(Resume());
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

// A list that throws its rows away when it is hidden.
struct Tidy : Component {
    void OnDisable() override { GetNode().DestroyChildren(); }
};

struct Pointer : Component {
    void Bind(Binder& bind) override {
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
        Registry::Add<Witness>("Witness");
        Registry::Add<Pointer>("Pointer");
    }
    static std::vector<std::string> Calls() { return std::exchange(calls, {}); }
};

TEST_F(SceneTest, LoadWakesThenAnnouncesThenStartsPersistentFirst) {
    Scenes::Loaded().Add(&Scenes::Root(), [] { calls.push_back("loaded"); });
    Scenes::LoadNow("Lifecycle");
    Frames();
    EXPECT_THAT(Calls(),
                ElementsAre("Late.wake", "Early.wake", "Off.wake", "Service.wake", "Late.enable", "Early.enable",
                            "Service.enable", "loaded", "Service.start", "Early.start", "Late.start"));

    Scenes::LoadNow("Empty");
    EXPECT_THAT(Calls(),
                ElementsAre("Late.disable", "Early.disable", "Late.destroy", "Early.destroy", "Off.destroy", "loaded"));
    EXPECT_TRUE(Scenes::Find("Service"));
}

TEST_F(SceneTest, HeldLoadWaitsForPermission) {
    const auto loading = Scenes::Load("Empty");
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
    Time::SetScale(0);
    runtime->Frame(0.021f);
    EXPECT_THAT(Calls(), ElementsAre("update", "task", "late"));
    Time::SetScale(1);
    runtime->Frame(30);
    EXPECT_EQ(std::ranges::count(Calls(), "fixed"), 5);
}

TEST_F(SceneTest, ParentSwitchesChildrenAndReferencesEmpty) {
    Node& parent = Build(R"(<node active="false"><node name="Child"><Witness/></node></node>)");
    const Ref<Witness> witness = parent.GetInChildren<Witness>();
    ASSERT_TRUE(witness);
    parent.SetActive(true);
    parent.SetActive(false);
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
    EXPECT_THAT(Scenes::Root().Children(), ElementsAre(&other));
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPosition) {
    Node& mirrored = Build(R"(<node position="10 0" scale="-2 2"/>)");
    Node& child = Build(R"(<node position="4 6"/>)");
    child.SetParent(&mirrored, true);
    EXPECT_EQ(child.LocalPosition(), Vec3(3, 3, 0));
    mirrored.Translate({1, 0, 0});
    EXPECT_EQ(child.Position(), Vec3(5, 6, 0));
}

TEST_F(SceneTest, PrefabCopiesPointIntoThemselves) {
    const PrefabPtr prefab = LoadPrefab("test/box");
    Node &first = prefab->Instantiate(), &second = prefab->Instantiate();
    EXPECT_EQ(first.Get<Pointer>()->target, first.Find("Lid"));
    EXPECT_EQ(second.Get<Pointer>()->target, second.Find("Lid"));
    EXPECT_EQ(prefab->Inspect().Get<Pointer>()->count, 1);
    EXPECT_EQ(Scenes::Root().ChildCount(), 2);
}

TEST_F(SceneTest, TemplatesTakeParametersSlotsAndChanges) {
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
    top.Get<Pointer>()->Fired(5);
    EXPECT_EQ(top.Get<Pointer>()->count, 105);
    EXPECT_TRUE(top.Require("Lamp").ActiveSelf());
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
    EXPECT_EQ(Scenes::Root().ChildCount(), 0);
}

TEST_F(SceneTest, EventsRunOverASnapshotAndEndWithTheirOwner) {
    Event<const std::string&> event;
    Witness &first = Node::Create("First").Add<Witness>(), &second = Node::Create("Second").Add<Witness>();
    Calls();
    event.Add(&first, [&] { event.Remove(&second, &Witness::Note); });
    event.Add(&second, &Witness::Note);
    event.Add(&second, &Witness::Note);
    event("twice");
    EXPECT_THAT(Calls(), ElementsAre("Second.twice", "Second.twice"));

    second.GetNode().DestroyNow();
    first.GetNode().DestroyNow();
    EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace zv
