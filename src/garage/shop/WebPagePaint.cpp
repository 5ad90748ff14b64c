// The paint booth.
#include "cars/CarManagement.h"
#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "decals/RecentColors.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "garage/Garage.h"
#include "garage/shop/PartDisplay.h"
#include "garage/shop/WebPage.h"

namespace zv {
namespace {

// PaintOpenClose keeps the drawer's button blocked for this long after each tap.
constexpr float kDrawerSeconds = 0.3f;
// Names of side buttons as well as layers: SelectColourChangePartButton tests for both before it
// looks up a layer, so "all" needs no layer of its own.
constexpr char kAllLayers[] = "all", kBodyLayer[] = "BodyLayer";
// Both wheels share one part, so one layer stands for the pair.
constexpr char kRimLayer[] = "FrontRim", kCaliperLayer[] = "BackBrakeCaliper";

// The part is tested first, because a layer may hold none and there would be nothing to read
// `paintable` from.
bool TakesPaint(const CarManagement::CarPartsReqrs& layer) {
    return layer.part && layer.part->paintable;
}

// Gives `car` the colours of `sample`, kind by kind.
void CopyPaint(const Car& sample, Car& car) {
    car.body->color = sample.body->color;
    car._rimLightValue = sample._rimLightValue;
    // The loop runs over the parts of `car`, and only a colour crosses over. A part that is merely
    // tried on `sample` is therefore not fitted by this, and a kind that `sample` lacks keeps its
    // old colour.
    for (const PartPtr& part : car.GetAllParts()) {
        if (const PartPtr painted = sample.Slot(part->part)) part->color = painted->color;
    }
}

// The colours that `sample` would give `car`, each once: the body's first, then the parts' kind by kind.
std::vector<Color> NewColours(const Car& sample, const Car& car) {
    std::vector<Color> colours;
    const auto add = [&colours](Color colour) {
        // If body, rims and caliper all turn the same blue, the list holds one blue. The rim light
        // is no colour here, so a change of that alone gives an empty list.
        if (std::ranges::find(colours, colour) == colours.end()) colours.push_back(colour);
    };
    if (sample.body->color != car.body->color) add(sample.body->color);
    for (const PartPtr& part : car.GetAllParts()) {
        const PartPtr painted = sample.Slot(part->part);
        if (painted && painted->color != part->color) add(painted->color);
    }
    return colours;
}

bool HaveSamePaint(const Car& a, const Car& b) {
    const auto matches = [&a, &b](CarParts kind) {
        // A kind that either car lacks counts as equal, since CopyPaint would have nothing to copy
        // from or to.
        return !a.Slot(kind) || !b.Slot(kind) || a.Slot(kind)->color == b.Slot(kind)->color;
    };
    return a.body->color == b.body->color && a._rimLightValue == b._rimLightValue &&
           std::ranges::all_of(Car::AllParts, matches);
}

}  // namespace

void ShopPaint::BindPaint(Binder& bind) {
    bind.Field("lockPaint", lockPaint);
    bind.Field("buttonSpaceWarpZone", buttonSpaceWarpZone);
    bind.Field("colorPicker", colorPicker);
    bind.Field("rimLightSlider", rimLightSlider);
    bind.Field("payButton", payButton);
    bind.Field("paintPriceText", paintPriceText);
    bind.Field("recentPaint", recentPaint);
    bind.Field("paintButotnAnimator", paintButotnAnimator);
    bind.Field("paintButton", paintButton);
}

// Starts from a fresh copy of the shown car, which drops unpaid paint and tried parts alike.
void WebPage::SelectWarpColour() {
    ShowPreview(ShownCar().Clone());
    garageSkpt->ShowStats();
    rimLightSlider->SetValueSilently(ShownCar()._rimLightValue);
    FillColourpartsNames();  // After the preview: until then the view may hold a part that was only tried.
    SelectColourChangePartButton(kBodyLayer);
}

void WebPage::ShowPreview(CarPtr preview) {
    // The garage and the view get the same object, not two copies: the colour handlers write
    // through the view, while HasUnpaidPaint and Paint read `selectedCarTemp`. This copy of the
    // pointer must come before the move below.
    garageSkpt->selectedCarTemp = preview;
    CarView().ShowParked(std::move(preview));
}

void WebPage::FillColourpartsNames() {
    const auto place = [this](const std::string& layerName, std::string_view label, CarParts pictured) {
        Button& button = PlaceSideButton(
            *buttonSpaceWarpZone, layerName, PartDisplay::Translated(label),
            pictured == CarParts::Body ? LoadSprite("parts/paint") : PartDisplay::KindPicture(pictured));
        // `layerName` is captured by value because the click comes long after this call has ended.
        button.Clicked.Add(this, [this, layerName] { SelectColourChangePartButton(layerName); });
    };
    // Without this each visit would add a second set of buttons to the first.
    buttonSpaceWarpZone->DestroyChildren();
    CarManagement& view = CarView();
    if (view.car->body->paintable) {
        place(kAllLayers, "All Parts", CarParts::Body);
        place(kBodyLayer, view.Layer("Body").name, CarParts::Body);
    }
    for (const auto& [layerName, layer] : view.carParts) {
        // Wheel layers are passed over in the loop and added below it, one button for the rims and
        // one for the calipers.
        const bool onWheels = layer.carPart == CarParts::Rims || layer.carPart == CarParts::Brake;
        if (TakesPaint(layer) && !onWheels) place(layerName, layer.name, layer.carPart);
    }
    if (TakesPaint(view.Layer(kRimLayer))) place(kRimLayer, "Rims", CarParts::Rims);
    if (TakesPaint(view.Layer(kCaliperLayer))) place(kCaliperLayer, "Brake Caliper", CarParts::Brake);
}

void WebPage::SelectColourChangePartButton(const std::string& layerName) {
    PartDisplay::MarkChosen(*buttonSpaceWarpZone, layerName);
    rimLightSlider->GetNode().Parent()->SetActive(layerName == kRimLayer);  // With its caption.

    CarManagement& view = CarView();
    if (layerName == kAllLayers) {
        // The handlers ask for the view, and below for the layer by name, at every call. They keep
        // no reference to a car or part that the preview may replace while the picker is open.
        PickColour(view.car->body->color, "All parts", [this](Color colour) { CarView().ChangeAllColour(colour); });
    } else if (layerName == kBodyLayer) {
        PickColour(view.car->body->color, "Body", [this](Color colour) { CarView().car->body->color = colour; });
    } else {
        const CarManagement::CarPartsReqrs& layer = view.Layer(layerName);
        PickColour(layer.part->color, layer.name,
                   [this, layerName](Color colour) { CarView().Layer(layerName).part->color = colour; });
    }
}

void WebPage::PickColour(Color initial, const std::string& title, std::function<void(Color)> apply) {
    const auto repaint = [this, apply = std::move(apply)](Color colour) {
        // The colour has to be in place before the view is told of the change.
        apply(colour);
        CarView().ChangeColour();
    };
    // Both callbacks of the picker do the same work.
    colorPicker->Open(initial, PartDisplay::Translated(title), repaint, repaint);
}

// The flag flips at once but the button comes back only after the delay, so a quick second tap
// cannot turn the drawer round halfway.
void WebPage::PaintOpenClose() {
    SetPaintOpen(!paintOpen);
    paintButton->SetInteractable(false);
    Invoke("EnablePaintButton", kDrawerSeconds, [this] { EnablePaintButton(); });
}

// The flag and the animator change together; with only one of them set, the next toggle would go
// the wrong way.
void WebPage::SetPaintOpen(bool open) {
    paintOpen = open;
    paintButotnAnimator->SetBool("Open", open);
}

void WebPage::EnablePaintButton() {
    paintButton->SetInteractable(true);
}

bool WebPage::HasUnpaidPaint() const {
    return !HaveSamePaint(*garageSkpt->selectedCarTemp, ShownCar());
}

void WebPage::Paint() {
    if (!HasUnpaidPaint()) return;  // So a second tap costs nothing.
    GameData& game = *GameData::gameData;
    // The coins go first: if they do not suffice, neither car has changed and the preview keeps
    // its unpaid paint.
    if (!game.progress.SpendCoins(kPaintPrice)) {
        Notices::Show("what", "shop.no-coins", Notices::kLongSeconds);
        return;
    }
    // Every layer painted since the last purchase is paid for, so each of its colours is a recent one; the colour
    // still in the picker was chosen last and goes first.
    std::vector<Color> paid = NewColours(*garageSkpt->selectedCarTemp, ShownCar());
    // With red, blue and green paid and blue in the picker, the rotation gives red, green, blue.
    // The last one handed to SetRecentColor is the one that ends up in front.
    if (const auto open = std::ranges::find(paid, colorPicker->Current()); open != paid.end()) {
        std::rotate(open, open + 1, paid.end());
    }
    // Must follow NewColours, which finds no difference once the colours are copied, and precede
    // the save, which would otherwise miss them.
    CopyPaint(*garageSkpt->selectedCarTemp, ShownCar());
    game.SaveData();
    for (const Color colour : paid) recentPaint->SetRecentColor(colour);
    garageSkpt->PaintSound();
}

}  // namespace zv
