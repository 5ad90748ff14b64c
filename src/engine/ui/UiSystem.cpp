/*
 * Lays out the registered canvases and finds the node that a screen point hits. Canvases come in
 * through Add, and are laid out when scenes load and at the end of each frame. Hit testing builds
 * the drawing order afresh for each question and searches it from the end, so what is drawn last
 * is asked first. The functions of Ui forward to the one system held by the runtime.
 */
#include "engine/ui/UiSystem.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace zv {
namespace {

// Tuples compare field by field, so the sibling path decides only between canvases equal in all
// else. The path runs from the root down: {0, 2} sorts before {0, 2, 1}, which puts a nested
// canvas over its parent, and both sort before {0, 3}.
auto DrawingOrder(const Canvas& canvas) {
    std::vector<int> place;
    for (const Node* at = &canvas.GetNode(); at; at = at->Parent()) place.insert(place.begin(), at->SiblingIndex());
    return std::tuple(canvas.IsOverlay(), canvas.SortingLayerRank(), canvas.sortingOrder, place);
}

void CollectChildren(const Node& node, std::vector<RectTransform*>& found) {
    for (const Node* child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        if (RectTransform* rect = child->Peek<RectTransform>()) {
            // A nested canvas is left out with its subtree because BackToFront lists it on its
            // own. A rectangle at zero alpha hides all below it as well.
            if (rect->IsCanvas() || rect->alpha <= 0) continue;
            found.push_back(rect);
        }
        CollectChildren(*child, found);
    }
}

bool StopsTouches(const RectTransform& rect) {
    bool stops = rect.blocks;
    rect.EachWidget([&](const Widget& widget) { stops = stops || widget.TakesPresses(); });
    return stops;
}

// One group that lets touches through is enough, however far up; a group nearer to the node cannot
// undo it.
bool LetsTouchesThrough(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const CanvasGroup* group = at->Peek<CanvasGroup>();
        if (group && !group->blocksTouches) return true;
    }
    return false;
}

}  // namespace

float InheritedAlpha(const Node* node) {
    float alpha = 1;
    for (; node; node = node->Parent()) {
        // Each factor is clamped, so an alpha of 2 under a parent at 0.5 gives 0.5 and not 1.
        if (const RectTransform* rect = node->Peek<RectTransform>()) alpha *= Clamp01(rect->alpha);
    }
    return alpha;
}

bool IsMaskedAway(const Node& node, Vec2 screen) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const RectTransform* rect = at->Peek<RectTransform>();
        if (rect && rect->mask && !rect->ContainsScreenPoint(screen)) return true;
        // Checked after the mask, so the nearest canvas can still mask its content while masks
        // above it do not count.
        if (rect && rect->IsCanvas()) break;
    }
    return false;
}

UiSystem::UiSystem() {
    Scenes::Loaded().Add(this, &UiSystem::LayOut);
}

void UiSystem::Add(Canvas& canvas) {
    // A canvas is listed once. EndOfFrame drops disabled ones, so a canvas that is enabled again
    // has to be added again.
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.emplace_back(&canvas);
}

void UiSystem::EndOfFrame() {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsActiveAndEnabled(); });
    LayOut();
}

void UiSystem::LayOut() {
    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas || &canvas->Root() != canvas.Get()) continue;
        Guarded("laying out a canvas", [&] {
            canvas->Fit();
            canvas->GetNode().Get<RectTransform>()->LayOut();
        });
    }
}

std::vector<RectTransform*> UiSystem::BackToFront() const {
    std::vector<const Canvas*> shown;
    for (const Ref<Canvas>& canvas : canvases) {
        // CollectChildren sees only the alphas below the canvas, so those above a nested canvas
        // are checked here.
        if (canvas && canvas->IsActiveAndEnabled() && InheritedAlpha(&canvas->GetNode()) > 0) {
            shown.push_back(canvas.Get());
        }
    }
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return DrawingOrder(*a) < DrawingOrder(*b); });

    std::vector<RectTransform*> rects;
    for (const Canvas* canvas : shown) {
        rects.push_back(&*canvas->GetNode().Get<RectTransform>());
        CollectChildren(canvas->GetNode(), rects);
    }
    return rects;
}

Node* UiSystem::HitTest(Vec2 screen) const {
    const std::vector<RectTransform*> rects = BackToFront();
    // The point is first tested against the upright box round the transformed rectangle, then
    // taken back into the rectangle's own units. For a rotated rectangle, a point in a corner of
    // the box passes the first test and fails the second.
    const auto hit = std::find_if(rects.rbegin(), rects.rend(), [screen](const RectTransform* rect) {
        if (!StopsTouches(*rect)) return false;
        const Affine toScreen = rect->ToScreen();
        const Rect& area = rect->LaidOutRect();
        // The first test also rules out a rectangle scaled to nothing, whose transform has no inverse.
        return toScreen.Bounds(area).Contains(screen) && area.Contains(toScreen.Inverse().Point(screen)) &&
               !IsMaskedAway(rect->GetNode(), screen) && !LetsTouchesThrough(rect->GetNode());
    });
    return hit == rects.rend() ? nullptr : &(*hit)->GetNode();
}

Node* UiSystem::Obstacle(const RectTransform& rect) const {
    Node* hit = HitTest(rect.ScreenRect().Center());
    const Node& node = rect.GetNode();
    // A hit inside the rectangle's own subtree, or on a node that contains it, is no obstacle; nor
    // is there one when nothing is hit.
    return hit && !hit->IsWithin(node) && !node.IsWithin(*hit) ? hit : nullptr;
}

Node* Ui::HitTest(Vec2 screen) {
    return Runtime::Get<UiSystem>().HitTest(screen);
}

void Ui::LayOut() {
    Runtime::Get<UiSystem>().LayOut();
}

Event<const std::string&>& Ui::SoundRequested() {
    return Runtime::Get<UiSystem>().soundRequested;
}

}  // namespace zv
