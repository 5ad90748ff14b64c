// What a player would see of the UI and could touch, for tests and play scripts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace zv::UiProbe {

struct Item {
    Ref<Node> node;
    std::string kind;  // "button", "toggle", "slider", "dropdown", "input", "area" or "text".
    std::string text;  // Without markup.
    Rect screen;       // Pixels from the bottom-left.
    bool enabled = true;
};

std::vector<Item> Visible();  // Controls and texts, from back to front.
bool ShowsText(std::string_view part);

// The node whose path ends with `path`: one that can be touched if there is one, else one shown, else any, else null.
Node* Find(std::string_view path);

Vec2 Center(const Node& node);   // On screen.
bool IsShown(const Node& node);  // Active; and if it is UI, not faded out, off screen or masked away.
bool IsEnabled(const Node& node);  // False for a control that is not usable.
// What would take a touch at the node's centre in its place; null when nothing would.
Node* CoveredBy(const Node& node);
// Empty when a touch at the centre reaches the node; else "hidden", "disabled" or "covered by PATH".
std::string WhyNotTouchable(const Node& node);
void ScrollIntoView(const Node& node);

}  // namespace zv::UiProbe
