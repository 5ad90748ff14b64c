/*
 * Builds the lists of the values editor (car models, catalogue parts, fitted slots, preset names)
 * and keeps one selection in step across the first three. A click goes from a row to its panel and
 * on to EditorPannel, which holds the chosen model, slot and catalogue row; it then calls back
 * down to recolour rows, scroll the other list and fill the detail views. Rows and panels decide
 * nothing themselves. EditorPannel::Load has to run before clicks are handled, since it creates
 * the rows and slots that the selection methods look up.
 */
#include "devtools/EditorPanels.h"

#include <algorithm>
#include <cmath>

#include "core/model/Collection.h"
#include "core/state/GameData.h"
#include "devtools/EditorDetails.h"
#include "devtools/ValuesEditor.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace zv {
namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

// The whole part of a number, cut toward zero; what is no number shows 0.
std::string Whole(float value) {
    // Infinity and NaN have no integer form, so they are caught before the cast. 12.9 gives "12"
    // and -12.9 gives "-12".
    return std::isfinite(value) ? std::to_string(static_cast<long long>(std::trunc(value))) : "0";
}

}  // namespace

// clang-format off
using P = CarParts;
// The order here is the order of the groups in the catalogue list. The first text heads a group
// there, the second labels the fitted slot. A kind named in kSlotOrder must also have an entry
// here, because PopulateEquipedPanel uses the entry it finds without checking that there is one.
const std::vector<EditorPartsPannel::KindLabels> EditorPartsPannel::kKinds{
    {P::Brake, "Brake", "Brake"}, {P::ECU, "ECU", "ECU"}, {P::Engine, "Engine", "Engine"}, {P::Exhaust, "Exhausts", "Exhaust"},
    {P::InterCooler, "Inter Coolers", "Inter Cooler"}, {P::Nos, "Nitro", "Nitro"}, {P::Pistons, "Pistons", "Pistons"},
    {P::Suspension, "Suspensions", "Suspension"}, {P::Turbo, "Turbos", "Turbo"}, {P::CoolingSystem, "Radiator", "Radiator"},
    {P::Camshaft, "Camshaft", "Camshaft"}, {P::FuelSystem, "Fuel", "Fuel"}, {P::Front_Bumber, "Front Bumber", "Front Bumber"},
    {P::Front_Fender, "Front Fender", "Front Fender"}, {P::Hood, "Hood", "Hood"}, {P::Intake, "Intake", "Intake"},
    {P::Mirror, "Mirror", "Mirror"}, {P::Rear_Bumber, "RearBumber", "Rear Bumber"}, {P::Rear_Fender, "RearFender", "Rear Fender"},
    {P::Rims, "Rims", "Rims"}, {P::Skirt, "Skirt", "Skirt"}, {P::Spoiler, "Spoilers", "Spoiler"},
    {P::FlameThrower, "FlameThrower", "FlameThrower"}, {P::Wheel, "Wheels", "Wheel"}};
// The order of the fitted slots, which differs from kKinds: CoolingSystem, Camshaft and FuelSystem
// come last here but follow Turbo there. A kind left out gets no slot button, so FillAllParts
// would not show a part fitted to it.
const std::vector<CarParts> EditorPartsPannel::kSlotOrder{
    P::Brake, P::ECU, P::Engine, P::Exhaust, P::InterCooler, P::Nos, P::Pistons, P::Suspension, P::Turbo, P::Front_Bumber, P::Front_Fender, P::Hood,
    P::Intake, P::Mirror, P::Rear_Bumber, P::Rear_Fender, P::Rims, P::Skirt, P::Spoiler, P::FlameThrower, P::Wheel, P::CoolingSystem, P::Camshaft,
    P::FuelSystem};
// clang-format on

SpritePtr PartPicture(const CustPart& part) {
    // A part's own picture wins; without one, the picture shared by its kind is used.
    if (SpritePtr own = part.Sprite()) return own;
    return GameData::gameData->collection.carCustmizaionSpritePicks.Get(part.part).Load();
}

// The bars.

