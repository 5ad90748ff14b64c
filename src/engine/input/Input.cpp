/*
 * Turns raw platform events into the state of one frame. Push and ReleaseAll only add to a queue;
 * BeginFrame drains it, updates touches, held keys and the pointer, and keeps the accepted events
 * for Events. The readers of touches and keys therefore give the same answer until the next
 * BeginFrame. Text entry does not go through the queue and changes at once.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace zv {

using Kind = InputEvent::Kind;

void InputState::BeginFrame() {
    events.clear();
    for (Touch& touch : touches) {
        touch.began = touch.ended = false;
        touch.delta = Vec2(0);
    }
    // A slot shows one touch a frame. A second press waits, with all behind it, so the mouse keeps the primary slot.
    auto next = queued.begin();
    // Down, up, down from one finger gives the first two events to this frame and leaves the
    // second down, with whatever follows it, for the next.
    for (; next != queued.end() && !PressesAgain(*next); ++next) {
        if (Apply(*next)) events.push_back(std::move(*next));
    }
    queued.erase(queued.begin(), next);
}

bool InputState::PressesAgain(const InputEvent& event) const {
    if (event.kind != Kind::TouchDown) return false;
    for (int slot = 0; slot < Input::kTouchSlots; ++slot) {
        if (touches[slot].ended && fingers[slot] == event.finger) return true;
    }
    return false;
}

bool InputState::Apply(InputEvent& event) {
    switch (event.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: return ApplyTouch(event);
        // A press of a key already held, or a release of one that is not, gives false and stays
        // out of Events.
        case Kind::KeyDown: return heldKeys.insert(event.text).second;
        case Kind::KeyUp: return heldKeys.erase(event.text) > 0;
        case Kind::Hover: pointer = event.position; return true;
        default: return true;
    }
}

int InputState::SlotFor(const InputEvent& event) const {
    int held = -1, free = -1;
    // Going from the last slot to the first leaves the lowest free one in `free`. A slot whose
    // touch ended in this frame still counts as taken.
    for (int slot = Input::kTouchSlots - 1; slot >= 0; --slot) {
        if (touches[slot].held && fingers[slot] == event.finger) held = slot;
        if (!touches[slot].held && !touches[slot].ended) free = slot;
    }
    if (event.kind != Kind::TouchDown) return held;
    // A second down of a held finger, or a ninth finger, gets -1 and is dropped.
    return held < 0 ? free : -1;
}

bool InputState::ApplyTouch(InputEvent& event) {
    const int slot = SlotFor(event);
    if (slot < 0) return false;
    Touch& touch = touches[slot];
    // The slot keeps the platform's id, by which later events find it, and the event gets the slot
    // number for its readers.
    fingers[slot] = std::exchange(event.finger, slot);

    if (event.kind == Kind::TouchDown) touch = {true, true, false, event.position, event.position};
    // ReleaseAll sends a cancel without a position; taking the last known one keeps the delta at
    // zero.
    if (event.kind == Kind::TouchCancel) event.position = touch.position;
    event.delta = event.position - touch.position;
    touch.position = event.position;
    // Moves from x 10 to 13 and then to 18 have deltas 3 and 5, which add up to 8 here.
    touch.delta += event.delta;
    touch.ended = event.kind == Kind::TouchUp || event.kind == Kind::TouchCancel;
    touch.held = !touch.ended;
    if (slot == 0) pointer = touch.position;
    return true;
}

namespace Input {
namespace {

InputState& State() {
    return Runtime::Get<InputState>();
}

}  // namespace

void Push(InputEvent event) {
    State().queued.push_back(std::move(event));
}

void ReleaseAll() {
    // Walks a copy, since Push appends to the queue itself. Presses still waiting need a release
    // behind them too.
    for (const InputEvent& waiting : std::vector(State().queued)) {
        if (waiting.kind == Kind::TouchDown) Push({Kind::TouchCancel, waiting.finger});
        if (waiting.kind == Kind::KeyDown) Push({.kind = Kind::KeyUp, .text = waiting.text});
    }
    for (int slot = 0; slot < kTouchSlots; ++slot) {
        if (GetTouch(slot).held) Push({Kind::TouchCancel, State().fingers[slot]});
    }
    for (const std::string& key : State().heldKeys) Push({.kind = Kind::KeyUp, .text = key});
}

const std::vector<InputEvent>& Events() {
    return State().events;
}

const Touch& GetTouch(int slot) {
    // Throws std::out_of_range for a slot outside 0 to 7.
    return State().touches.at(slot);
}

int TouchCount() {
    return int(std::ranges::count_if(State().touches, [](const Touch& touch) { return touch.held || touch.ended; }));
}

Vec2 PointerPosition() {
    return State().pointer;
}

bool KeyHeld(std::string_view key) {
    return State().heldKeys.contains(key);
}

bool KeyPressed(std::string_view key) {
    // A key pressed and released within one frame counts here, though KeyHeld already gives false.
    return std::ranges::any_of(Events(),
                               [key](const InputEvent& e) { return e.kind == Kind::KeyDown && e.text == key; });
}

void BeginTextEntry(Rect screenArea) {
    State().textEntry = screenArea;
}

void EndTextEntry() {
    State().textEntry.reset();
}

bool IsEnteringText() {
    return State().textEntry.has_value();
}

Rect TextEntryArea() {
    return State().textEntry.value_or(Rect{});
}

}  // namespace Input
}  // namespace zv
