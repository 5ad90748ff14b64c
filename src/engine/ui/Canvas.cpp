/*
 * Fits the outermost canvas to the screen or camera and draws the tree of rectangles below a
 * canvas. Drawing goes depth first through `DrawRect` and `DrawChildren`, which hand opacity and
 * the shrinking of pressed buttons down the tree. A nested canvas is left out of that walk and
 * drawn by its own `Draw`, while scale and view are taken from `Root`.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace zv {
namespace {

void DrawRect(Painter& painter, const RectTransform& rect, float opacity, Affine feedback);

void DrawChildren(Painter& painter, const Node& node, float opacity, const Affine& feedback) {
    for (const Node* child : node.Children()) {
        if (!child->ActiveSelf()) continue;
        const RectTransform* rect = child->Peek<RectTransform>();
        // A node without a rectangle draws nothing itself but must not cut off the rectangles
        // below it.
        if (!rect) {
            DrawChildren(painter, *child, opacity, feedback);
        } else if (!rect->IsCanvas()) {
            DrawRect(painter, *rect, opacity, feedback);
        }
    }
}

Affine ScaleAbout(Vec2 center, float scale) {
    // The offset keeps the centre in place: at 100 with scale 0.94, 94 + 6 is 100 again.
    return {{scale, 0}, {0, scale}, center * (1 - scale)};
}

void PushMask(Painter& painter, const RectTransform& rect) {
    if (const Image* image = rect.GetNode().Peek<Image>()) {
        image->PushShapeAsMask(painter);
    } else {
        painter.PushMask(rect.LaidOutRect());
    }
}

// `feedback` carries the shrinking of pressed buttons, in world units.
void DrawRect(Painter& painter, const RectTransform& rect, float opacity, Affine feedback) {
    opacity *= Clamp01(rect.alpha);
    if (opacity <= 0) return;
    // Dimming goes into the opacity handed to the children, so a disabled control fades with all
    // its contents.
    rect.EachWidget([&](const Widget& widget) { opacity *= widget.Dimming(); });

    const Node& node = rect.GetNode();
    if (rect.feedbackScale != 1) {
        // The new scaling stands on the right, so it is applied before that of the pressed buttons
        // further up.
        feedback = feedback * ScaleAbout(node.ToWorld().Point(rect.LaidOutRect().Center()), rect.feedbackScale);
    }
    const Affine transform = feedback * node.ToWorld();
    const auto drawWidgets = [&](void (Widget::*pass)(Painter&, float)) {
        rect.EachWidget([&](Widget& widget) {
            // Set anew for each widget, because a skewed image changes the painter's transform.
            painter.SetTransform(transform);
            (widget.*pass)(painter, opacity);
        });
    };

    drawWidgets(&Widget::Draw);
    if (rect.mask) {
        painter.SetTransform(transform);
        // No mask has been pushed yet, so leaving here needs no `PopMask`; it skips the children
        // and `DrawOver`.
        if (!painter.IsVisible(rect.LaidOutRect())) return;
        PushMask(painter, rect);
    }
    DrawChildren(painter, node, opacity, feedback);
    if (rect.mask) painter.PopMask();
    drawWidgets(&Widget::DrawOver);
}

}  // namespace

void Canvas::Bind(Binder& bind) {
    Drawable::Bind(bind);
    bind.Enum("mode", mode, {"overlay", "camera", "world"});
    bind.Enum("match", match, {"both", "width", "height"});
    bind.Field("reference", referenceSize);
    bind.Optional("camera", camera);
}

void Canvas::OnEnable() {
    Runtime::Get<UiSystem>().Add(*this);
    Fit();
}

const Canvas& Canvas::Root() const {
    const Node* parent = GetNode().Parent();
    // The search starts at the parent, so a canvas cannot find itself.
    const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Ref<Camera> Canvas::Viewer() const {
    return camera ? camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    if (root.mode == Mode::World) return glm::length((WorldToScreen() * root.GetNode().ToWorld()).y);
    // A 1920x1080 screen over 1280x720 gives 1.5. The lower limit of one pixel keeps the factor
    // above 0, since `Fit` divides by it.
    const Vec2 ratio = glm::max(Application::ScreenSize(), Vec2(1)) / root.referenceSize;
    if (root.match == Match::Both) return std::min(ratio.x, ratio.y);
    return root.match == Match::Width ? ratio.x : ratio.y;
}

Affine Canvas::WorldToScreen() const {
    const Canvas& root = Root();
    const Ref<Camera> viewer = root.mode == Mode::Overlay ? nullptr : root.Viewer();
    // The identity, used for overlays and when there is no camera, makes world units equal to
    // pixels.
    return viewer ? viewer->WorldToPixel(Application::ScreenSize()) : Affine{};
}

void Canvas::Fit() {
    if (mode == Mode::World || &Root() != this) return;
    Node& self = GetNode();
    const Vec2 screen = Application::ScreenSize();
    const float pixelsPerUnit = ScaleFactor();
    self.Get<RectTransform>()->SetSize(screen / pixelsPerUnit);

    // Undoing the view and the parent's transform leaves the canvas square on the screen.
    const Affine parent = self.Parent() ? self.Parent()->ToWorld() : Affine{};
    // Solves view * parent * local = wanted for local. An overlay without a parent on a 1920x1080
    // screen gets position (960, 540), scale 1.5 and rotation 0.
    const Affine local = (WorldToScreen() * parent).Inverse() * Affine::From(screen / 2.0f, 0, Vec2(pixelsPerUnit));
    const Vec3 position{local.origin, 0}, scale{glm::length(local.x), glm::length(local.y), 1};
    const float rotation = std::atan2(local.x.y, local.x.x) * kRad2Deg;
    if (position != self.LocalPosition()) self.SetLocalPosition(position);
    if (scale != self.LocalScale()) self.SetLocalScale(scale);
    if (rotation != self.LocalRotation()) self.SetLocalRotation(rotation);
}

void Canvas::Draw(Painter& painter) {
    // The walk of the outer canvas never reaches a nested one, so the alpha from above has to be
    // fetched here.
    DrawRect(painter, *GetNode().Get<RectTransform>(), InheritedAlpha(GetNode().Parent()), {});
}

}  // namespace zv
