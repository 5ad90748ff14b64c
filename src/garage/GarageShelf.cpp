// The workshop's shelf: a button for each kind of part, and one for each part of the chosen kind.
#include <span>

#include "core/AudioManager.h"
#include "core/Extension.h"
#include "core/state/GameData.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/Garage.h"
#include "garage/shop/PartDisplay.h"

namespace zv {
namespace {

// The order here is the order of the buttons, and the first kind is the one whose parts are listed
// when the tab opens: Spoiler here, Intake for performance.
constexpr std::array kVisualKinds{CarParts::Spoiler,      CarParts::Front_Bumber, CarParts::Rear_Bumber,
                                  CarParts::Front_Fender, CarParts::Rear_Fender,  CarParts::Mirror,
                                  CarParts::Rims,         CarParts::Skirt,        CarParts::Hood,
                                  CarParts::Wheel,        CarParts::FlameThrower};
constexpr std::array kPerformanceKinds{CarParts::Intake,     CarParts::Brake,       CarParts::ECU, CarParts::Engine,
                                       CarParts::Exhaust,    CarParts::InterCooler, CarParts::Nos, CarParts::Pistons,
                                       CarParts::Suspension, CarParts::Turbo};
constexpr Color kNotOwnedTint{1, 1, 1, 0.2f};
constexpr int kNoPartIndex = -1;

// The name is how MarkChosen finds a button later, so placing and marking must both use this
// function: 3 gives "Part3", and -1 gives "RemovePart".
std::string PartButtonName(int index) {
    return index == kNoPartIndex ? "RemovePart" : fmt::format("Part{}", index);
}

Image& FaceOf(const Node& button) {
    return *button.Child(0).Get<Image>();
}

// A null part counts as not held, so ChangePart can pass on the result of its lookup untested.
bool Holds(const Collection::CarData& record, const PartPtr& part) {
    return part && Extension::findIndex(record.GetAllOfType(part->part), part) >= 0;
}

}  // namespace

void Garage::OpenShelf() {
    if (tuningDisabled) return;
    shelf->SetActive(true);
    FillCustamizables(true);
}

void Garage::FillCustamizables(bool visual) {
    DestroyChildrenInParent(*customizablesTrans);
    // The two arrays differ in length and therefore in type. Naming the span on one side lets the
    // other convert to it.
    const auto kinds = visual ? std::span<const CarParts>(kVisualKinds) : kPerformanceKinds;
    for (const CarParts kind : kinds) {
        // A kind for which this model has no parts gets no button.
        if (!selectedCarData->GetAllOfType(kind).empty()) PlaceCustBtn(kind);
    }
    PartDisplay::MarkChosen(*shelfTabs, visual ? "ShelfBody" : "ShelfPerformance");
    FillParts(kinds.front());
}

void Garage::PlaceCustBtn(CarParts kind) {
    Node& button = customizablesButton->Instantiate(customizablesTrans.Get());
    // FillParts marks the chosen kind by this same text, so the two must stay equal.
    button.name = ToString(kind);
    FaceOf(button).SetSprite(PartDisplay::KindPicture(kind));
    button.Get<Button>()->Clicked.Add(this, [this, kind] { FillParts(kind); });
}

void Garage::FillParts(CarParts kind) {
    // Set first, because MarkFittedPart and ChangePart read the current kind from here and not
    // from an argument.
    selectedCarCustPartName = kind;
    PartDisplay::MarkChosen(*customizablesTrans, ToString(kind));
    kindName->SetText(PartDisplay::Translated(PartDisplay::KindName(kind, selectedCarObj->electricVehicle)));
    DestroyChildrenInParent(*partsTrans);
    // A kind that the car must have gets no remove button.
    if (!GameData::gameData->collection.IsMustPart(kind)) {
        Node& remove = partsButton->Instantiate(partsTrans.Get());
        remove.name = PartButtonName(kNoPartIndex);
        remove.Get<Button>()->Clicked.Add(this, [this] { ChangePart(kNoPartIndex); });
    }
    if (kind == CarParts::FuelSystem) return;  // Only the shop sells these.
    for (const PartPtr& part : selectedCarData->GetAllOfType(kind)) {
        PlacePartBtn(PartDisplay::PictureOf(*part), part->partnum, Holds(*selectedCarPartOwnData, part), part);
    }
    MarkFittedPart();
}

void Garage::MarkFittedPart() {
    if (!shelf->ActiveSelf()) return;
    // An empty slot maps to -1, which marks the remove button as the chosen one.
    const PartPtr fitted = selectedCarObj->Slot(selectedCarCustPartName);
    PartDisplay::MarkChosen(*partsTrans, PartButtonName(fitted ? fitted->partnum : kNoPartIndex));
}

// Ownership decides what a click does: an owned part is fitted by its number, while any other
// opens its description with the part itself. That choice is fixed when the button is made, so a
// purchase needs a refill to change it.
void Garage::PlacePartBtn(SpritePtr sprite, int index, bool owned, const PartPtr& part) {
    Node& button = partsButton->Instantiate(partsTrans.Get());
    button.name = PartButtonName(index);
    FaceOf(button).SetSprite(std::move(sprite));
    PartDisplay::ShowStage(*part, *button.Require("Stage").Get<Label>());
    button.Require("ForSale").SetActive(!owned);
    if (owned) {
        button.Get<Button>()->Clicked.Add(this, [this, index] { ChangePart(index); });
    } else {
        button.Get<Button>()->Clicked.Add(this, [this, part] { ShowDiscription(part); });
        button.Get<Image>()->SetColor(kNotOwnedTint);
        FaceOf(button).SetColor(kNotOwnedTint);
    }
}

// Both the remove button and the owned parts' buttons end here. A part that is not held, or is
// already fitted, changes nothing on the car, yet the sound and the refresh still follow.
void Garage::ChangePart(int index) {
    if (tuningDisabled) return;
    if (index == kNoPartIndex) {
        selectedCarObj->ClearSlot(selectedCarCustPartName);
    } else if (const PartPtr part = selectedCarData->PartAt(selectedCarCustPartName, index);
               Holds(*selectedCarPartOwnData, part) && !selectedCarObj->DoHavePart(*part)) {
        selectedCarObj->AddPart(part->Clone());
    }
    PlayClip(kFittingClip);
    Initialize();
}

void Garage::ShowDiscription(const PartPtr& part) {
    // Remembered for BuyCarPart, which takes no argument.
    selectedNonPurchaisedPeace = part;
    ObjectDiscription->SetActive(true);
    partName->SetText(PartDisplay::ProductName(*part));
    partPrice->SetText(std::to_string(part->Price()));
    partDesctiption->SetText(PartDisplay::Description(*part));
    partImage->SetSprite(PartDisplay::PictureOf(*part));
}

void Garage::BuyCarPart() {
    // A failed purchase leaves the description open. A second tap after a success finds the part
    // owned and charges nothing.
    if (!selectedNonPurchaisedPeace || !Purchase(selectedNonPurchaisedPeace)) return;
    ObjectDiscription->SetActive(false);
    // Rebuilds the buttons of the current kind, so the new part can be placed as an owned one.
    FillParts(selectedCarCustPartName);
}

}  // namespace zv
