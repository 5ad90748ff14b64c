/*
 * Registers the UI's component types by name, then the tags that stand for sets of them. A tag
 * refers to its components by the same strings they were registered under, so the two lists have
 * to agree.
 */
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"

namespace zv {

void Ui::RegisterComponents() {
    Registry::Add<RectTransform>("RectTransform");
    Registry::Add<Canvas>("Canvas");
    Registry::Add<CanvasGroup>("CanvasGroup");
    Registry::Add<Image>("Image");
    Registry::Add<Label>("Label");
    Registry::Add<RowLayout>("RowLayout");
    Registry::Add<ColumnLayout>("ColumnLayout");
    Registry::Add<GridLayout>("GridLayout");
    Registry::Add<ScrollView>("ScrollView");
    Registry::Add<Button>("Button");
    Registry::Add<Toggle>("Toggle");
    Registry::Add<Slider>("Slider");
    Registry::Add<Dropdown>("Dropdown");
    Registry::Add<TextInput>("TextInput");
    Registry::Add<PointerArea>("PointerArea");
    Registry::Add<ColorPicker>("ColorPicker");

    // Each tag lists what it adds to a `RectTransform`. Some tags share a set, such as "slider"
    // and "bar", so the components alone do not tell which tag was used.
    const std::pair<const char*, std::vector<std::string>> kinds[] = {
        {"rect", {}},
        {"canvas", {"Canvas"}},
        {"group", {"CanvasGroup"}},
        {"image", {"Image"}},
        {"panel", {"Image"}},
        {"label", {"Label"}},
        {"icon", {"Label"}},
        {"row", {"Image", "RowLayout"}},
        {"column", {"Image", "ColumnLayout"}},
        {"grid", {"Image", "GridLayout"}},
        {"scroll", {"Image", "ScrollView"}},
        {"button", {"Image", "Button"}},
        {"toggle", {"Toggle"}},
        {"slider", {"Slider"}},
        {"bar", {"Slider"}},
        {"dropdown", {"Image", "Dropdown"}},
        {"input", {"Image", "TextInput"}},
        {"area", {"PointerArea"}},
    };
    // Each entry is taken by value, so the insertion below changes a copy and leaves the constant
    // table as it is.
    for (auto [tag, components] : kinds) {
        // Goes in front of the others: "rect" ends up with `RectTransform` alone, and "button"
        // with `RectTransform`, `Image`, `Button`.
        components.insert(components.begin(), "RectTransform");
        Registry::AddKind(tag, components);
    }
}

}  // namespace zv