void DoubleSlider::Bind(Binder& bind) {
    // Two separate sets of widgets: the first four serve SetValue and SetLimit, the other six
    // SetValue2 and SetLimit2.
    bind.Field("backSlider", backSlider);
    bind.Field("frontSlider", frontSlider);
    bind.Field("backSliderImg", backSliderImg);
    bind.Field("percentage", percentage);
    bind.Field("backSlider2", backSlider2);
    bind.Field("frontSlider2", frontSlider2);
    bind.Field("backsliderImg2", backsliderImg2);
    bind.Field("oldValue", oldValue);
    bind.Field("increasingValue", increasingValue);
    bind.Field("newValue", newValue);
}

// One bar carries the value and the other is put back to 0, so nothing stays from an earlier call.
// 12 sets the back bar to 12 in green and the front to 0; -8 sets the back to 0 and the front to
// -8, with red. 0 takes the red branch, with both bars at 0.
void DoubleSlider::SetValue(float value) {
    const bool gain = value > 0;
    backSliderImg->SetColor(gain ? kGreen : kRed);
    backSlider->SetValueSilently(gain ? value : 0);
    frontSlider->SetValueSilently(gain ? 0 : value);
    percentage->SetText(ToString(value) + "% +");
}

// The back bar takes the larger number and the front the smaller, so the stretch between them is
// the change. 100 to 130 puts 130 behind 100 in green; 100 to 80 puts 100 behind 80 in red. No
// change counts as a loss. The increase is only printed, not checked against the other two.
void DoubleSlider::SetValue2(float before, float increase, float after) {
    oldValue->SetText(Whole(before));
    increasingValue->SetText(Whole(increase));
    newValue->SetText(Whole(after));
    const bool loss = before >= after;
    backSlider2->SetValueSilently(loss ? before : after);
    frontSlider2->SetValueSilently(loss ? after : before);
    backsliderImg2->SetColor(loss ? kRed : kGreen);
    increasingValue->SetColor(loss ? kRed : kGreen);
}

// The front bar shows losses: whatever the range, it reaches as far below 0 as the back bar reaches either way.
void DoubleSlider::SetLimit(float min, float max) {
    // SetLimit(-20, 50) gives the back bar -20 to 50 and the front bar -50 to 0.
    backSlider->SetRange(min, max);
    frontSlider->SetRange(-std::max(std::abs(min), std::abs(max)), 0);
}

// Both bars need the same range here, as SetValue2 shows a change by the difference of their
// lengths.
void DoubleSlider::SetLimit2(float min, float max) {
    backSlider2->SetRange(min, max);
    frontSlider2->SetRange(min, max);
}

// The suspension and weight names come from the caller; the other three are fixed. PartsBtn and
// EquipedBtn do not use this and bind their bars one by one.
void PartBars::Bind(Binder& bind, const char* suspensionName, const char* weightName) {
    bind.Field("speed", speed);
    bind.Field("torque", torque);
    bind.Field(suspensionName, suspension);
    bind.Field("BHPDS", bhp);
    bind.Field(weightName, weight);
}

// The bhp bar is fed from brakeForceIncPercent. The sign of each figure picks its bar and colour
// in DoubleSlider::SetValue.
void PartBars::Show(const CustPart& part) const {
    speed->SetValue(part.speed);
    torque->SetValue(part.torqueIncPercent);
    suspension->SetValue(part.suspensionPercent);
    bhp->SetValue(part.brakeForceIncPercent);
    weight->SetValue(part.weight);
}

// The model buttons.

void CarBtn::Bind(Binder& bind) {
    bind.Optional("carsPannel", carsPannel);
    bind.Field("text", text);
    bind.Field("image", image);
    bind.Optional("normalColor", normalColor);
    bind.Optional("selectedColor", selectedColor);
    bind.Action("SelfSelect", this, &CarBtn::SelfSelect);
}

// Also resets the colour, so a button has to be marked as selected after this call, not before.
void CarBtn::Type(CarModel model) {
    text->SetText(std::string(ToString(model)));
    image->SetColor(normalColor);
    type = model;
}

