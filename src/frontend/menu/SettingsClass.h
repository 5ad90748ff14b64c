// The settings panel. Every change goes to the game state and is saved at once.
#pragma once

#include <string>

#include "core/state/Settings.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Label;
class Slider;

class SettingsClass : public Component {
public:
    using Volume = zv::Volume;
    using Kmph_Mph = zv::Kmph_Mph;

    void Bind(Binder& bind) override;

    void OpenSettings();
    void CloseSettings();
    void AnimatorDisable();  // At the end of the closing animation.

    // A click goes up one step, and from the loudest to silence.
    void MusicVolumeClick();
    void SFXVolumeClick();
    void OnMusicVolumeChanged(float step);
    void OnSfxVolumeChanged(float step);
    static std::string ReturnVolumeString(Volume step);

    void VibrationClick();
    void KmphMphClick();
    void SwitchLayoutClick();

    void UpdateLanguageText();

private:
    void Start() override;
    template <class T>
    void Change(T Settings::*setting, T value);
    void ShowSettings();

    Ref<Animator> animator;
    Ref<Label> musicVolume, sfxVolume, languageText;
    Ref<Slider> musicSlider, sfxSlider;
    Ref<Label> vibrationeEvent, kmphMphEvent, layoutEvent;
    std::string vibOn, vibOff, kmph, mph, layoutOne, layoutTwo;  // Their string keys.
};

}  // namespace zv
