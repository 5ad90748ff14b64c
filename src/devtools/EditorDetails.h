// The values editor's two editors: one catalogue part's values and fitting, and one model's bars and gears.
#pragma once

#include <string>
#include <vector>

#include "core/model/Car.h"
#include "engine/scene/Component.h"

namespace zv {

class CarsDetailed;
class DoubleSlider;
class EditorCarsPannel;
class EditorPannel;
class Image;
class Label;
class Slider;
class TextInput;

class PartsDetailed : public Component {
public:
    void Bind(Binder& bind) override;

    // Showing.
    void SelectedCustPart(PartPtr part);
    const PartPtr& SelectedCustPart() const { return selectedCustPart; }
    void Reset() { selectedCustPart = nullptr; }  // The next part shown is read anew, even the same one.
    void Havingpart();
    void NotHavingButton();

    // Editing: from the slider (true) or when its field's editing ends (false).
    void SpeedValueChanged(bool fromSlider);
    void TorqueValueChanged(bool fromSlider);
    void SuspensionValueChanged(bool fromSlider);
    void BHPValueChanged(bool fromSlider);
    void WeightValueChanged(bool fromSlider);
    void ExtraValueChanged(bool fromSlider);
    void NameChanged();
    void ExtraSettingsOpenClose();
    void ValueChanged();

    // Fitting.
    void Equip();
    void Remove();
    static PartPtr GetEquippedPart(const Car& car, CarParts kind);

    Ref<EditorPannel> editorPannel;

private:
    // One edited value: its slider, its field, the last accepted number and the part's field.
    struct Value {
        Ref<Slider> slider;
        Ref<TextInput> field;
        float temp = 0;
    };

    void SetUp();
    void Edit(Value& value, bool fromSlider, float* target, bool showWhole);
    float* ExtraField() const;

    Ref<Image> spriteImage;
    Ref<Node> removebtn, equipbtn, extraSliderData, extraDataField;
    Value speed, torque, suspension, bhp, weight, extra;
    Ref<TextInput> partName;
    Ref<Label> extraInputName;
    PartPtr selectedCustPart;
    bool valueChangingPos = false;
};

// One gear of the car editor. It names its gear by place, as the list is rebuilt when the gear count changes.
class GearSettingsButton : public Component {
public:
    void Bind(Binder& bind) override;

    void Gear(CarsDetailed& editor, std::size_t index);
    Gears::Gear* GetGear() const;
    void UpdateValues();
    void TorqueSliderChanged();
    void TorqueValueChanged();
    void SpeedChanged();
    void SelectSelf();
    void SetSelected();
    void DesetSelected();

    Ref<CarsDetailed> carsDetailed;
    Ref<Image> colorImage;
    Color selectedColor = Color::white, normalColor = Color::white;
    Ref<Label> gr_Txt;
    Ref<Slider> torqueSlider;
    Ref<TextInput> torqueInputfield, topSpeed;
    float torquevaltemp = 0, speedvaltemp = 0;

private:
    std::size_t index = 0;
};

class CarsDetailed : public Component {
public:
    static constexpr int kFewestGears = 4, kMostGears = 12;  // Neutral included.

    void Bind(Binder& bind) override;

    void UpdateAllSettings();
    void UpdatePerformanceSlilders();
    void SelectedGear(GearSettingsButton* row);
    void GearValuesChanged(const GearSettingsButton& row);
    void OnGearChanged();
    void UpdateGears();
    void OpenCloseGearPannel();

    CarPtr selectedCar;
    int numberOfGears = 0;
    std::vector<Ref<GearSettingsButton>> gearsbtns;
    Ref<GearSettingsButton> selectedGear;

private:
    void Start() override;

    Ref<EditorCarsPannel> carsPannel;
    Ref<DoubleSlider> speedSlider, torqueSlider, suspensionSlider, bhpSlider, weightSlider;
    Ref<TextInput> noOfGearsInput;
    Ref<Node> gearCondent, gearSettings;
    PrefabPtr rowTemplate;
    float torqueTop = 0;  // Of the gear sliders: beyond the strongest gear of any stock car.
};

}  // namespace zv
