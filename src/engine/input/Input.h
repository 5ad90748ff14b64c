// Touches, keys and typed text, as they stand in this frame. The mouse acts as a finger.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace zv {

// One thing that the player did. Positions are screen pixels from the bottom-left.
struct InputEvent {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,  // The finger is gone without meaning it: focus was lost.
        Hover,        // The mouse moved with no button held.
        Wheel,
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text,         // Committed text.
        Composition,  // Text that the input method is still composing.
    };

    Kind kind;
    int finger = 0;  // When pushed, any id; when read back, the touch slot.
    Vec2 position{0};
    Vec2 delta{0};     // Of a move, or wheel notches.
    std::string text;  // Typed text, or a key in lower case: "w", "space", "tab", "backquote", "return", "left".
};

struct Touch {
    bool held = false;
    bool began = false, ended = false;  // In this frame.
    Vec2 position{0}, startPosition{0};
    Vec2 delta{0};  // The movement in this frame.
};

namespace Input {

inline constexpr int kTouchSlots = 8;

void Push(InputEvent event);              // Takes effect in the next frame.
void ReleaseAll();                        // Cancels every touch and lifts every key, in the next frame.
const std::vector<InputEvent>& Events();  // This frame's, in order.

const Touch& GetTouch(int slot);  // A finger takes the lowest free slot; 0 is the primary touch.
int TouchCount();                 // Held, or lifted in this frame.
Vec2 PointerPosition();           // Of the primary touch or the mouse, whichever moved last.

bool KeyHeld(std::string_view key);
bool KeyPressed(std::string_view key);  // In this frame.

// While a text field has the keyboard, the platform sends text and keys do not drive the game.
void BeginTextEntry(Rect screenArea);
void EndTextEntry();
bool IsEnteringText();
Rect TextEntryArea();

}  // namespace Input

}  // namespace zv
