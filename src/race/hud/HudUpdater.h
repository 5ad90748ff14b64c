// The dashboard of the player's car: gauges, warning lights, driving buttons and the police radio.
#pragma once

#include <string>
#include <vector>

#include "core/NamedControls.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "race/hud/HudReadings.h"

namespace zv {

class Animator;
class Button;
class Image;
class Label;
class Slider;

struct HudGauges {
    Ref<Node> rpmHandle, speedHandle;                 // The needles, authored at their zero marks.
    float maxRpmAngle = 0, maxSpeedAngle = 0;         // Degrees at full scale.
    float maxRpmValue = 0, maxSpeed = 0;              // Full scale; the speed is in whichever unit is chosen.
    Curve flexing;                                    // The needle's flutter over game time, 0..1.
    bool rpmFelxerMax = false, rpmFelxerMin = false;  // It flutters at the limiter, at idle.

    // Bands along the rev scale: one follows the needle, the other two reach back from the end of the scale.
    Ref<Image> rpmTrail, redZone, shiftZone;
    float redZoneRpm = 0, shiftZoneRpm = 0;  // How far below the engine's limit those two begin.

    Ref<Label> speedValue, speedometerSpeed, gearValue;
    Ref<Label> kmphORmphvalue;      // The speed in the other unit; its next two siblings are "km/h" and "mph".
    Ref<Label> kmphORmphrealValue;  // The name of the chosen unit.

    Ref<Node> nosGraphic, nosButton;
    Ref<Slider> nosSlider;
    Ref<Image> nosFillImage;

    Ref<Node> rpmLimitLight;
    std::vector<Ref<Node>> perfectShiftLight;  // On the dial and on the shift buttons.
    std::vector<Ref<Node>> shiftDownLight;     // On the shift-down buttons, while the gear is too high to pull.
};

struct HudEngineLight {
    Ref<Image> engineIndicator;
    float engineBlinkTimer = 0, engineBlinkSpeed = 5, blinkCycleTimer = 0;
    bool isVisible = true;
};

struct HudControls {
    Ref<Button> accelerator, brake, shiftup, shiftdown, nos, horn;
    Ref<Node> shiftUpButton, shiftDownButton, shiftUpAlternativeButton, shiftDownAlternativeButton;
    Ref<Node> brakeObject;
    Ref<Node> laneButtons;                             // Shown on the street.
    Ref<Animator> shiftUpAnimator, shiftDownAnimator;  // Trigger "Pressed".
    NamedControls allButtons;                          // By the names that lessons use.
};

struct HudRadio {
    Ref<Node> policeSiron, speedLimitSign;
    Ref<Label> speedLimitValue, speedLimitUnit;  // On that sign, in the unit the player chose.
    Ref<Animator> anim;  // The siren panel's.
    float speed = 1.6f;  // Of that animator.
    Ref<Label> CopFoundText, textUI;
    Ref<Image> BustedIndicator;
    std::string currentMessage;
    float letterDelay = 0.04f, restartDelay = 0.4f;  // Game seconds.
    TaskHandle typingRoutine;
};

class HudUpdater : public Component, public HudGauges, public HudEngineLight, public HudControls, public HudRadio {
public:
    void Bind(Binder& bind) override;

    // Gauges.
    void UpdateReadings(const HudReadings& readings);
    void UpdateNos(float val);  // The first call reveals the bar and the button.

    // Controls.
    void SwitchLayout();
    void DisableBrake();
    void EnableBrake();

    // Police radio.
    void RadioOn();
    void SetText(const std::string& newMessage);  // Typed over and over, until another one comes.
    void ShowMessage(const std::string& msg);
    void ShowStopAnimation(const std::string& startAnim);
    void UpdateFill(float value);  // Of the ring that counts towards arrest or escape.
    void StopSiren();
    void ShowSpeedLimit(bool shown, float kmph);  // The sign of a heat zone and the limit it sets.

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void BindGauges(Binder& bind);
    void ShowUnits();
    void UpdateFlutter(const HudReadings& readings);
    void UpdateRevCounter(const HudReadings& readings);
    void UpdateShiftLight(const HudReadings& readings);
    void UpdateShiftDownLight(const HudReadings& readings);
    void UpdateSpeed(float kmph);
    void UpdateEngineLight(float health, bool overheated);

    void BindControls(Binder& bind);
    void BindRadio(Binder& bind);
    Task TypeMessage();
};

}  // namespace zv
