// The UI as a whole: what is under a finger, and laying out.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace zv {

class Node;

namespace Ui {

// The topmost node that stops a touch at this screen position, or null.
Node* HitTest(Vec2 screen);
inline bool IsPointerOverUi(Vec2 screen) {
    return HitTest(screen) != nullptr;
}

// Runs at the end of every frame and after a scene load; call it to read sizes or positions right after a change.
void LayOut();

// Raised with a control's `sound` when a player uses it.
Event<const std::string&>& SoundRequested();

void RegisterComponents();

}  // namespace Ui

}  // namespace zv
