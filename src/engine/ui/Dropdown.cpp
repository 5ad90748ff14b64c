/*
 * Keeps a chosen index within the options and builds the list from prefabs each time it opens.
 * `Open` creates one button per option, places the panel and scrolls to the chosen row. A click on
 * a row closes the list and then sets the value, while a click outside only closes it. `list` is
 * set just while the list is open.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace zv {
namespace {

constexpr float kGap = 8;  // Between the list and its control, or the edge of the screen.

}  // namespace

void Dropdown::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Field("options", options);
    bind.Field("value", value);
    bind.Field("label", label);
    bind.Field("listPrefab", listPrefab);
    bind.Field("optionPrefab", optionPrefab);
    bind.Signal("changed", Changed);
}

std::vector<std::string> Dropdown::Options() const {
    std::vector<std::string> texts;
    for (const Caption& option : options) texts.push_back(option.Text());
    return texts;
}

void Dropdown::SetOptions(const std::vector<std::string>& texts) {
    // The open rows carry indices into the old options, so they go first.
    Close();
    options = std::vector<Caption>(texts.begin(), texts.end());
    SetValueSilently(value);
}

int Dropdown::GetValue() const {
    // The lower limit is applied last: without options the upper one is -1, and the result is 0.
    return std::max(std::min(value, int(options.size()) - 1), 0);
}

void Dropdown::SetValue(int index) {
    const int before = GetValue();
    SetValueSilently(index);
    // Compares clamped values: with 5 options and 4 chosen, `SetValue(9)` raises nothing.
    if (value != before) Changed(value);
}

void Dropdown::SetValueSilently(int index) {
    value = index;
    value = GetValue();
}

void Dropdown::OnClick(const Pointer&) {
    PlaySound();
    Open();
}

void Dropdown::Arrange() {
    // Read anew on each pass, so the label follows the language as well as the value.
    label->SetText(options.empty() ? "" : options[GetValue()].Text());
}

void Dropdown::Open() {
    if (list || options.empty()) return;
    // Placed under the outermost canvas, which keeps it out of masks around the control.
    list = &listPrefab->Instantiate(&GetNode().GetInParents<Canvas>()->Root().GetNode());
    list->Require("Outside").Get<Button>()->Clicked.Add(this, &Dropdown::Close);
    const Ref<ScrollView> scroll = list->GetInChildren<ScrollView>();
    Node& content = scroll->Content().GetNode();
    for (int i = 0; i < int(options.size()); ++i) AddOption(content, i);

    PlaceList(*list->Require("List").Get<RectTransform>(), scroll->Content());
    list->Get<RectTransform>()->LayOut();
    // Takes the option's index as the child's index, so the prefab's content must start without
    // children.
    scroll->Reveal(*content.Child(GetValue()).Get<RectTransform>());
}

void Dropdown::Close() {
    // `list` is emptied before the destruction, and a second call does nothing.
    if (list) std::exchange(list, {})->Destroy();
}

void Dropdown::AddOption(Node& parent, int index) {
    Node& option = optionPrefab->Instantiate(&parent);
    option.name = "Option" + std::to_string(index);
    option.Require("Text").Get<Label>()->SetCaption(options[index]);
    option.Require("Chosen").SetActive(index == GetValue());
    option.Get<Button>()->Clicked.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
}

// Below the control if it fits there, else on the roomier side.
void Dropdown::PlaceList(RectTransform& panel, RectTransform& content) const {
    const RectTransform& screen = *list->Get<RectTransform>();
    const Rect bounds = screen.LocalRect();
    const Rect control = screen.ToScreen().Inverse().Bounds(GetRect().ScreenRect());
    // One gap lies at the control and one at the screen's edge. With bounds 0 to 720 and a control
    // from 200 to 250, 184 is free below and 454 above; a list of 300 opens upwards, from 258 to
    // 558.
    const float below = control.y - bounds.y - 2 * kGap, above = bounds.Max().y - control.Max().y - 2 * kGap;
    const float wanted = content.WantedLength(kVertical, control.width).value_or(0);
    const bool down = wanted <= below || below >= above;
    const float height = std::min(wanted, down ? below : above);
    panel.SetSize({control.width, height});
    panel.SetAnchoredPosition(control.Center() + Vec2(0, (down ? -1 : 1) * ((control.height + height) / 2 + kGap)));
}

}  // namespace zv
