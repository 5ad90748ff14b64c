/*
 * Keeps the settings panel and the saved settings in step. Clicks and slider moves work out a new
 * value and pass it to `Change`, which writes it to the game state, redraws the panel from there
 * and saves. The controls hold no values of their own that count. The language label goes its own
 * way: it follows the locale's change event.
 */
#include "frontend/menu/SettingsClass.h"

#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace zv {
namespace {

constexpr int kPercentPerStep = 25;

// The next step up; the highest goes round to `ZeroPercent`, so repeated clicks pass through the
// whole range.
Volume NextStep(Volume step) {
    return step < Volume::HundredPersent ? static_cast<Volume>(static_cast<int>(step) + 1) : Volume::ZeroPercent;
}

// The slider is set silently because its `Changed` event leads to `Change`, which would show and
// save the settings again.
void ShowVolume(Volume step, Label& label, Slider& slider) {
    label.SetText(SettingsClass::ReturnVolumeString(step));
    slider.SetValueSilently(static_cast<float>(step));
}

}  // namespace

void SettingsClass::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Field("musicVolume", musicVolume);
    bind.Field("sfxVolume", sfxVolume);
    bind.Field("languageText", languageText);
    bind.Field("musicSlider", musicSlider);
    bind.Field("sfxSlider", sfxSlider);
    bind.Field("vibrationeEvent", vibrationeEvent);
    bind.Field("kmphMphEvent", kmphMphEvent);
    bind.Field("layoutEvent", layoutEvent);
    bind.Field("vibOn", vibOn);
    bind.Field("vibOff", vibOff);
    bind.Field("kmph", kmph);
    bind.Field("mph", mph);
    bind.Field("layoutOne", layoutOne);
    bind.Field("layoutTwo", layoutTwo);

    bind.Action("OpenSettings", this, &SettingsClass::OpenSettings);
    bind.Action("CloseSettings", this, &SettingsClass::CloseSettings);
    bind.Action("AnimatorDisable", this, &SettingsClass::AnimatorDisable);
    bind.Action("MusicVolumeClick", this, &SettingsClass::MusicVolumeClick);
    bind.Action("SFXVolumeClick", this, &SettingsClass::SFXVolumeClick);
    bind.Action("VibrationClick", this, &SettingsClass::VibrationClick);
    bind.Action("KmphMphClick", this, &SettingsClass::KmphMphClick);
    bind.Action("SwitchLayoutClick", this, &SettingsClass::SwitchLayoutClick);
}

void SettingsClass::Start() {
    // The event only tells of later changes, so the current language is written once by hand.
    Locale::Changed().Add(this, &SettingsClass::UpdateLanguageText);
    UpdateLanguageText();
    // The saved values are on the sliders before their handlers are added, so filling the panel
    // does not count as a change by the player.
    ShowSettings();
    musicSlider->Changed.Add(this, &SettingsClass::OnMusicVolumeChanged);
    sfxSlider->Changed.Add(this, &SettingsClass::OnSfxVolumeChanged);
}

void SettingsClass::OpenSettings() {
    GetNode().SetActive(true);
    animator->SetBool("open", true);
}

// Only tells the animator to close. The node stays active until `AnimatorDisable`, or the closing
// animation would be cut off.
void SettingsClass::CloseSettings() {
    animator->SetBool("open", false);
}

void SettingsClass::AnimatorDisable() {
    GetNode().SetActive(false);
}

// The one way in for a new value. `setting` points to a member of `Settings`, so one body serves
// volumes, switches and units. The state is written first, as both the redraw and the save read
// it.
template <class T>
void SettingsClass::Change(T Settings::*setting, T value) {
    GameData& game = *GameData::gameData;
    game.*setting = value;
    ShowSettings();
    game.SaveData();
}

// Redraws all the controls, whichever setting changed. The three switches get a string key, not
// finished text.
void SettingsClass::ShowSettings() {
    const Settings& settings = *GameData::gameData;
    ShowVolume(settings.musicVolume, *musicVolume, *musicSlider);
    ShowVolume(settings.sfxVolume, *sfxVolume, *sfxSlider);
    vibrationeEvent->SetKey(settings.vibration ? vibOn : vibOff);
    kmphMphEvent->SetKey(settings.kmphMph == Kmph_Mph::kmph ? kmph : mph);
    layoutEvent->SetKey(settings.switchLayout ? layoutTwo : layoutOne);
}

void SettingsClass::MusicVolumeClick() {
    Change(&Settings::musicVolume, NextStep(GameData::gameData->musicVolume));
}

void SettingsClass::SFXVolumeClick() {
    Change(&Settings::sfxVolume, NextStep(GameData::gameData->sfxVolume));
}

// The slider's value is the step, not a percentage; a fraction is dropped, so 2.9 counts as step
// 2.
void SettingsClass::OnMusicVolumeChanged(float step) {
    Change(&Settings::musicVolume, static_cast<Volume>(TruncToInt(step)));
}

void SettingsClass::OnSfxVolumeChanged(float step) {
    Change(&Settings::sfxVolume, static_cast<Volume>(TruncToInt(step)));
}

// Step 3 gives "75%". A step outside the range gives an empty text instead of a false percentage.
std::string SettingsClass::ReturnVolumeString(Volume step) {
    if (step < Volume::ZeroPercent || step > Volume::HundredPersent) return "";
    return std::to_string(static_cast<int>(step) * kPercentPerStep) + "%";
}

void SettingsClass::VibrationClick() {
    Change(&Settings::vibration, !GameData::gameData->vibration);
}

// A plain toggle between the two units: from mph to kmph, and from anything else to mph.
void SettingsClass::KmphMphClick() {
    Change(&Settings::kmphMph, GameData::gameData->kmphMph == Kmph_Mph::mph ? Kmph_Mph::kmph : Kmph_Mph::mph);
}

void SettingsClass::SwitchLayoutClick() {
    Change(&Settings::switchLayout, !GameData::gameData->switchLayout);
}

// The language is shown by its own native name, not by a translated one.
void SettingsClass::UpdateLanguageText() {
    languageText->SetText(Locale::Selected().nativeName);
}

}  // namespace zv
