// A choice of one option from a list that opens over everything else.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Caption.h"
#include "engine/ui/Control.h"

namespace zv {

class Label;

class Dropdown : public Control {
public:
    void Bind(Binder& bind) override;

    std::vector<std::string> Options() const;
    void SetOptions(const std::vector<std::string>& texts);  // Keeps the index, clamped, and raises nothing.
    int GetValue() const;                                    // The chosen index.
    void SetValue(int index);                                // Raises `Changed` if it differs.
    void SetValueSilently(int index);

    // The list's buttons are named "Option0", "Option1", ...
    void Open();
    void Close();

    Event<int> Changed;

    const char* KindName() const override { return "dropdown"; }
    void OnClick(const Pointer&) override;
    void Arrange() override;

private:
    void OnDisable() override { Close(); }
    void AddOption(Node& parent, int index);
    void PlaceList(RectTransform& panel, RectTransform& content) const;

    std::vector<Caption> options;
    int value = 0;
    Ref<Label> label;
    PrefabPtr listPrefab, optionPrefab;
    Ref<Node> list;
};

}  // namespace zv