void CarBtn::SelfSelect() {
    if (carsPannel) carsPannel->ClickedCar(type);
}

void CarBtn::SetSelected() {
    image->SetColor(selectedColor);
}

void CarBtn::UnsetSelected() {
    image->SetColor(normalColor);
}

void EditorCarsPannel::Bind(Binder& bind) {
    bind.Field("content", content);
    bind.Field("editorPannel", editorPannel);
    bind.Field("buttonTemplate", buttonTemplate);
    bind.Field("carsDetailed", carsDetailed);
}

// Old buttons are destroyed before the map forgets them. The models should be distinct: the map
// keeps one button per model, so a repeated one would leave its first button in the list, beyond
// the reach of the next rebuild.
void EditorCarsPannel::PopulateCarBtns(const std::vector<CarModel>& models) {
    for (auto& [model, button] : allHavingBtns) {
        if (button) button->GetNode().DestroyNow();
    }
    allHavingBtns.clear();
    for (const CarModel model : models) {
        const Ref<CarBtn> button = buttonTemplate->Instantiate(&*content).Get<CarBtn>();
        button->GetNode().name = std::string(ToString(model));  // For scripts, which name what they touch.
        button->carsPannel = this;
        button->Type(model);
        allHavingBtns[model] = button;
    }
}

// Changes no colour here: EditorPannel compares the model with the current one and calls
// DeselectSelectedCar and SetSelectedCar if it differs.
void EditorCarsPannel::ClickedCar(CarModel model) {
    editorPannel->SelectedType(model);
}

// A model without a button is tolerated, but one without an entry in settingsCars makes at()
// throw. The car is handed over before UpdateAllSettings so that the refresh works on the new one.
void EditorCarsPannel::SetSelectedCar(CarModel model) {
    if (const auto found = allHavingBtns.find(model); found != allHavingBtns.end()) found->second->SetSelected();
    carsDetailed->selectedCar = editorPannel->valuesEditor->settingsCars.at(model);
    carsDetailed->UpdateAllSettings();
}

// Only recolours the button; the detail view keeps its car until SetSelectedCar replaces it.
void EditorCarsPannel::DeselectSelectedCar(CarModel model) {
    if (const auto found = allHavingBtns.find(model); found != allHavingBtns.end()) found->second->UnsetSelected();
}

// The catalogue's parts.

void PartsBtn::Bind(Binder& bind) {
    bind.Optional("partsPannel", partsPannel);
    bind.Field("selectedPrtImage", selectedPrtImage);
    bind.Field("image", image);
    bind.Field("partname", partname);
    bind.Field("speedDS", bars.speed);
    bind.Field("torqueDS", bars.torque);
    bind.Field("suspensionDS", bars.suspension);
    bind.Field("BHPDS", bars.bhp);
    bind.Field("weightDS", bars.weight);
    bind.Optional("normalColor", normalColor);
    bind.Optional("selectedColor", selectedColor);
    bind.Action("SelfSelect", this, &PartsBtn::SelfSelect);
}

// The picture is taken before the part is moved into custPart, and the name and bars after, since
// they read custPart. Null clears the picture but leaves the last name and bars.
void PartsBtn::CustPart(PartPtr part) {
    image->SetColor(normalColor);
    selectedPrtImage->SetSprite(part ? PartPicture(*part) : nullptr);
    custPart = std::move(part);
    UpdateName();
    UpdateValues();
}

void PartsBtn::UpdateName() {
    if (custPart) partname->SetPlainText(custPart->partname);
}

void PartsBtn::UpdateValues() {
    if (custPart) bars.Show(*custPart);
}

void PartsBtn::SelfSelect() {
    if (partsPannel) partsPannel->ClickedPart(*this);
}

void PartsBtn::SetSelected() {
    image->SetColor(selectedColor);
}

void PartsBtn::UnsetSelected() {
    image->SetColor(normalColor);
}

void EditorPartsPannel::Bind(Binder& bind) {
    bind.Field("content", content);
    bind.Field("editorPannel", editorPannel);
    bind.Field("scroll", scroll);
    bind.Field("headerTemplate", headerTemplate);
    bind.Field("rowTemplate", rowTemplate);
}

