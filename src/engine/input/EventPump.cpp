/*
 * Translates SDL events into `Input` events and `Runtime` state. `Pump` first brings SDL's text
 * input in line with what `Input` wants, then drains the queue, offering each event to both the
 * pointer and the keyboard handler, and reports the window size last. Positions leave here in
 * pixels. `textArea` remembers the area last given to SDL and also tells the keyboard handler
 * whether a paste is welcome.
 */
#include "engine/input/EventPump.h"

#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace zv {
namespace {

using Kind = InputEvent::Kind;

// Lets the mouse share the touch events with fingers.
constexpr int kMouseFinger = -1;

// By place on the keyboard, so that the driving keys stay together in every layout.
std::string KeyName(SDL_Scancode key) {
    // Left and right modifiers share a name, as do both enter keys. Keys not listed use SDL's own
    // name in lower case.
    switch (key) {
        case SDL_SCANCODE_GRAVE: return "backquote";
        case SDL_SCANCODE_KP_PERIOD: return "numpadperiod";
        case SDL_SCANCODE_KP_ENTER: return "return";
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return "shift";
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return "ctrl";
        default: return ToLower(SDL_GetScancodeName(key));
    }
}

void PushPaste() {
    // SDL allocates the text, so it has to be released with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text && *text) Input::Push({.kind = Kind::Text, .text = text.get()});
}

}  // namespace

EventPump::EventPump(Window& source) : window(source) {
    // Otherwise SDL also reports touches as mouse events, and each touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Matches the empty `textArea`; `FollowTextEntry` starts text input when it is wanted.
    SDL_StopTextInput();
}

void EventPump::Pump(Runtime& runtime) {
    FollowTextEntry();
    // Equal values mean disagreement, as one asks for a waking screen and the other reports an
    // active screen saver. SDL is called only then.
    if (runtime.keepScreenAwake == bool(SDL_IsScreenSaverEnabled())) {
        runtime.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    for (SDL_Event event; SDL_PollEvent(&event);) {
        HandlePointer(event);
        HandleKeyboard(event);
        if (event.type == SDL_QUIT) runtime.quitRequested = true;
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.SetFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.SetFocus(false);
    }
    // Comes after the queue is drained, so that a resize handled there counts for the coming
    // frame.
    runtime.SetScreenSize(window.PixelSize());
}

void EventPump::HandlePointer(const SDL_Event& event) const {
    const auto finger = [&](Kind kind) {
        // SDL gives fractions from the top left, and the flip measures from the bottom: (0.25,
        // 0.2) in a 1000 by 500 window becomes (250, 400).
        const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(window.PixelSize());
        Input::Push({kind, int(event.tfinger.fingerId), position});
    };
    const auto mouse = [&](Kind kind, int x, int y) { Input::Push({kind, kMouseFinger, window.ToPixels({x, y})}); };

    switch (event.type) {
        case SDL_FINGERDOWN: return finger(Kind::TouchDown);
        case SDL_FINGERMOTION: return finger(Kind::TouchMove);
        case SDL_FINGERUP: return finger(Kind::TouchUp);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.button.state ? Kind::TouchDown : Kind::TouchUp, event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            // Moving without the left button held is hovering, not a drag.
            return mouse(event.motion.state & SDL_BUTTON_LMASK ? Kind::TouchMove : Kind::Hover, event.motion.x,
                         event.motion.y);
        case SDL_MOUSEWHEEL:
            return Input::Push({Kind::Wheel, 0, Input::PointerPosition(), {event.wheel.preciseX, event.wheel.preciseY}});
    }
}

void EventPump::HandleKeyboard(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    switch (event.type) {
        case SDL_TEXTINPUT: return Input::Push({.kind = Kind::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return Input::Push({.kind = Kind::Composition, .text = event.edit.text});
        case SDL_KEYUP: return Input::Push({.kind = Kind::KeyUp, .text = KeyName(key.scancode)});
        case SDL_KEYDOWN:
            // Shortcuts go by the letter in the current layout, unlike `KeyName`. Their press is
            // not passed on, but the release still arrives as `KeyUp`.
            if (key.sym == SDLK_F11 && !event.key.repeat) return window.SetFullscreen(!window.IsFullscreen());
            if (key.sym == SDLK_v && key.mod & KMOD_CTRL && textArea) return PushPaste();
            return Input::Push({.kind = event.key.repeat ? Kind::KeyRepeat : Kind::KeyDown, .text = KeyName(key.scancode)});
    }
}

void EventPump::FollowTextEntry() {
    const auto wanted = Input::IsEnteringText() ? std::optional(Input::TextEntryArea()) : std::nullopt;
    // Stores the new area and compares it with the old one, so SDL is called only when entry
    // starts, stops or moves.
    if (std::exchange(textArea, wanted) == wanted) return;
    if (!textArea) return SDL_StopTextInput();

    // The input method shows its candidates beside this, given in window points from the top left.
    const Vec2 pixels = window.PixelSize();
    const float pixelsPerPoint = window.ToPixels({1, 0}).x;
    // Flips y and converts to points: in a window 800 pixels high with 2 pixels per point, a top
    // edge at 300 gives y = 250.
    const glm::ivec4 box = Vec4(textArea->x, pixels.y - textArea->Max().y, textArea->Size()) / pixelsPerPoint;
    SDL_Rect area{box.x, box.y, box.z, box.w};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace zv
