/*
 * Turns presses on the tool bar into a few shared flags and calls on the scene controller. Paint
 * and erase meet in Switch, which sets tool and isDrawing. The move tool has its own flag and
 * pointer, and LateUpdate carries the car holder to that pointer while the flag is up. Painting,
 * erasing, the brush list, zoom, undo and redo call MoveOff first, so a press on one of them also
 * ends a move. Hiding the interface puts isDrawing aside and gives it back on return. The
 * controller and the brush are tested before use, since either may be absent.
 */
#include "decals/DecalTools.h"

#include "decals/DecalBrush.h"
#include "decals/DecalSystem.h"
#include "engine/render/Camera.h"
#include "engine/Runtime.h"
#include "engine/scene/Binder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace zv {
namespace {

// Subtracted from each channel on the 0 to 1 scale, not a share of the channel: 0.8 becomes 0.7,
// and 0.05 is clamped to 0.
constexpr float kPressedDarkening = 0.1f;

void Tint(Node& node, Color color) {
    if (const Ref<Graphic> graphic = node.Get<Graphic>()) graphic->SetColor(color);
}

}  // namespace

// The strings are the keys of the binding, so spellings such as Eracer and CloseStampSelecter
// cannot be tidied on one side alone. Only hint is optional, which is why Switch tests it, while
// the watermark and the hide buttons are used untested.
void DecalTools::Bind(Binder& bind) {
    bind.Field("zoomEnds", zoomEnds);
    bind.Field("numberOfZooms", numberOfZooms);
    bind.Field("zoomCurve", zoomCurve);
    bind.Field("stampCanvasGroup", stampCanvasGroup);
    bind.Field("paintButton", paintButton);
    bind.Field("eracerButton", eracerButton);
    bind.Field("moveButton", moveButton);
    bind.Field("selectColor", selectColor);
    bind.Field("objectsForDisable", objectsForDisable);
    bind.Field("watermark", watermark);
    bind.Field("hideButton", hideButton);
    bind.Field("unHideButton", unHideButton);
    bind.Optional("hint", hint);
    bind.Action("PaintBrush", this, &DecalTools::PaintBrush);
    bind.Action("Eracer", this, &DecalTools::Eracer);
    bind.Action("Stamp", this, &DecalTools::Stamp);
    bind.Action("StampSelector", this, &DecalTools::StampSelector);
    bind.Action("CloseStampSelecter", this, &DecalTools::CloseStampSelecter);
    bind.Action("Move", this, &DecalTools::Move);
    bind.Action("ZoomIn", this, &DecalTools::ZoomIn);
    bind.Action("Undo", this, &DecalTools::Undo);
    bind.Action("Redo", this, &DecalTools::Redo);
    bind.Action("DisableAllButtons", this, &DecalTools::DisableAllButtons);
}

// Code that runs between this and Start finds inStartingMode true.
void DecalTools::Awake() {
    instance = this;
    inStartingMode = true;
}

void DecalTools::Start() {
    transformsEnabled = true;
    inStartingMode = false;
    // The working set leaves its own starting mode here too, if the controller already has one;
    // both of its flags are settled before ArmBeforeDrawing runs.
    if (DecalSystem::instance && DecalSystem::instance->decalData) {
        DecalData& data = *DecalSystem::instance->decalData;
        data.inStartingMode = false;
        data.createHistory = false;
        data.ArmBeforeDrawing();
    }
    CloseStampSelecter();
    // These two states match transformsEnabled being true; DisableAllButtons flips them together
    // with it.
    watermark->SetActive(false);
    unHideButton->SetActive(false);
}

// Move is a toggle, so without this test the call would start a move instead of ending one.
void DecalTools::MoveOff() {
    if (move) Move();
}

void DecalTools::Highlight(const Ref<Image>& button, bool on) const {
    const Color color = on ? selectColor : Color::white;
    button->SetColor(color);
    // Only the first child follows the button's colour; further children keep theirs.
    if (button->GetNode().ChildCount() > 0) Tint(button->GetNode().Child(0), color);
}

// A press on the other tool selects it and always starts drawing; a press on the current tool
// toggles drawing. The tool starts as PaintBrush with isDrawing false, so the first press on paint
// takes the second branch and turns drawing on, the next turns it off, and a press on erase then
// selects the eraser with drawing on.
void DecalTools::Switch(Tools chosen) {
    MoveOff();
    const Ref<Image>& mine = chosen == Tools::PaintBrush ? paintButton : eracerButton;
    const Ref<Image>& other = chosen == Tools::PaintBrush ? eracerButton : paintButton;
    if (tool != chosen) {
        tool = chosen;
        Highlight(mine, true);
        Highlight(other, false);
        isDrawing = true;
    } else {
        isDrawing = !isDrawing;
        Highlight(mine, isDrawing);
    }
    if (isDrawing && hint) hint->SetActive(false);
    // Starting to draw also stamps once: true for the brush, false for the eraser.
    if (isDrawing && DecalSystem::instance) DecalSystem::instance->Stamp(tool == Tools::PaintBrush);
}

void DecalTools::PaintBrush() {
    Switch(Tools::PaintBrush);
}

void DecalTools::Eracer() {
    Switch(Tools::Eracer);
}

// While the car is being moved the first press only ends the move; it takes a second press to
// stamp.
void DecalTools::Stamp() {
    if (move) {
        Move();
        return;
    }
    if (DecalSystem::instance) DecalSystem::instance->Stamp(true);
}