// Destroys the present rows, so EditorPannel lets go of its selected row before calling this. A
// model absent from carData2 still gets its headings, with no rows under them.
void EditorPartsPannel::PopulateCarParts(CarModel model) {
    content->DestroyChildren();
    allHavingParts.clear();
    const PartList none;
    const Collection& catalogue = GameData::gameData->collection;
    const bool listed = catalogue.carData2.Contains(model);
    for (const KindLabels& kind : kKinds) {
        PlaceBtns(kind.kind, kind.header, listed ? catalogue.carData2.Get(model).GetAllOfType(kind.kind) : none);
    }
}

// Headings and rows are children of the same content node, so a row's sibling index counts the
// headings above it too; Focus works with that index.
void EditorPartsPannel::PlaceBtns(CarParts kind, const std::string& header, const PartList& parts) {
    std::vector<Ref<PartsBtn>>& rows = allHavingParts[kind];
    rows.clear();
    Node& heading = headerTemplate->Instantiate(&*content);
    heading.Child(0).Get<Label>()->SetText(header);
    for (const PartPtr& part : parts) {
        const Ref<PartsBtn> row = rowTemplate->Instantiate(&*content).Get<PartsBtn>();
        row->partsPannel = this;
        row->CustPart(part);
        rows.push_back(row);
    }
}

// Compares the pointers, not names or values, so an equal-looking copy of a part does not match.
// The result is empty for a null part, an unlisted kind or a part outside this model's list, and
// callers must test it.
Ref<PartsBtn> EditorPartsPannel::GetPartsBtn(const PartPtr& part) const {
    if (!part) return {};
    const auto kind = allHavingParts.find(part->part);
    if (kind == allHavingParts.end()) return {};
    for (const Ref<PartsBtn>& row : kind->second) {
        if (row && row->CustPart() == part) return row;
    }
    return {};
}

// 1 is the top of the list; the place follows the row's share of the rows above it.
void EditorPartsPannel::Focus(const PartsBtn& row) {
    // With 50 children, the one at index 10 gives 1 - 10 / 50 = 0.8. An empty list is left alone,
    // which also avoids dividing by zero.
    const float count = float(content->ChildCount());
    if (count > 0) scroll->SetNormalizedPosition(1 - float(row.GetNode().SiblingIndex()) / count);
}

void EditorPartsPannel::ClickedPart(PartsBtn& row) {
    editorPannel->SelectedCustPartBtn(&row);
}

// The fitted parts.

void EquipedBtn::Bind(Binder& bind) {
    bind.Optional("equipedPannel", equipedPannel);
    bind.Field("typeName", typeName);
    bind.Field("partname", partname);
    bind.Field("image", image);
    bind.Field("selectedPrtImage", selectedPrtImage);
    bind.Field("cond", cond);
    // Spelled unlike the same bars in PartsBtn, speedDs here and speedDS there, so each row type
    // keeps its own names.
    bind.Field("speedDs", bars.speed);
    bind.Field("torqueDs", bars.torque);
    bind.Field("suspnsioinDs", bars.suspension);
    bind.Field("BHPDS", bars.bhp);
    bind.Field("weightDs", bars.weight);
    bind.Optional("normalColor", normalColor);
    bind.Optional("selectedColor", selectedColor);
    bind.Action("SelfSelect", this, &EquipedBtn::SelfSelect);
}

// Null switches cond off and leaves the last picture, name and bars in place, as the update
// methods skip an empty slot.
void EquipedBtn::EquipedPart(PartPtr part) {
    cond->SetActive(part != nullptr);
    if (part) selectedPrtImage->SetSprite(PartPicture(*part));
    equipedPart = std::move(part);
    UpdateName();
    UpdateValues();
}

void EquipedBtn::SetBtn(const std::string& label, CarParts kind) {
    typeName->SetText(label);
    type = kind;
    image->SetColor(normalColor);
}

void EquipedBtn::UpdateName() {
    if (equipedPart) partname->SetPlainText(equipedPart->partname);
}

