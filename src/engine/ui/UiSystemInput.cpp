/*
 * Turns input events into calls on widgets. OnInput first releases widgets that can no longer be
 * used, then handles the events in order, and last offers held keys to buttons again. A finger
 * that hits a node, or a key that goes down, gets a Contact that stays in its map until it is
 * lifted, and Press, Move, Release and End work on it. While a text input has the focus, key
 * presses and text go to it instead of to buttons.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"

namespace zv {
namespace {

using Kind = InputEvent::Kind;

// On a screen 1000 pixels high, a drag begins after 14 pixels of travel.
constexpr float kDragThreshold = 0.014f;  // Of the screen's height.
// Marks a contact made by a key, which Release lets click without asking where the pointer is.
constexpr int kKeyFinger = -1;

// The matching widgets of the nearest node that has any, from `start` upwards.
template <class F>
std::vector<Ref<Widget>> NearestWidgets(const Node* start, F matches) {
    std::vector<Ref<Widget>> found;
    // The climb ends at the first node with a match, but all matching widgets of that node are
    // returned. A null start gives an empty list.
    for (const Node* at = start; at && found.empty(); at = at->Parent()) {
        const RectTransform* rect = at->Peek<RectTransform>();
        if (!rect) continue;
        rect->EachWidget([&](Widget& widget) {
            if (matches(widget)) found.emplace_back(&widget);
        });
    }
    return found;
}

void Send(const Ref<Widget>& widget, void (Widget::*message)(const Pointer&), const Pointer& pointer) {
    // The reference is tested at each call, since an earlier callback may have destroyed the
    // widget.
    if (widget) Guarded("a touch", [&] { (*widget.*message)(pointer); });
}

bool IsGone(const Ref<Widget>& widget) {
    return !widget || !widget->IsUsable();
}

}  // namespace

void UiSystem::OnInput() {
    DropUnusable();
    const std::vector<InputEvent> events = Input::Events();
    for (const InputEvent& event : events) Handle(event);
    for (const auto& [key, contact] : keys) {
        // A held key that presses nothing is tried again on each input pass, so a button that
        // takes held keys reacts once it becomes reachable. PressWithKey replaces the value of an
        // existing entry here, which leaves the loop's iterators valid.
        if (contact.pressed.empty()) PressWithKey(key, true);
    }
}

void UiSystem::Handle(const InputEvent& event) {
    switch (event.kind) {
        case Kind::TouchDown: return TouchDown(event);
        case Kind::TouchMove:
            // A finger that went down on nothing has no contact, and its moves are ignored.
            if (fingers.contains(event.finger)) Move(fingers[event.finger], event.position);
            return;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            // The contact leaves the map before any callback runs. A lift first applies the final
            // position, which can still begin a drag and so prevent the click; a cancel skips that
            // move.
            if (auto lifted = fingers.extract(event.finger)) {
                if (event.kind == Kind::TouchUp) Move(lifted.mapped(), event.position);
                End(std::move(lifted.mapped()), event.kind == Kind::TouchUp);
            }
            return;
        case Kind::Wheel:
            // The search itself does the work: OnWheel is called as the test, and the climb ends
            // at the node where a widget returns true. The list is not needed.
            NearestWidgets(HitTest(Input::PointerPosition()),
                           [&](Widget& widget) { return widget.OnWheel(event.delta); });
            return;
        case Kind::KeyUp:
            // Keys are also let go when the window loses the focus, which must not click.
            if (auto lifted = keys.extract(event.text)) End(std::move(lifted.mapped()), Application::HasFocus());
            return;
        case Kind::KeyDown:
        case Kind::KeyRepeat:
        case Kind::Text:
        case Kind::Composition:
            if (IsTyping()) return typingInto->Handle(event);
            if (event.kind == Kind::KeyDown) KeyDown(event.text);
            return;
        case Kind::Hover: return;
    }
}

void UiSystem::TouchDown(const InputEvent& event) {
    const Ref<Node> hit = HitTest(event.position);
    // A touch outside the input being typed into takes its focus away before the new press is
    // sent.
    if (IsTyping() && !(hit && hit->IsWithin(typingInto->GetNode()))) typingInto->Blur();
    // A finger that is already down lost its lift somewhere, so its old contact ends without a
    // click.
    if (auto stale = fingers.extract(event.finger)) End(std::move(stale.mapped()), false);
    if (hit) fingers[event.finger] = Press(*hit, {event.finger, event.position, event.position});
}

void UiSystem::KeyDown(const std::string& key) {
    // The entry is made even if no button answers, so that OnInput can try again. A second
    // key-down for a held key finds the entry and does nothing.
    if (keys.try_emplace(key).second) PressWithKey(key, false);
}

void UiSystem::PressWithKey(const std::string& key, bool heldAlready) {
    const std::vector<RectTransform*> rects = BackToFront();
    for (auto at = rects.rbegin(); at != rects.rend(); ++at) {
        Node& node = (*at)->GetNode();
        const Button* button = node.Peek<Button>();
        if (!button || std::ranges::count(button->keys, key) == 0 || (heldAlready && !button->takesHeldKey)) continue;
        const Vec2 center = (*at)->ScreenRect().Center(), screen = Application::ScreenSize();
        // The key acts like a touch at the button's centre: a button that is covered there, or
        // whose centre is off the screen, is passed over and the search goes on behind it.
        const Node* hit = Rect{0, 0, screen.x, screen.y}.Contains(center) ? HitTest(center) : nullptr;
        if (!button->IsUsable() || !hit || !hit->IsWithin(node)) continue;
        keys[key] = Press(node, {kKeyFinger, center, center});
        return;
    }
}

// A control that was hidden or disabled under a finger lets go, so that no pedal sticks.
void UiSystem::DropUnusable() {
    const auto drop = [](Contact& contact) {
        // One unusable widget releases all that the contact pressed. The contact itself stays
        // until the finger or key is lifted.
        if (std::any_of(contact.pressed.begin(), contact.pressed.end(), IsGone)) Release(contact, false);
        // A contact without a drag counts as gone too, but Send ignores the null reference.
        if (IsGone(contact.dragged)) Send(std::exchange(contact.dragged, {}), &Widget::OnEndDrag, contact.pointer);
    };
    for (auto& [finger, contact] : fingers) drop(contact);
    for (auto& [key, contact] : keys) drop(contact);
    if (IsTyping() && !typingInto->IsUsable()) typingInto->Blur();
}

void UiSystem::GiveKeyboardTo(TextInput& input) {
    if (IsTyping()) typingInto->Blur();
    typingInto = &input;
}

bool UiSystem::IsTyping() const {
    // The reference is kept after the input loses the focus, so both have to be tested.
    return typingInto && typingInto->IsFocused();
}

UiSystem::Contact UiSystem::Press(Node& hit, const Pointer& pointer) {
    Contact contact{pointer, &hit, NearestWidgets(&hit, [](const Widget& widget) { return widget.TakesPresses(); })};
    // Unusable widgets are removed only after the search, so a disabled button swallows the touch
    // instead of passing it to a parent.
    std::erase_if(contact.pressed, IsGone);
    for (const Ref<Widget>& widget : contact.pressed) Send(widget, &Widget::OnPointerDown, pointer);
    return contact;
}

void UiSystem::Move(Contact& contact, Vec2 position) {
    Pointer& pointer = contact.pointer;
    if (position == pointer.position) return;
    // The exchange stores the new position and yields the old one: from x 100 to 103 the delta is
    // 3.
    pointer.delta = position - std::exchange(pointer.position, position);
    if (!contact.dragged) {
        const Vec2 travel = position - pointer.startPosition;
        // Travel counts from the start, so slow moves add up: with a threshold of 14 pixels, three
        // moves of 5 begin a drag on the third, whose delta is still 5.
        if (glm::length(travel) < kDragThreshold * Application::ScreenSize().y) return;
        const std::vector<Ref<Widget>> takers = NearestWidgets(contact.hit.Get(), [travel](const Widget& widget) {
            return widget.TakesDrag(travel) && widget.IsUsable();
        });
        if (takers.empty()) return;
        contact.dragged = takers.front();
        const Ref<Widget> pressed = contact.pressed.empty() ? nullptr : contact.pressed.front();
        // A press on the dragged widget's own node is kept until the contact ends; there the drag
        // rules out the click.
        if (pressed && &pressed->GetNode() != &contact.dragged->GetNode()) Release(contact, false);
        Send(contact.dragged, &Widget::OnBeginDrag, pointer);
    }
    Send(contact.dragged, &Widget::OnDrag, pointer);
}

void UiSystem::Release(Contact& contact, bool click) {
    const Pointer& pointer = contact.pointer;
    // The list is emptied before the callbacks run, so a second Release of the contact sends
    // nothing twice.
    for (const Ref<Widget>& widget : std::exchange(contact.pressed, {})) {
        // Decided before OnPointerUp, which may move or hide the widget.
        const bool clicks = click && !IsGone(widget) &&
                            (pointer.finger == kKeyFinger || widget->GetRect().ContainsScreenPoint(pointer.position));
        Send(widget, &Widget::OnPointerUp, pointer);
        if (clicks) Send(widget, &Widget::OnClick, pointer);
    }
}

void UiSystem::End(Contact contact, bool click) {
    Release(contact, click && !contact.dragged);
    Send(contact.dragged, &Widget::OnEndDrag, contact.pointer);
}

}  // namespace zv
