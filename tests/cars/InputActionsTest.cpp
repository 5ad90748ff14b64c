/*
 * Feeds touch events through the input system and records which actions start and end on a
 * listener. Events pushed to Input are handled when a frame runs, and they reach listeners only
 * while the actions are enabled. A second test alters the default JSON description to see what the
 * constructor rejects.
 */
#include "cars/InputActions.h"

#include "engine/base/Json.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using ActionMaps = EngineTest;
using Kind = InputEvent::Kind;
using Heard = std::vector<std::string>;

struct Listener : InputActionReceiver {
    void OnAction(const InputContext& context) override {
        if (context.phase != InputPhase::Performed)
            heard.push_back((context.Started() ? "+" : "-") + context.action->name);
    }
    // Empties the record, so each check sees just what happened since the last one.
    Heard Take() { return std::exchange(heard, {}); }

    Heard heard;
};

TEST_F(ActionMaps, AnEnabledMapTellsEachReceiverOnce) {
    InputActions actions;
    Listener listener;
    InputActionMap& touch = actions.Touch().Get();
    // The listener is added twice and a null once; it must still hear each event a single time.
    for (InputActionReceiver* receiver : {&listener, &listener, static_cast<Listener*>(nullptr)})
        touch.AddCallbacks(receiver);
    TapAt({5, 5});
    EXPECT_EQ(listener.Take(), Heard{});

    actions.Enable();
    Input::Push({.kind = Kind::TouchDown, .finger = 41, .position = {10, 20}});
    Input::Push({.kind = Kind::TouchDown, .finger = 42, .position = {30, 40}});
    Input::Push({.kind = Kind::TouchMove, .finger = 42, .position = {33, 44}});
    Frames();
    // Fingers take slots 1 and 2 by order of arrival, not by id, and contact 0 starts as well.
    EXPECT_EQ(listener.Take(), (Heard{"+TouchContact0", "+TouchContact1", "+TouchContact2"}));
    EXPECT_EQ(actions.Touch().TouchPostion(2).ReadValue(), Vec2(33, 44));
    EXPECT_EQ(actions.Touch().TouchDelta(2).ReadValue(), Vec2(3, 4));

    actions.Disable();
    // Disabling ends the held contacts at once, without a frame.
    EXPECT_EQ(listener.Take(), (Heard{"-TouchContact0", "-TouchContact1", "-TouchContact2"}));
    actions.Enable();
    touch.SetCallbacks(nullptr);
    TapAt({5, 5});
    EXPECT_EQ(listener.Take(), Heard{});
}

TEST_F(ActionMaps, AMissingActionOrAnUnknownControlIsRefused) {
    Json description = InputActions::DefaultDescription();
    Json& player = *description.Find("maps")->Find("Player");
    player.Set("Horn", "<Wheel>/horn");
    EXPECT_THROW(InputActions{description}, JsonError);
    // With the bad control gone, the missing action is what fails.
    player.Erase("Horn");
    EXPECT_THROW(InputActions{description}, std::out_of_range);
}

}  // namespace
}  // namespace zv