void EquipedBtn::UpdateValues() {
    if (equipedPart) bars.Show(*equipedPart);
}

void EquipedBtn::SelfSelect() {
    if (equipedPannel) equipedPannel->SetSelected(*this);
}

void EquipedBtn::Select() {
    image->SetColor(selectedColor);
}

void EquipedBtn::DeSelect() {
    image->SetColor(normalColor);
}

void EditorEquipedPannel::Bind(Binder& bind) {
    bind.Field("content", content);
    bind.Field("editorPannel", editorPannel);
    bind.Field("slotTemplate", slotTemplate);
    bind.Field("scroll", scroll);
}

// The new slots start empty and unselected; FillAllParts has to follow to show a car's parts.
void EditorEquipedPannel::PopulateEquipedPanel() {
    for (auto& [kind, button] : equipedParts) {
        if (button) button->GetNode().DestroyNow();
    }
    equipedParts.clear();
    for (const CarParts kind : EditorPartsPannel::kSlotOrder) {
        const auto labels = std::ranges::find(EditorPartsPannel::kKinds, kind, &EditorPartsPannel::KindLabels::kind);
        PlaceBtn(labels->slot, kind);
    }
}

void EditorEquipedPannel::PlaceBtn(const std::string& label, CarParts kind) {
    const Ref<EquipedBtn> button = slotTemplate->Instantiate(&*content).Get<EquipedBtn>();
    button->GetNode().name = "Slot " + label;
    button->equipedPannel = this;
    button->SetBtn(label, kind);
    equipedParts[kind] = button;
}

// Replaces the shown parts but not the colours, so a slot selected earlier stays marked unless
// RemoveAllParts ran first.
void EditorEquipedPannel::FillAllParts(const Car& car) {
    for (const CarParts kind : EditorPartsPannel::kSlotOrder) {
        if (const Ref<EquipedBtn>& button = equipedParts[kind]) button->EquipedPart(car.Slot(kind));
    }
}

// Clears the display only; the car keeps its parts.
void EditorEquipedPannel::RemoveAllParts() {
    for (auto& [kind, button] : equipedParts) {
        if (!button) continue;
        button->EquipedPart(nullptr);
        button->DeSelect();
    }
}

// Passes the click to EditorPannel, which ignores an empty or already selected slot and otherwise
// calls Select on it.
void EditorEquipedPannel::SetSelected(EquipedBtn& slot) {
    editorPannel->SelectedEquiped(&slot);
}

void EditorEquipedPannel::Focus(const EquipedBtn& slot) {
    const float count = float(content->ChildCount());
    if (count > 0) scroll->SetNormalizedPosition(1 - float(slot.GetNode().SiblingIndex()) / count);
}

// The clamp matters if the node's index lies beyond the child count: index 30 with 24 children
// would give -0.25 and becomes 0.
void EditorEquipedPannel::CenterToItem(const Node& row) {
    const float count = float(content->ChildCount());
    if (count > 0) scroll->SetNormalizedPosition(std::clamp(1 - float(row.SiblingIndex()) / count, 0.0f, 1.0f));
}

// The saved presets.

void EditorNameButton::Bind(Binder& bind) {
    bind.Field("text", text);
    bind.Action("SelectSelf", this, &EditorNameButton::SelectSelf);
}

void EditorNameButton::SetUp(const std::string& presetName, ValuesEditor& editor) {
    text->SetPlainText(presetName);
    name = presetName;
    valuesEditor = &editor;
}

void EditorNameButton::SelectSelf() {
    if (valuesEditor) valuesEditor->ClickedName(name);
}

// The hub.

void EditorPannel::Bind(Binder& bind) {
    bind.Field("valuesEditor", valuesEditor);
    bind.Field("carsPannel", carsPannel);
    bind.Field("partsPannel", partsPannel);
    bind.Field("equipedPannel", equipedPannel);
    bind.Field("partsDetailed", partsDetailed);
}

// Follows selectedType, so that must be set first; at() throws if the model has no entry.
const CarPtr& EditorPannel::SelectedCar() const {
    return valuesEditor->settingsCars.at(selectedType);
}

