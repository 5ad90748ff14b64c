// Keeps the canvases laid out, and hands touches, keys and typed text to their widgets. Internal to the toolkit.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Widget.h"

namespace zv {

class Canvas;
class TextInput;
struct InputEvent;

class UiSystem : public System {
public:
    UiSystem();

    void Add(Canvas& canvas);
    void GiveKeyboardTo(TextInput& input);
    void LayOut();

    // The active rectangles that are not faded out, in drawing order.
    std::vector<RectTransform*> BackToFront() const;
    Node* HitTest(Vec2 screen) const;
    Node* Obstacle(const RectTransform& rect) const;  // What takes a touch at its centre in its place.

    Event<const std::string&> soundRequested;

private:
    // A finger, or a key, that went down on the UI.
    struct Contact {
        Pointer pointer;
        Ref<Node> hit;
        std::vector<Ref<Widget>> pressed;
        Ref<Widget> dragged;
    };

    void OnInput() override;
    void EndOfFrame() override;
    void Handle(const InputEvent& event);
    void TouchDown(const InputEvent& event);
    void KeyDown(const std::string& key);
    void PressWithKey(const std::string& key, bool heldAlready);
    void DropUnusable();
    bool IsTyping() const;

    static Contact Press(Node& hit, const Pointer& pointer);
    static void Move(Contact& contact, Vec2 position);
    static void Release(Contact& contact, bool click);
    static void End(Contact contact, bool click);

    std::vector<Ref<Canvas>> canvases;
    std::map<int, Contact> fingers;
    std::map<std::string, Contact> keys;
    Ref<TextInput> typingInto;
};

float InheritedAlpha(const Node* node);  // The product over the node and all above it.
bool IsMaskedAway(const Node& node, Vec2 screen);

}  // namespace zv
