/*
 * Edits parts, gears and cars in place and keeps the developers' panels in step with them. The
 * part editor fills its controls from the selected part, sends each change through Edit into one
 * field of that part, and then refreshes the buttons and, for an equipped part, the car's bars.
 * Gear rows write into the selected car's gear list and report to the car editor, which redraws
 * its bars if the row is the selected one. Controls are filled silently, and text that is not a
 * number is replaced by a remembered one. The bars are drawn after the car has recalculated its
 * specs.
 */
#include "devtools/EditorDetails.h"

#include <cmath>

#include "core/model/PartKinds.h"
#include "core/state/GameData.h"
#include "devtools/EditorPanels.h"
#include "devtools/ValuesEditor.h"
#include "devtools/ValuesEditorData.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "garage/CarStatusBars.h"
#include "cars/CarController.h"
#include "missions/MissionEvents.h"

namespace zv {
namespace {

// The one value of its own that four kinds have, and the range its slider offers.
struct KindValue {
    CarParts kind;
    const char* label;
    float min, max;
};
// Searched by kind, so the order is free. A kind added here also needs its branch in ExtraField,
// since SetUp shows the extra slider only when both know the part.
constexpr KindValue kKindValues[]{
    {CarParts::Brake, "Brake power", 0.1f, 10},
    {CarParts::Engine, "Max RPM", 5000, 11000},
    {CarParts::Nos, "Nos power", 2, 10},
    {CarParts::Suspension, "Ground Clearance", -0.5f, 0.5f},
};

// Null means that the kind has no value of its own. The pointer leads into the constant table and
// stays valid.
const KindValue* KindValueOf(CarParts kind) {
    const auto found = std::ranges::find(kKindValues, kind, &KindValue::kind);
    return found == std::end(kKindValues) ? nullptr : found;
}

// Bars of the car editor: the whole range of what any car reaches.
constexpr float kTorqueBarTop = 1000, kSuspensionBarTop = 10, kBrakeBarTop = 6, kWeightBarTop = 100;
// Room above the strongest stock gear: if that has a torque of 400, the gear sliders reach 600.
constexpr float kTorqueHeadroom = 1.5f;

}  // namespace

// The part editor.

void PartsDetailed::Bind(Binder& bind) {
    bind.Field("editorPannel", editorPannel);
    bind.Field("spriteImage", spriteImage);
    bind.Field("removebtn", removebtn);
    bind.Field("equipbtn", equipbtn);
    bind.Field("speed", speed.slider);
    bind.Field("torque", torque.slider);
    bind.Field("suspension", suspension.slider);
    bind.Field("bhp", bhp.slider);
    bind.Field("weight", weight.slider);
    bind.Field("extraSlider", extra.slider);
    bind.Field("speedt", speed.field);
    bind.Field("torquet", torque.field);
    bind.Field("suspensiont", suspension.field);
    bind.Field("bhpt", bhp.field);
    bind.Field("weightt", weight.field);
    bind.Field("extraInput", extra.field);
    bind.Field("partName", partName);
    bind.Field("extraInputName", extraInputName);
    bind.Field("extraSliderData", extraSliderData);
    bind.Field("extraDataField", extraDataField);
    bind.Action("SpeedValueChanged", this, &PartsDetailed::SpeedValueChanged);
    bind.Action("TorqueValueChanged", this, &PartsDetailed::TorqueValueChanged);
    bind.Action("SuspensionValueChanged", this, &PartsDetailed::SuspensionValueChanged);
    bind.Action("BHPValueChanged", this, &PartsDetailed::BHPValueChanged);
    bind.Action("WeightValueChanged", this, &PartsDetailed::WeightValueChanged);
    bind.Action("ExtraValueChanged", this, &PartsDetailed::ExtraValueChanged);
    bind.Action("NameChanged", this, &PartsDetailed::NameChanged);
    bind.Action("ExtraSettingsOpenClose", this, &PartsDetailed::ExtraSettingsOpenClose);
    bind.Action("Equip", this, &PartsDetailed::Equip);
    bind.Action("Remove", this, &PartsDetailed::Remove);
}

// Choosing the same part again does not refill the controls. With no part the controls keep their
// old figures, but Edit refuses to write.
void PartsDetailed::SelectedCustPart(PartPtr part) {
    valueChangingPos = false;
    if (part == selectedCustPart) return;
    selectedCustPart = std::move(part);
    if (selectedCustPart) SetUp();
}

void PartsDetailed::SetUp() {
    // While this is up, Edit returns at once, so a handler set off by filling the controls cannot
    // write back into the part.
    valueChangingPos = true;
    const CustPart& part = *selectedCustPart;
    spriteImage->SetSprite(PartPicture(part));
    const auto show = [](Value& value, float number) {
        value.slider->SetValueSilently(number);
        value.field->SetTextSilently(TwoDecimals(number));
        // The remembered number is what the field goes back to when the typed text cannot be read.
        value.temp = number;
    };
    show(speed, part.speed);
    show(torque, part.torqueIncPercent);
    show(suspension, part.suspensionPercent);
    show(bhp, part.brakeForceIncPercent);
    show(weight, part.weight);
    partName->SetTextSilently(part.partname);

    const KindValue* own = KindValueOf(part.part);
    float* field = ExtraField();
    // The table goes by the part's stated kind and ExtraField by its actual class; the slider
    // shows only if both give a result.
    extraSliderData->SetActive(own && field);
    if (own && field) {
        extraInputName->SetText(own->label);
        // The range comes before the value, or the value would be held to the range of the part
        // shown before. An engine with a MaxRPM of 12000 shows 11000 here, while the part keeps
        // 12000 until it is edited.
        extra.slider->SetRange(own->min, own->max);
        extra.slider->SetValueSilently(*field);  // Kept within the range, while the part keeps its own value.
        extra.temp = extra.slider->GetValue();
        extra.field->SetTextSilently(TwoDecimals(extra.temp));
    }
    valueChangingPos = false;
}

// With no part selected every cast gives null, and so does the method. The pointer leads into the
// selected part, so it is fetched anew for each use and not stored.
float* PartsDetailed::ExtraField() const {
    CustPart* part = selectedCustPart.get();
    if (auto* brake = dynamic_cast<Brake*>(part)) return &brake->BrakeForce;
    if (auto* engine = dynamic_cast<Engine*>(part)) return &engine->MaxRPM;
    if (auto* nos = dynamic_cast<Nos*>(part)) return &nos->nospower;
    if (auto* own = dynamic_cast<Suspension*>(part)) return &own->groundClearance;
    return nullptr;
}

// A typed number sets the slider without its change handler, so a value outside its range stays until the slider moves.
void PartsDetailed::Edit(Value& value, bool fromSlider, float* target, bool showWhole) {
    // A null target means no part is selected or the part has no such value.
    if (valueChangingPos || !selectedCustPart || !target) return;
    if (fromSlider) {
        *target = value.slider->GetValue();
        // The field shows the number rounded, while the part keeps the slider's full value.
        value.field->SetTextSilently(TwoDecimals(*target));
    } else if (const std::optional<float> typed = ParseLenientFloat(value.field->Text())) {
        value.slider->SetValueSilently(*typed);
        value.temp = *typed;
        *target = *typed;
    } else {
        // Unreadable text leaves the part as it was, so the return skips the refresh of the other
        // panels.
        value.field->SetTextSilently(showWhole ? ToString(value.temp) : TwoDecimals(value.temp));
        return;
    }
    ValueChanged();
}

void PartsDetailed::SpeedValueChanged(bool fromSlider) {
    Edit(speed, fromSlider, selectedCustPart ? &selectedCustPart->speed : nullptr, false);
}
void PartsDetailed::TorqueValueChanged(bool fromSlider) {
    Edit(torque, fromSlider, selectedCustPart ? &selectedCustPart->torqueIncPercent : nullptr, false);
}
void PartsDetailed::SuspensionValueChanged(bool fromSlider) {
    Edit(suspension, fromSlider, selectedCustPart ? &selectedCustPart->suspensionPercent : nullptr, false);
}
// Despite the name, this edits the part's brake force percentage, the figure SetUp shows on the
// same slider.
void PartsDetailed::BHPValueChanged(bool fromSlider) {
    Edit(bhp, fromSlider, selectedCustPart ? &selectedCustPart->brakeForceIncPercent : nullptr, false);
}
// The weight differs from the others in one point: after unreadable text it is shown in full and
// not cut to two decimals.
void PartsDetailed::WeightValueChanged(bool fromSlider) {
    Edit(weight, fromSlider, selectedCustPart ? &selectedCustPart->weight : nullptr, true);
}
void PartsDetailed::ExtraValueChanged(bool fromSlider) {
    Edit(extra, fromSlider, ExtraField(), false);
}

// A part on the car also changes the car's figures, so the bars are redrawn only when an equipped
// slot is selected.
void PartsDetailed::ValueChanged() {
    if (editorPannel->selectedCustPartBtn) editorPannel->selectedCustPartBtn->UpdateValues();
    if (editorPannel->selectedEquiped) {
        editorPannel->selectedEquiped->UpdateValues();
        editorPannel->carsPannel->carsDetailed->UpdatePerformanceSlilders();
    }
}

// A name has no effect on the figures, so only the two buttons are updated and no specs are
// recalculated.
void PartsDetailed::NameChanged() {
    if (!selectedCustPart) return;
    selectedCustPart->partname = partName->Text();
    if (editorPannel->selectedCustPartBtn) editorPannel->selectedCustPartBtn->UpdateName();
    if (editorPannel->selectedEquiped) editorPannel->selectedEquiped->UpdateName();
}

void PartsDetailed::ExtraSettingsOpenClose() {
    extraDataField->SetActive(!extraDataField->ActiveSelf());
}

PartPtr PartsDetailed::GetEquippedPart(const Car& car, CarParts kind) {
    return car.Slot(kind);
}

// Does nothing unless a part is selected in the list, which is where the part comes from.
void PartsDetailed::Equip() {
    if (!editorPannel->selectedCustPartBtn) return;
    const CarPtr& car = editorPannel->SelectedCar();
    const PartPtr part = editorPannel->selectedCustPartBtn->CustPart();
    const CarParts kind = part->part;
    // Both scores are taken before AddPart, because afterwards the slot no longer holds the old
    // part.
    const float before = PartScore(GetEquippedPart(*car, kind).get()), after = PartScore(part.get());

    car->AddPart(part);
    CarsDetailed& carsDetailed = *editorPannel->carsPannel->carsDetailed;
    carsDetailed.UpdatePerformanceSlilders();
    editorPannel->equipedPannel->FillAllParts(*car);
    // Looked up after FillAllParts, so that the selection lands on the slot as it now stands.
    if (const Ref<EquipedBtn>& slot = editorPannel->equipedPannel->equipedParts[kind]) {
        editorPannel->SelectedEquiped(&*slot);
    }
    // Only a performance part with a strictly higher score counts as an upgrade: going from 40 to
    // 55 raises the event, from 40 to 40 does not. It comes last, when the car and the panels
    // already show the new part.
    if (Car::IsPerformance(kind) && before < after && !MissionEvents::OnVehicleUpgrade.Empty()) {
        Guarded("the upgrade event", [] { MissionEvents::OnVehicleUpgrade(); });
    }
}

void PartsDetailed::Remove() {
    if (!editorPannel->selectedCustPartBtn) return;
    const CarPtr& car = editorPannel->SelectedCar();
    car->RemovePart(*editorPannel->selectedCustPartBtn->CustPart());
    editorPannel->carsPannel->carsDetailed->UpdatePerformanceSlilders();
    editorPannel->equipedPannel->FillAllParts(*car);
    // The button is deselected while the panel still refers to it; the next line clears that
    // reference.
    if (editorPannel->selectedEquiped) editorPannel->selectedEquiped->DeSelect();
    editorPannel->SelectedEquiped(nullptr);
    NotHavingButton();
}

// A part the car must have can be replaced but not taken off, so for such a slot neither button is
// shown.
void PartsDetailed::Havingpart() {
    const Ref<EquipedBtn>& slot = editorPannel->selectedEquiped;
    const bool must = slot && GameData::gameData->collection.IsMustPart(slot->type);
    removebtn->SetActive(!must);
    equipbtn->SetActive(false);
}

void PartsDetailed::NotHavingButton() {
    removebtn->SetActive(false);
    equipbtn->SetActive(true);
}

// A gear row.

void GearSettingsButton::Bind(Binder& bind) {
    bind.Field("colorImage", colorImage);
    bind.Optional("selectedColor", selectedColor);
    bind.Optional("normalColor", normalColor);
    bind.Field("gr_Txt", gr_Txt);
    bind.Field("torqueSlider", torqueSlider);
    bind.Field("torqueInputfield", torqueInputfield);
    bind.Field("topSpeed", topSpeed);
    bind.Action("TorqueSliderChanged", this, &GearSettingsButton::TorqueSliderChanged);
    bind.Action("TorqueValueChanged", this, &GearSettingsButton::TorqueValueChanged);
    bind.Action("SpeedChanged", this, &GearSettingsButton::SpeedChanged);
    bind.Action("SelectSelf", this, &GearSettingsButton::SelectSelf);
}

// The row remembers its place and not the gear's address, because the gear list is resized and its
// elements can move.
void GearSettingsButton::Gear(CarsDetailed& editor, std::size_t place) {
    carsDetailed = &editor;
    index = place;
    UpdateValues();
}

// Looks the gear up at each call. Null means no editor, no selected car, or a place past the end
// of a shortened list. The pointer must not be kept across a resize of the list.
Gears::Gear* GearSettingsButton::GetGear() const {
    if (!carsDetailed || !carsDetailed->selectedCar) return nullptr;
    std::vector<Gears::Gear>& gears = carsDetailed->selectedCar->gearSet.gears;
    return index < gears.size() ? &gears[index] : nullptr;
}

void GearSettingsButton::UpdateValues() {
    const Gears::Gear* gear = GetGear();
    if (!gear) return;
    // Gear 0 is neutral and is shown as N.
    gr_Txt->SetText(gear->gear == 0 ? "N" : std::to_string(gear->gear));
    torqueSlider->SetValueSilently(gear->torque);
    torqueInputfield->SetTextSilently(ToString(gear->torque));
    topSpeed->SetTextSilently(ToString(gear->speed));
    torquevaltemp = gear->torque;
    speedvaltemp = gear->speed;
    // Refilling a row also removes its highlight, so a row is selected after it has been filled.
    colorImage->SetColor(normalColor);
}

void GearSettingsButton::TorqueSliderChanged() {
    Gears::Gear* gear = GetGear();
    if (!gear) return;
    torqueInputfield->SetTextSilently(ToString(torqueSlider->GetValue()));
    gear->torque = torqueSlider->GetValue();
    carsDetailed->GearValuesChanged(*this);
}

void GearSettingsButton::TorqueValueChanged() {
    Gears::Gear* gear = GetGear();
    if (!gear) return;
    if (const std::optional<float> typed = ParseLenientFloat(torqueInputfield->Text())) {
        // Set silently, so that the slider's own handler does not run and write the slider's
        // figure over the typed one.
        torqueSlider->SetValueSilently(*typed);
        gear->torque = torquevaltemp = *typed;
        carsDetailed->GearValuesChanged(*this);
    } else {
        torqueInputfield->SetTextSilently(ToString(torquevaltemp));
    }
}

// The speed has no slider, so the typed number goes straight into the gear.
void GearSettingsButton::SpeedChanged() {
    Gears::Gear* gear = GetGear();
    if (!gear) return;
    if (const std::optional<float> typed = ParseLenientFloat(topSpeed->Text())) {
        gear->speed = speedvaltemp = *typed;
        carsDetailed->GearValuesChanged(*this);
    } else {
        topSpeed->SetTextSilently(ToString(speedvaltemp));
    }
}

void GearSettingsButton::SelectSelf() {
    if (carsDetailed) carsDetailed->SelectedGear(this);
}

void GearSettingsButton::SetSelected() {
    colorImage->SetColor(selectedColor);
}

void GearSettingsButton::DesetSelected() {
    colorImage->SetColor(normalColor);
}

// The car editor.

void CarsDetailed::Bind(Binder& bind) {
    bind.Field("carsPannel", carsPannel);
    bind.Field("speedSlider", speedSlider);
    bind.Field("torqueSlider", torqueSlider);
    bind.Field("suspensionSlider", suspensionSlider);
    bind.Field("bhpSlider", bhpSlider);
    bind.Field("weightSlider", weightSlider);
    bind.Field("noOfGearsInput", noOfGearsInput);
    bind.Field("gearCondent", gearCondent);
    bind.Field("gearSettings", gearSettings);
    bind.Field("rowTemplate", rowTemplate);
    bind.Action("OnGearChanged", this, &CarsDetailed::OnGearChanged);
    bind.Action("OpenCloseGearPannel", this, &CarsDetailed::OpenCloseGearPannel);
}

// Sets the fixed ends of the bars, and finds the upper end of the gear sliders from the strongest
// gear of any stock car.
void CarsDetailed::Start() {
    speedSlider->SetLimit2(0, CarStatusBars::topSpeedPossible);
    torqueSlider->SetLimit2(0, kTorqueBarTop);
    suspensionSlider->SetLimit2(0, kSuspensionBarTop);
    bhpSlider->SetLimit2(0, kBrakeBarTop);
    weightSlider->SetLimit(0, kWeightBarTop);
    weightSlider->SetLimit2(0, CarStatusBars::topPerformancePointsPossible);
    for (const CarPtr& car : GameData::gameData->stockCarCondition.GetValues()) {
        for (const Gears::Gear& gear : car->gearSet.gears) torqueTop = std::max(torqueTop, gear.torque * kTorqueHeadroom);
    }
}

void CarsDetailed::UpdateAllSettings() {
    if (!selectedCar) return;
    selectedCar->CalculateAllSpecs();
    numberOfGears = int(selectedCar->gearSet.gears.size());
    // The list includes neutral, but the field counts forward gears only: a list of 6 shows 5.
    noOfGearsInput->SetTextSilently(std::to_string(numberOfGears - 1));
    UpdateGears();
    // The highest gear is selected to begin with, and selecting it also draws the bars.
    if (!gearsbtns.empty()) SelectedGear(&*gearsbtns.back());
}

// Rebuilds all rows from the car's list after bringing the list to numberOfGears entries, neutral
// included.
void CarsDetailed::UpdateGears() {
    for (const Ref<GearSettingsButton>& row : gearsbtns) {
        if (row) row->GetNode().DestroyNow();
    }
    gearsbtns.clear();
    std::vector<Gears::Gear>& gears = selectedCar->gearSet.gears;
    // This changes the car itself: going from 6 entries to 4 drops gears 4 and 5 with their
    // values, and raising the count again brings back empty ones.
    gears.resize(std::size_t(std::max(numberOfGears, 0)));
    for (std::size_t i = 0; i < gears.size(); ++i) {
        gears[i].gear = std::uint8_t(i);  // A new gear starts at 0/0 with its own number.
        const Ref<GearSettingsButton> row = rowTemplate->Instantiate(&*gearCondent).Get<GearSettingsButton>();
        if (torqueTop > 0) row->torqueSlider->SetRange(0, torqueTop);  // Before the gear: its value is still 0.
        row->GetNode().name = "Gear" + std::to_string(i);
        gearsbtns.push_back(row);
        // Fills the row from the list, so it must come after the resize and the numbering.
        row->Gear(*this, i);
    }
}

void CarsDetailed::OnGearChanged() {
    const std::optional<float> typed = ParseLenientFloat(noOfGearsInput->Text());
    // Refuses text, fractions such as 4.5, and anything beyond 1048576 either way, so the
    // conversion to int and the + 1 below cannot overflow. A refused entry puts the present count
    // back.
    if (!typed || *typed != std::trunc(*typed) || std::abs(*typed) > float(1 << 20)) {
        noOfGearsInput->SetTextSilently(std::to_string(numberOfGears - 1));
        return;
    }
    const int forward = int(*typed);
    // An unchanged count ends here, which spares the rows and their selection.
    if (forward + 1 == numberOfGears) return;
    if (ValuesEditor::instance && ValuesEditor::instance->playerCar && ValuesEditor::instance->playerCar->controller) {
        CarController& controller = *ValuesEditor::instance->playerCar->controller;
        // The player's car goes to gear 0 before the list changes, so it does not hold the number
        // of a gear that is about to be dropped.
        controller.currentGear = controller.currentGearTemp = 0;
    }
    // The limits count neutral too: 5 typed asks for 6 entries. The field is then rewritten,
    // because the clamp may have changed the number.
    numberOfGears = std::clamp(forward + 1, kFewestGears, kMostGears);
    noOfGearsInput->SetTextSilently(std::to_string(numberOfGears - 1));
    UpdateGears();
}

// Choosing the selected row again does nothing; otherwise the old row loses its highlight before
// the new one is remembered.
void CarsDetailed::SelectedGear(GearSettingsButton* row) {
    if (!row || row == selectedGear.Get()) return;
    if (selectedGear) selectedGear->DesetSelected();
    row->SetSelected();
    selectedGear = row;
    UpdatePerformanceSlilders();
}

// The bars show the selected gear only, so edits to other rows need no redraw.
void CarsDetailed::GearValuesChanged(const GearSettingsButton& row) {
    if (&row == selectedGear.Get()) UpdatePerformanceSlilders();
}

void CarsDetailed::UpdatePerformanceSlilders() {
    if (!selectedCar) return;
    Car& car = *selectedCar;
    // The percentages read below are results of this calculation, so it must run first.
    car.CalculateAllSpecs();
    const Gears::Gear* gear = selectedGear ? selectedGear->GetGear() : nullptr;
    // The bonus is a percentage of the base: a base of 200 with a bonus of 10 gives a change of 20
    // and a total of 220. Without a selected gear or a brake the base is 0, and so are the change
    // and the total.
    const auto show = [](DoubleSlider& bar, float bonus, float base) {
        bar.SetVal(bonus);
        const float change = base * bonus / 100;
        bar.SetValue2(base, change, base + change);
    };
    show(*speedSlider, car.speed, gear ? gear->speed : 0);
    show(*torqueSlider, car.torqueIncPercent, gear ? gear->torque : 0);
    // Here and for the weight, the field with the trailing underscore is the base and the plain
    // one is the percentage.
    show(*suspensionSlider, car.suspensionSpring, car.suspensionSpring_);
    show(*bhpSlider, car.brakeForceIncPercent, car.brake() ? car.brake()->BrakeForce : 0);
    show(*weightSlider, car.weight, car.weight_);
}

void CarsDetailed::OpenCloseGearPannel() {
    gearSettings->SetActive(!gearSettings->ActiveSelf());
}

}  // namespace zv