// The order matters: buttons exist before one is marked, the old selections are dropped before
// their rows are rebuilt, and slots are made before they are filled. The brake slot is then
// selected as a start; if it is empty, no slot is selected.
void EditorPannel::Load() {
    carsPannel->PopulateCarBtns(Collection::carTypeInArray);
    selectedType = CarModel::AMG_GT;
    selectedEquiped = nullptr;
    selectedCustPartBtn = nullptr;
    carsPannel->SetSelectedCar(selectedType);
    partsPannel->PopulateCarParts(selectedType);
    equipedPannel->PopulateEquipedPanel();
    equipedPannel->FillAllParts(*SelectedCar());
    partsDetailed->Reset();
    if (const Ref<EquipedBtn>& brake = equipedPannel->equipedParts[CarParts::Brake]) SelectedEquiped(&*brake);
    valuesEditor->UpdateBuildBtn();
}

// Picking the current model again only updates the build button, so the part selection survives.
void EditorPannel::SelectedType(CarModel model) {
    if (model != selectedType) {
        carsPannel->DeselectSelectedCar(selectedType);
        carsPannel->SetSelectedCar(model);
        selectedCustPartBtn = nullptr;
        partsPannel->PopulateCarParts(model);
        equipedPannel->RemoveAllParts();
        // The slot buttons outlive a change of model. If the brake slot was selected before and
        // still remembered here, SelectedEquiped below would take it for no change and return
        // without marking it.
        selectedEquiped = nullptr;
        // Must come before SelectedCar() is read, or the slots would be filled with the former
        // model's parts.
        selectedType = model;
        equipedPannel->FillAllParts(*SelectedCar());
        if (const Ref<EquipedBtn>& brake = equipedPannel->equipedParts[CarParts::Brake]) SelectedEquiped(&*brake);
    }
    selectedType = model;
    valuesEditor->UpdateBuildBtn();
}

// Null only forgets the slot, without recolouring it. The matching catalogue row is marked
// directly rather than through SelectedCustPartBtn, so the two selection methods do not call each
// other.
void EditorPannel::SelectedEquiped(EquipedBtn* slot) {
    if (!slot) {
        selectedEquiped = nullptr;
        return;
    }
    // A click on an empty slot keeps the present selection.
    if (slot == selectedEquiped.Get() || !slot->EquipedPart()) return;
    if (selectedEquiped) selectedEquiped->DeSelect();
    if (selectedCustPartBtn) selectedCustPartBtn->UnsetSelected();
    selectedCustPartBtn = partsPannel->GetPartsBtn(slot->EquipedPart());
    if (selectedCustPartBtn) {
        selectedCustPartBtn->SetSelected();
        partsPannel->Focus(*selectedCustPartBtn);
    }
    partsDetailed->SelectedCustPart(slot->EquipedPart());
    slot->Select();
    selectedEquiped = slot;
    partsDetailed->Havingpart();
}

void EditorPannel::SelectedCustPartBtn(PartsBtn* row) {
    if (!row || row == selectedCustPartBtn.Get() || !row->CustPart()) return;
    if (selectedCustPartBtn) selectedCustPartBtn->UnsetSelected();
    if (selectedEquiped) selectedEquiped->DeSelect();
    selectedCustPartBtn = row;

    const PartPtr& part = row->CustPart();
    // A kind without a slot gets an empty entry from this lookup and falls to the else branch.
    const Ref<EquipedBtn>& slot = equipedPannel->equipedParts[part->part];
    // The slot is marked only if it holds this very part. With brake A fitted, a click on brake B
    // marks B's row, leaves no slot selected and tells the detail view that B is not fitted.
    if (slot && slot->EquipedPart() == part) {
        selectedEquiped = slot;
        slot->Select();
        equipedPannel->Focus(*slot);
        partsDetailed->Havingpart();
    } else {
        selectedEquiped = nullptr;
        partsDetailed->NotHavingButton();
    }
    partsDetailed->SelectedCustPart(part);
    row->SetSelected();
}

}  // namespace zv
