// The values editor's selection side: the hub that holds what is selected, the lists of models, catalogue parts and
// fitted parts, the saved-preset buttons, and the two-layer bar that every row shows a value with.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/model/Car.h"
#include "engine/scene/Component.h"

namespace zv {

class CarsDetailed;
class EditorCarsPannel;
class EditorEquipedPannel;
class EditorPannel;
class EditorPartsPannel;
class Image;
class Label;
class PartsDetailed;
class ScrollView;
class Slider;
class ValuesEditor;

// A value and its change: the first pair of bars a percentage (green above 0, red at or below), the second an old and
// a new value.
class DoubleSlider : public Component {
public:
    void Bind(Binder& bind) override;

    void SetValue(float value);
    void SetValue2(float oldValue, float increase, float newValue);
    void SetLimit(float min, float max);
    void SetLimit2(float min, float max);
    float SetVal() const { return val; }
    void SetVal(float value) {
        SetValue(value);
        val = value;
    }

    Ref<Slider> backSlider, frontSlider, backSlider2, frontSlider2;
    Ref<Image> backSliderImg, backsliderImg2;
    Ref<Label> percentage, oldValue, increasingValue, newValue;

private:
    float val = 0;
};

// One model of the model list.
class CarBtn : public Component {
public:
    void Bind(Binder& bind) override;
    void Type(CarModel model);
    void SelfSelect();
    void SetSelected();
    void UnsetSelected();

    Ref<EditorCarsPannel> carsPannel;
    Ref<Label> text;
    Ref<Image> image;
    Color normalColor = Color::white, selectedColor = Color::white;
    CarModel type = CarModel::AMG_GT;
};

// A part's five values as bars: speed, torque, suspension, brake and weight.
struct PartBars {
    void Bind(Binder& bind, const char* suspensionName, const char* weightName);
    void Show(const CustPart& part) const;

    Ref<DoubleSlider> speed, torque, suspension, bhp, weight;
};

// One catalogue part of the parts list.
class PartsBtn : public Component {
public:
    void Bind(Binder& bind) override;
    void CustPart(PartPtr part);
    const PartPtr& CustPart() const { return custPart; }
    void UpdateName();
    void UpdateValues();
    void SelfSelect();
    void SetSelected();
    void UnsetSelected();

    Ref<EditorPartsPannel> partsPannel;
    Ref<Image> selectedPrtImage, image;
    Ref<Label> partname;
    PartBars bars;
    Color normalColor = Color::white, selectedColor = Color::white;

private:
    PartPtr custPart;
};

// One part slot of the test car.
class EquipedBtn : public Component {
public:
    void Bind(Binder& bind) override;
    void EquipedPart(PartPtr part);
    const PartPtr& EquipedPart() const { return equipedPart; }
    void SetBtn(const std::string& label, CarParts kind);
    void UpdateName();
    void UpdateValues();
    void SelfSelect();
    void Select();
    void DeSelect();

    Ref<EditorEquipedPannel> equipedPannel;
    Ref<Label> typeName, partname;
    Ref<Image> image, selectedPrtImage;
    Ref<Node> cond;
    PartBars bars;
    Color normalColor = Color::white, selectedColor = Color::white;
    CarParts type = CarParts::Brake;

private:
    PartPtr equipedPart;
};

class EditorNameButton : public Component {
public:
    void Bind(Binder& bind) override;
    void SetUp(const std::string& presetName, ValuesEditor& editor);
    void SelectSelf();

    Ref<Label> text;
    std::string name;
    Ref<ValuesEditor> valuesEditor;
};

class EditorCarsPannel : public Component {
public:
    void Bind(Binder& bind) override;
    void PopulateCarBtns(const std::vector<CarModel>& models);
    void ClickedCar(CarModel model);
    void SetSelectedCar(CarModel model);
    void DeselectSelectedCar(CarModel model);

    Ref<Node> content;
    Ref<EditorPannel> editorPannel;
    PrefabPtr buttonTemplate;
    Ref<CarsDetailed> carsDetailed;
    std::map<CarModel, Ref<CarBtn>> allHavingBtns;
};

class EditorPartsPannel : public Component {
public:
    // The kinds of the parts list, in order, with their headers; the slot list's labels and order.
    struct KindLabels {
        CarParts kind;
        const char* header;
        const char* slot;
    };
    static const std::vector<KindLabels> kKinds;
    static const std::vector<CarParts> kSlotOrder;

    void Bind(Binder& bind) override;
    void PopulateCarParts(CarModel model);
    void PlaceBtns(CarParts kind, const std::string& header, const PartList& parts);
    Ref<PartsBtn> GetPartsBtn(const PartPtr& part) const;
    void Focus(const PartsBtn& row);
    void ClickedPart(PartsBtn& row);

    Ref<Node> content;
    Ref<EditorPannel> editorPannel;
    Ref<ScrollView> scroll;
    PrefabPtr headerTemplate, rowTemplate;
    std::map<CarParts, std::vector<Ref<PartsBtn>>> allHavingParts;
};

class EditorEquipedPannel : public Component {
public:
    void Bind(Binder& bind) override;
    void PopulateEquipedPanel();
    void PlaceBtn(const std::string& label, CarParts kind);
    void FillAllParts(const Car& car);
    void RemoveAllParts();
    void SetSelected(EquipedBtn& slot);
    void Focus(const EquipedBtn& slot);
    void CenterToItem(const Node& row);

    Ref<Node> content;
    Ref<EditorPannel> editorPannel;
    PrefabPtr slotTemplate;
    std::map<CarParts, Ref<EquipedBtn>> equipedParts;
    Ref<ScrollView> scroll;
};

// Holds the selection and keeps the lists and editors agreeing with it.
class EditorPannel : public Component {
public:
    void Bind(Binder& bind) override;
    void Load();
    void SelectedType(CarModel model);
    void SelectedEquiped(EquipedBtn* slot);
    void SelectedCustPartBtn(PartsBtn* row);
    const CarPtr& SelectedCar() const;

    Ref<ValuesEditor> valuesEditor;
    Ref<EditorCarsPannel> carsPannel;
    Ref<EditorPartsPannel> partsPannel;
    Ref<EditorEquipedPannel> equipedPannel;
    Ref<PartsDetailed> partsDetailed;

    CarModel selectedType = CarModel::AMG_GT;
    Ref<EquipedBtn> selectedEquiped;
    Ref<PartsBtn> selectedCustPartBtn;
};

// The picture of a part, or its kind's icon.
SpritePtr PartPicture(const CustPart& part);

}  // namespace zv
