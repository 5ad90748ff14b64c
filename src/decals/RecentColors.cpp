/*
 * Keeps the list of recent colours and paints it on the buttons. The active scene decides which
 * picker is the source for PaintPressed and the target for a clicked swatch; a picker that is not
 * bound is passed over. Picking an old colour does not reorder the list.
 */
#include "decals/RecentColors.h"

#include "core/shell/SceneLoader.h"
#include "decals/HSVColorPicker.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"

namespace zv {
namespace {

bool InGarage() {
    return Scenes::ActiveName() == SceneNames::kGarage;
}

}  // namespace

void RecentColors::Bind(Binder& bind) {
    bind.Optional("colorPicker", colorPicker);
    bind.Optional("hSVColorPicker", hSVColorPicker);
    bind.Field("recentColorButtons", recentColorButtons);
    bind.Action("PaintPressed", this, &RecentColors::PaintPressed);
    bind.Action("OnRecentColorButtonClicked", this, &RecentColors::OnRecentColorButtonClicked);
}

// One colour per button, but at least one even without buttons.
void RecentColors::Start() {
    recentColors.assign(std::max<std::size_t>(recentColorButtons.size(), 1), Color::white);
    for (int i = 0; i < std::ssize(recentColors); ++i) UpdateButtonColor(i);
}

// The lists can differ in length and a button can be unset, so each is checked.
void RecentColors::UpdateButtonColor(int index) {
    if (index >= 0 && index < std::ssize(recentColorButtons) && index < std::ssize(recentColors) &&
        recentColorButtons[index]) {
        recentColorButtons[index]->SetColor(recentColors[index]);
    }
}

void RecentColors::PaintPressed() {
    if (InGarage()) {
        if (colorPicker) SetRecentColor(colorPicker->Current());
    } else if (hSVColorPicker) {
        SetRecentColor(hSVColorPicker->CurrentColor());
    }
}

// The last colour drops out: white, red, blue with green pushed becomes green, white, red. A
// colour already in the list is entered again.
void RecentColors::SetRecentColor(Color pushed) {
    if (recentColors.empty()) return;
    std::shift_right(recentColors.begin(), recentColors.end(), 1);
    recentColors.front() = pushed;
    for (int i = 0; i < std::ssize(recentColors); ++i) UpdateButtonColor(i);
}

void RecentColors::OnRecentColorButtonClicked(int index) {
    if (index >= 0 && index < std::ssize(recentColors)) ApplyColor(recentColors[index]);
}

void RecentColors::ApplyColor(Color chosen) {
    if (InGarage()) {
        if (colorPicker) colorPicker->Select(chosen);
    } else if (hSVColorPicker) {
        hSVColorPicker->SetColor(chosen);
    }
}

}  // namespace zv
