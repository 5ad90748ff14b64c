/*
 * Answers questions about the UI from the current scene and layout, without keeping state of its
 * own. `IsInView` and `IsShown` judge visibility, `WhyNotTouchable` adds covering, disabling and a
 * real hit test, and `Find` ranks nodes of the same path by those answers. `ScrollIntoView` is the
 * one function that changes something: it moves the scroll views around a node.
 */
#include "engine/ui/UiProbe.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace zv::UiProbe {
namespace {

// Rectangles that do not overlap give a negative size: 0..10 and 20..30 give a low of 20 and a
// size of -10. Further intersections keep it negative, so one test at the end is enough.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), size = glm::min(a.Max(), b.Max()) - low;
    return {low.x, low.y, size.x, size.y};
}

Rect Screen() {
    return {0, 0, Application::ScreenSize().x, Application::ScreenSize().y};
}

bool IsInView(const RectTransform& rect) {
    Rect seen = Intersection(rect.ScreenRect(), Screen());
    for (const Node* at = &rect.GetNode(); at; at = at->Parent()) {
        const RectTransform* outer = at->Peek<RectTransform>();
        // Tested before the canvas ends the walk, so a mask on the canvas itself, or on the node,
        // counts too.
        if (outer && outer->mask) seen = Intersection(seen, outer->ScreenRect());
        if (outer && outer->IsCanvas()) break;
    }
    return seen.width > 0 && seen.height > 0;
}

std::string FirstText(const Node& node) {
    for (const Ref<Label>& label : node.GetAllInChildren<Label>(false)) {
        if (!label->IsIcon() && !label->Text().empty()) return label->VisibleText();
    }
    return {};
}

// Higher for a node that a script more likely means.
int Prominence(const Node& node) {
    // The ranks are 0 inactive, 1 faded out, 2 out of view, 3 shown but not touchable and 4
    // touchable.
    if (!node.ActiveInHierarchy()) return 0;
    if (InheritedAlpha(&node) <= 0) return 1;
    if (!IsShown(node)) return 2;
    return WhyNotTouchable(node).empty() ? 4 : 3;
}

}  // namespace

std::vector<Item> Visible() {
    std::vector<Item> items;
    for (const RectTransform* rect : Runtime::Get<UiSystem>().BackToFront()) {
        Node& node = rect->GetNode();
        const Control* control = node.Peek<Control>();
        const Label* label = node.Peek<Label>();
        // A control that takes no presses, such as a read-only slider, is not listed as one.
        const bool isControl = control && control->Enabled() && control->TakesPresses();
        const bool isText = label && label->Enabled() && !label->IsIcon() && !label->Text().empty();
        if (!(isControl || isText) || !IsInView(*rect)) continue;
        // A node that is both control and text is listed once, under the control's kind.
        items.push_back(
            {&node, isControl ? control->KindName() : "text", FirstText(node), rect->ScreenRect(), IsEnabled(node)});
    }
    return items;
}

// Each item is searched by itself, so a phrase split between two labels is not found.
bool ShowsText(std::string_view part) {
    const std::vector<Item> items = Visible();
    return std::any_of(items.begin(), items.end(), [part](const Item& item) {
        return item.kind == "text" && item.text.find(part) != std::string::npos;
    });
}

Node* Find(std::string_view path) {
    Node* best = nullptr;
    // Below the lowest rank, so even an inactive node is found. Of equal ranks the first in the
    // walk wins.
    int bestProminence = -1;
    Scenes::Root().Walk([&](Node& node) {
        if (!node.PathEndsWith(path)) return;
        if (const int prominence = Prominence(node); prominence > bestProminence) {
            best = &node;
            bestProminence = prominence;
        }
    });
    return best;
}

Vec2 Center(const Node& node) {
    return node.Get<RectTransform>()->ScreenRect().Center();
}

bool IsShown(const Node& node) {
    if (!node.ActiveInHierarchy()) return false;
    const RectTransform* rect = node.Peek<RectTransform>();
    // A node without a `RectTransform` has only to be active.
    return !rect || (InheritedAlpha(&node) > 0 && IsInView(*rect));
}

bool IsEnabled(const Node& node) {
    const Control* control = node.Peek<Control>();
    return !control || control->IsUsable();
}

Node* CoveredBy(const Node& node) {
    return Runtime::Get<UiSystem>().Obstacle(*node.Get<RectTransform>());
}

// The first reason found is given, so a disabled control under a cover reports the cover.
std::string WhyNotTouchable(const Node& node) {
    if (!node.Peek<RectTransform>() || !IsShown(node)) return "hidden";
    const Vec2 center = Center(node);
    // A node can be partly in view while its centre is not: one spanning -60..20 across has its
    // centre at -20.
    if (!Screen().Contains(center) || IsMaskedAway(node, center)) return "hidden";
    if (const Node* cover = CoveredBy(node)) return "covered by " + cover->PathName();
    if (!IsEnabled(node)) return "disabled";
    // A group above the control may let touches pass through it.
    const Node* hit = Runtime::Get<UiSystem>().HitTest(center);
    // Only controls have to receive the hit; a plain image or text passes once it is in view and
    // uncovered.
    return node.Peek<Control>() && !(hit && hit->IsWithin(node)) ? "disabled" : "";
}

void ScrollIntoView(const Node& node) {
    const RectTransform* rect = node.Peek<RectTransform>();
    if (!rect || !node.ActiveInHierarchy()) return;
    // Goes from the innermost view outwards. `Reveal` lays out after it moves, so an outer view
    // measures the item where the inner one has left it.
    for (const Node* at = node.Parent(); at; at = at->Parent()) {
        if (ScrollView* scroll = at->Peek<ScrollView>()) scroll->Reveal(*rect);
    }
}

}  // namespace zv::UiProbe