void DecalTools::StampSelector() {
    MoveOff();
    OpenStampSelecter();
}

void DecalTools::OpenStampSelecter() {
    stampCanvasGroup->SetAlpha(1);
    stampCanvasGroup->blocksTouches = true;
    stampCanvasGroup->interactable = true;
    stampCanvasGroup->GetNode().SetActive(true);
}

void DecalTools::CloseStampSelecter() {
    stampCanvasGroup->SetAlpha(0);
    stampCanvasGroup->blocksTouches = false;
    stampCanvasGroup->interactable = false;
    stampCanvasGroup->GetNode().SetActive(false);  // A closed panel must not take the touches meant for the car.
}

// The brush pointer is hidden for as long as the car is moved, and returns when the move ends.
void DecalTools::Move() {
    move = !move;
    Highlight(moveButton, move);
    if (DecalBrush::instance) DecalBrush::instance->SetPointerVisible(!move);
    const DecalSystem* editor = DecalSystem::instance.Get();
    // The move pointer starts at the car's present place on the screen, so the first LateUpdate
    // leaves the car where it is instead of making it jump to an old pointer.
    if (move && editor && Camera::Main()) pointer = Camera::Main()->WorldToScreen(editor->carPosition->Position());
}

void DecalTools::LateUpdate() {
    const DecalSystem* editor = DecalSystem::instance.Get();
    if (!move || !editor || !Camera::Main()) return;
    const Vec2 world = Camera::Main()->ScreenToWorld(pointer);
    // Only x and y follow the pointer; z is kept, so a move cannot change the car's depth.
    editor->carPosition->SetPosition({world, editor->carPosition->Position().z});
}

void DecalTools::ZoomIn(int direction) {
    MoveOff();
    DecalSystem* editor = DecalSystem::instance.Get();
    if (!editor || numberOfZooms < 1) return;
    // With 4 zooms each step is a quarter: from 0, a direction of 1 gives 0.25 and a direction of
    // -1 stays at 0. The check above keeps the divisor from being zero.
    currentZoom = Clamp01(currentZoom + static_cast<float>(direction) / static_cast<float>(numberOfZooms));
    const float weight = Clamp01(zoomCurve.Evaluate(currentZoom));
    // The curve's weight is clamped, so the scale stays between the two ends: with ends 0.5 and 2,
    // a weight of 0.5 gives 0.5 + 1.5 * 0.5 = 1.25.
    const float s = zoomEnds.x + (zoomEnds.y - zoomEnds.x) * weight;
    // The negative x keeps the holder mirrored at each zoom; a plain s here would turn the car's
    // picture round.
    editor->carPosition->SetLocalScale({-s, s, s});
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vec2 bottomLeft = camera->ScreenToWorld({0, 0}), topRight = camera->ScreenToWorld(Application::ScreenSize());
        // The limits grow with the scale, each side by its own share of the screen's corner: at
        // scale 2, a right edge at world x 5 gives 2 * 5 * 0.65 = 6.5.
        editor->moveLimitTopRight->SetPosition({s * topRight.x * 0.65f, s * topRight.y * 0.2f, 0});
        editor->moveLimitBottomLeft->SetPosition({s * bottomLeft.x * 0.5f, s * bottomLeft.y * 0.7f, 0});
    }
    if (DecalBrush::instance) DecalBrush::instance->UpdatePointer();
}

void DecalTools::Undo() {
    MoveOff();
    if (DecalSystem::instance) DecalSystem::instance->Undo();
}

void DecalTools::Redo() {
    MoveOff();
    if (DecalSystem::instance) DecalSystem::instance->Redo();
}

// One action serves both the hide and the show button, so the new state is worked out first and
// the rest follows from it.
void DecalTools::DisableAllButtons() {
    transformsEnabled = !transformsEnabled;
    for (const Ref<Node>& shown : objectsForDisable) {
        if (shown) shown->SetActive(transformsEnabled);
    }
    watermark->SetActive(!transformsEnabled);
    if (!transformsEnabled) {
        // Drawing is stopped while the interface is hidden; the saved flag lets the player go on
        // as before, drawing or not.
        disableButtonsIsDrawing = isDrawing;
        isDrawing = false;
    } else {
        isDrawing = disableButtonsIsDrawing;
    }
    hideButton->SetActive(transformsEnabled);
    unHideButton->SetActive(!transformsEnabled);
}

void DecalTools::CreateHistory() {
    if (DecalSystem::instance && DecalSystem::instance->decalData) DecalSystem::instance->decalData->CreateHistory();
}

void PaintButton::Bind(Binder& bind) {
    bind.Field("image", image);
    bind.Action("OnPointerDown", this, &PaintButton::OnPointerDown);
    bind.Action("OnPointerExit", this, &PaintButton::OnPointerExit);
}

void PaintButton::Awake() {
    // Read once, before a press can darken it. Both handlers work from this copy, so a colour
    // given to the image later is lost at the next press or exit.
    released = image->GetColor();
}

// Pressed is always its colour less a tenth, released its own colour: a mouse that leaves without pressing
// cannot make it drift brighter.
void PaintButton::OnPointerDown() {
    if (DecalSystem::instance) DecalSystem::instance->Stamp(true);
    image->SetColor({Clamp01(released.r - kPressedDarkening), Clamp01(released.g - kPressedDarkening),
                     Clamp01(released.b - kPressedDarkening), released.a});
}

void PaintButton::OnPointerExit() {
    image->SetColor(released);
}

}  // namespace zv
