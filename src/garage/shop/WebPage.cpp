// The shop's window: sliding in and out, resizing, and its two tabs.
#include "garage/shop/WebPage.h"

#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "garage/Garage.h"
#include "garage/shop/PartTileGrid.h"

namespace zv {
namespace {

// The share of the remaining way that an animation covers in a second.
constexpr float kOpeningSpeed = 5, kClosingSpeed = 3, kScrollSpeed = 5;
// Canvas units.
constexpr float kEdgeGap = 5, kOpenWithin = 0.55f, kClosedWithin = 1, kOutOfTheWayWithin = 50;
constexpr float kGripRoom = 40;  // Beside the widest window, or its grip would leave the screen.
constexpr float kAtTheTop = 0.995f;
constexpr float kIdleTabAlpha = 0.5f;

// Compares by the order of the enumerators, both ends included, so a model inserted between these
// two would count as well.
bool WearsRivalLivery(CarModel model) {
    return model >= CarModel::R11_i20 && model <= CarModel::R15_SLR;
}

}  // namespace

void ShopWindow::WebPageState::Bind(Binder& bind) {
    bind.Field("page", page);
    bind.Field("button", button);
}

// A page without an `IWebPageState` is simply shown.
void ShopWindow::WebPageState::Activate() const {
    page->SetActive(true);
    button->SetAlpha(1);
    if (IWebPageState* stateScript = page->Peek<IWebPageState>()) stateScript->Initiate();
}

void ShopWindow::WebPageState::Deactivate() const {
    page->SetActive(false);
    button->SetAlpha(kIdleTabAlpha);
}

void ShopWindow::BindWindow(Binder& bind) {
    bind.Field("trans", trans);
    bind.Field("grip", grip);
    bind.Optional("openButton", openButton);
    bind.Field("webPageMinWidth", webPageMinWidth);
    bind.Field("states", states);
    bind.Action<bool>("SetResize", [this](bool follow) { resize = follow; });
}

void WebPage::Bind(Binder& bind) {
    bind.Field("garageSkpt", garageSkpt);
    BindWindow(bind);
    BindCatalogue(bind);
    BindPaint(bind);
    BindDecals(bind);
    bind.Action("SetPage", this, &WebPage::SetPage);
    // `WindowAnimations` holds a single step at a time, so scrolling waits for an idle, open
    // window; otherwise it would cut off an opening or a closing halfway.
    bind.Action("ScrollToTop", [this] {
        if (isOpen && !WindowAnimations) WindowAnimations = &WebPage::ScrollToTop;
    });
    bind.Action("DisplaySearched", this, &WebPage::DisplaySearched);
    bind.Action("DisplaySelectedType", this, &WebPage::DisplaySelectedType);
    bind.Action("FillCatagoryCarNamesButtons", this, &WebPage::FillCatagoryCarNamesButtons);
    bind.Action("CartSelect", this, &WebPage::CartSelect);
    bind.Action("OwnedSelect", this, &WebPage::OwnedSelect);
    bind.Action("Back", this, &WebPage::Back);
    bind.Action("PaintOpenClose", this, &WebPage::PaintOpenClose);
    bind.Action("Paint", this, &WebPage::Paint);
    bind.Action("OpenNewDecalConformation", this, &WebPage::OpenNewDecalConformation);
    bind.Action("CloseNewDecalConformaton", this, &WebPage::CloseNewDecalConformaton);
    bind.Action("BuyNewDecal", this, &WebPage::BuyNewDecal);
}

void WebPage::Start() {
    paintPriceText->SetText(std::to_string(kPaintPrice));
    // A change in coins can make a part affordable or too dear, so the tiles in use redraw their
    // marks.
    GameData::gameData->progress.UpdateCoins.Add(commonSpace.Get(), &PartTileGrid::ShowMarks);
    LoadData();
}

// Does one thing a frame to the window: a running animation comes first, then a changed canvas
// width, then dragging by the grip.
void WebPage::Update() {
    if (!trans->GetNode().ActiveSelf()) return;
    const float width = GetNode().Peek<RectTransform>()->Size().x;
    // The width is stored even while an animation runs, since `OpenEdge` and `ClosedEdge` are
    // computed from it and the animation then heads for the new edge.
    const bool screenChanged = std::exchange(CanvasWidth, width) != width;
    if (WindowAnimations) {
        (this->*WindowAnimations)();
    } else if (screenChanged) {
        WindowAnimations = &WebPage::Opening;
    } else if (resize) {
        Resize();
    }
    // Checked each frame on the paint tab, so the button follows the preview without being told of
    // changes.
    if (currentState == warpzone) payButton->SetInteractable(HasUnpaidPaint());
}

Car& WebPage::ShownCar() const {
    return *garageSkpt->selectedCarObj;
}

CarManagement& WebPage::CarView() const {
    return *garageSkpt->garrageCarManagement;
}

// A hidden window is first placed just beyond the left side. One that is still closing keeps its
// position and turns round from there.
void WebPage::OpenWindow() {
    if (!trans->GetNode().ActiveSelf()) {
        // `Update` does not refresh the width while the window is hidden, and both edges below
        // depend on it.
        CanvasWidth = GetNode().Peek<RectTransform>()->Size().x;
        trans->SetOffsets({OpenEdge(), 0}, {ClosedEdge(), 0});
        trans->GetNode().SetActive(true);
    }
    if (openButton) openButton->SetActive(false);
    TakeTouches(true);
    SetPaintOpen(true);
    WindowAnimations = &WebPage::Opening;
}

// Touches stop at once, but `isOpen` stays true until `Closing` has finished.
void WebPage::CloseWindow() {
    FinishDecalChange();
    searchInputField->Blur();
    TakeTouches(false);
    WindowAnimations = &WebPage::Closing;
}

// A window on its way out must not dress the car any more.
void WebPage::TakeTouches(bool takes) {
    CanvasGroup& group = *trans->GetNode().Get<CanvasGroup>();
    group.interactable = group.blocksTouches = takes;
    grip->SetActive(takes);
}

float WebPage::ClosedEdge() const {
    return -kEdgeGap - CanvasWidth;
}

// Each frame covers a share of the way that is left: at 0.02 seconds the step is 0.1, so an edge
// 400 units away moves 40, then 36. Such steps shrink without quite arriving, hence the jump to
// the exact offsets once both edges are within `kOpenWithin`.
void WebPage::Opening() {
    const float step = Time::Delta() * kOpeningSpeed;
    const float left = Lerp(trans->OffsetMin().x, 0, step), right = Lerp(trans->OffsetMax().x, OpenEdge(), step);
    trans->SetOffsets({left, 0}, {right, 0});
    if (std::abs(left) >= kOpenWithin || std::abs(right - OpenEdge()) >= kOpenWithin) return;
    trans->SetOffsets({0, 0}, {OpenEdge(), 0});
    WindowAnimations = nullptr;
    isOpen = true;
}

// A widened window narrows first, and then slides away.
void WebPage::Closing() {
    const float step = Time::Delta() * kClosingSpeed;
    const float right = Lerp(trans->OffsetMax().x, ClosedEdge(), step);
    // The left edge waits until the right one has passed the open position. On a canvas of 1000
    // with a minimum width of 0.6, a right offset of -200 must fall below -600 before the left
    // edge moves.
    const float left = Lerp(trans->OffsetMin().x, OpenEdge(), right < OpenEdge() ? step : 0);
    trans->SetOffsets({left, 0}, {right, 0});

    const float remaining = right - ClosedEdge();
    // The open button returns while the last units are still sliding, so the player can reopen the
    // window before it is hidden.
    if (remaining < kOutOfTheWayWithin && openButton) openButton->SetActive(true);
    if (remaining >= kClosedWithin) return;
    trans->GetNode().SetActive(false);
    WindowAnimations = nullptr;
    isOpen = false;
}

// Position 1 is the top. Past `kAtTheTop` it is set to exactly 1 and the animation ends, as the
// shrinking steps would otherwise go on.
void WebPage::ScrollToTop() {
    const float position = Lerp(screct->NormalizedPosition(), 1, Time::Delta() * kScrollSpeed);
    screct->SetNormalizedPosition(position > kAtTheTop ? 1 : position);
    if (position > kAtTheTop) WindowAnimations = nullptr;
}

// Turns the pointer's share of the screen into an offset from the right side. On a canvas of 1000,
// a pointer at 70% gives 1000 * (0.7 - 1) + 5 = -295. The clamp keeps the window at least as wide
// as when it opens, and leaves room for the grip.
void WebPage::Resize() {
    const float across = InverseLerp(0, Application::ScreenSize().x, Input::PointerPosition().x);
    trans->SetOffsetMax({Clamp(CanvasWidth * (across - 1) + kEdgeGap, OpenEdge(), -kGripRoom), 0});
}

// All tabs are switched off before the chosen one is switched on, so only one page shows whichever
// was open before.
void WebPage::SetPage(int tab) {
    for (const WebPageState& state : states) state.Deactivate();
    states.at(tab).Activate();
    currentState = tab;
    lockPaint->SetActive(WearsRivalLivery(ShownCar().type));
    SelectWarpColour();
}

}  // namespace zv
