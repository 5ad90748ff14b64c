// The dashboard's needles, figures and lights.
#include "cars/DrivingRules.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frontend/tutorial/Tutorial.h"
#include "race/RaceRules.h"
#include "race/hud/HudUpdater.h"

namespace zv {
namespace {

using DrivingRules::kIdleRpm;

constexpr float kFlutterRpm = 200;  // How far the needle dips.
// The limiter flutter ends when the revs have fallen this far below the engine's limit, so a
// smaller dip does not stop it.
constexpr float kLimiterSlackRpm = 5;
constexpr float kNeedleRate = 15, kFlutterRate = 150;             // Shares of the remaining way, per second.
constexpr float kLaunchSwing = 0.7f, kLaunchFlutterSwing = 0.6f;  // Launch control holds the needle back.
constexpr float kLitAbove = 0.5f;

constexpr float kHealthy = 90, kWorn = 50, kFailing = 20;  // Engine health.
constexpr float kSlowBlinkSeconds = 3, kFastBlinkSeconds = 2;
constexpr float kOverheatPulseSpeed = 10;

// The Taycan is driven in one gear, but shows and sounds two.
struct StagedGear {
    const char* label;
    float pitch, aggressiveness, volume;
};
constexpr StagedGear kStagedLow{"1", 2, 1, 0.6f}, kStagedHigh{"2", 1, 0.5f, 0.38f};
constexpr int kStagedShiftKmph = 80;

bool InKmph() {
    return GameData::gameData->kmphMph == Kmph_Mph::kmph;
}

// An unset scale of zero gives 0 instead of a division by zero. Clamping keeps a needle from
// passing its end mark.
float Share(float value, float fullScale) {
    return fullScale == 0 ? 0 : Clamp01(value / fullScale);
}

// Not the short way round: a dial spans more than half a turn.
void Turn(Node& needle, float degrees, float rate) {
    // At 60 frames a second a rate of 15 covers a quarter of the remaining way, so a needle 40
    // degrees off moves 10 in the first frame and less in the next.
    needle.SetLocalRotation(Lerp(needle.LocalRotation(), degrees, Time::Delta() * rate));
}

// Skips a label that the dashboard lacks. The fraction is dropped: 99.9 shows as 99.
void ShowWhole(const Ref<Label>& label, float value) {
    if (label) label->SetText(std::to_string(TruncToInt(value)));
}

// Blue means firing on an electric car but ready on any other, so the colour can't be read without
// knowing the car.
Color NitrousColor(bool electric, bool firing) {
    constexpr Color kCyan{0, 1, 1, 1};
    if (electric) return firing ? Color::blue : kCyan;
    return firing ? Color::red : Color::blue;
}

// Besides returning the label, this writes the stage's sound values into the car itself. The speed
// is truncated first, so 80.9 km/h still counts as the low stage and 81 is the high one.
std::string StageGear(Car& car, float kmph) {
    const StagedGear& gear = TruncToInt(kmph) <= kStagedShiftKmph ? kStagedLow : kStagedHigh;
    car.pitch = gear.pitch;
    car.aggressiveness = gear.aggressiveness;
    car.soundvolume = gear.volume;
    return gear.label;
}

}  // namespace

// Parts bound as optional may be absent from a dashboard, and the code that uses them tests for
// that first. The others are used without a test.
void HudUpdater::BindGauges(Binder& bind) {
    bind.Optional("rpmHandle", rpmHandle);
    bind.Optional("speedHandle", speedHandle);
    bind.Field("maxRpmAngle", maxRpmAngle);
    bind.Field("maxRpmValue", maxRpmValue);
    bind.Field("maxSpeedAngle", maxSpeedAngle);
    bind.Field("maxSpeed", maxSpeed);
    bind.Field("flexing", flexing);
    bind.Field("rpmTrail", rpmTrail);
    bind.Field("redZone", redZone);
    bind.Field("shiftZone", shiftZone);
    bind.Field("redZoneRpm", redZoneRpm);
    bind.Field("shiftZoneRpm", shiftZoneRpm);

    bind.Field("speedValue", speedValue);
    bind.Optional("speedometerSpeed", speedometerSpeed);
    bind.Field("kmphORmphvalue", kmphORmphvalue);
    bind.Field("kmphORmphrealValue", kmphORmphrealValue);
    bind.Field("gearValue", gearValue);

    bind.Field("nosGraphic", nosGraphic);
    bind.Field("nosSlider", nosSlider);
    bind.Field("nosFillImage", nosFillImage);

    bind.Optional("rpmLimitLight", rpmLimitLight);
    bind.Field("perfectShiftLight", perfectShiftLight);
    bind.Field("shiftDownLight", shiftDownLight);
    bind.Optional("engineIndicator", engineIndicator);
    bind.Field("engineBlinkSpeed", engineBlinkSpeed);
}

void HudUpdater::ShowUnits() {
    // The unit names are found by their place under the parent, so reordering those children would
    // light the wrong one. With km/h chosen, child 2, "mph", is shown.
    const Node& otherUnit = *kmphORmphvalue->GetNode().Parent();
    otherUnit.Child(1).SetActive(!InKmph());
    otherUnit.Child(2).SetActive(InKmph());
    kmphORmphrealValue->SetText(InKmph() ? "km/h" : "mph");
}

void HudUpdater::UpdateReadings(const HudReadings& readings) {
    const CarPtr car = GameData::gameData->SelectedCar();
    const bool electric = car && car->electricVehicle;

    if (rpmHandle) {
        // The flutter flags have to be settled first, because UpdateRevCounter reads them for this
        // same frame.
        UpdateFlutter(readings);
        UpdateRevCounter(readings);
    }
    if (nosGraphic->ActiveSelf()) nosFillImage->SetColor(NitrousColor(electric, readings.nosFilled));
    UpdateShiftLight(readings);
    UpdateShiftDownLight(readings);
    UpdateSpeed(readings.speedValue);

    // "N" and "-" pass through unchanged, so during a shift the car keeps the sound values of its
    // latest stage.
    const bool staged = car && car->type == CarModel::Taycan && readings.currentGear == "1";
    gearValue->SetText(staged ? StageGear(*car, readings.speedValue) : readings.currentGear);
}

// Both flags are latches: they are set by an exact match of the revs and stay set until a release
// condition clears them. The releases are tested after the matches, so they win within one call.
void HudUpdater::UpdateFlutter(const HudReadings& readings) {
    // In the last gear the limiter flutter needs nitrous that is both held and firing.
    const bool canHitLimiter = !readings.lastgear || (readings.nos && readings.nosFilled);
    if (!rpmFelxerMax) {
        rpmFelxerMax = readings.engineRpm == readings.maxEngineRPM && !readings.islaunching && canHitLimiter;
    }
    // With a limit of 8000 the flutter starts at exactly 8000, goes on at 7996 and ends at 7995.
    if (!readings.accelerator || readings.gearChanged || readings.launchControl || !canHitLimiter ||
        readings.engineRpm <= readings.maxEngineRPM - kLimiterSlackRpm) {
        rpmFelxerMax = false;
    }

    // Once set, the idle flutter lasts until the throttle or a gear change ends it, even if the
    // revs leave idle.
    if (readings.engineRpm == kIdleRpm) rpmFelxerMin = true;
    if (readings.accelerator || readings.gearChanged) rpmFelxerMin = false;
}

void HudUpdater::UpdateRevCounter(const HudReadings& readings) {
    const float flex = flexing.Evaluate(Time::Now());
    float rpm = readings.engineRpm, launchSwing = kLaunchSwing;
    if (rpmFelxerMax) {
        // With a limit of 8000 and a flex of 0.5 the needle aims at 7900. This branch comes first,
        // so the limiter wins over idle.
        rpm = readings.maxEngineRPM - kFlutterRpm * flex;
        launchSwing = kLaunchFlutterSwing;
    } else if (rpmFelxerMin) {
        rpm = kIdleRpm - kFlutterRpm * flex;
        // At idle, launch control does not hold the needle back.
        launchSwing = 1;
    }
    // With a full-scale angle of -240 and a scale of 10000, 5000 rpm aims at -120 degrees, or at
    // -84 under launch control.
    const float angle = maxRpmAngle * Share(rpm, maxRpmValue) * (readings.islaunching ? launchSwing : 1);
    Turn(*rpmHandle, angle, rpmFelxerMax || rpmFelxerMin ? kFlutterRate : kNeedleRate);

    const bool held = rpmFelxerMax && readings.islaunching;
    // If launch control begins while the limiter flutter is on, the light is left as it was.
    if (rpmLimitLight && !held) rpmLimitLight->SetActive(rpmFelxerMax && flex > kLitAbove);

    // Follows the eased needle rather than the raw revs, so the band and the needle stay together.
    rpmTrail->SetFillAmount(Share(rpmHandle->LocalRotation(), maxRpmAngle));
    // With a limit of 8000, a red zone of 500 and a scale of 10000, a quarter of the band is
    // filled: 1 - 0.75.
    redZone->SetFillAmount(1 - Share(readings.maxEngineRPM - redZoneRpm, maxRpmValue));
    shiftZone->SetFillAmount(1 - Share(readings.maxEngineRPM - shiftZoneRpm, maxRpmValue));
}

void HudUpdater::UpdateShiftLight(const HudReadings& readings) {
    const bool lit = !readings.lastgear && !readings.islaunching && readings.perfectshift > kLitAbove;
    // The first light stands for the whole list. Returning while nothing changes also means that
    // the lesson below advances when the light comes on, not in each frame that it stays lit.
    if (perfectShiftLight.empty() || perfectShiftLight.front()->ActiveSelf() == lit) return;
    for (const Ref<Node>& light : perfectShiftLight) light->SetActive(lit);

    const GameData& game = *GameData::gameData;
    // UpdateReadings writes the gear last, so the text compared here is still that of the previous
    // update.
    if (lit && gearValue->Text() == "1" && game.isGearShiftTut && !game.gameInitialSettings.gearShiftTutorialPlayed) {
        Tutorial::instance->Next();
    }
}

void HudUpdater::UpdateShiftDownLight(const HudReadings& readings) {
    const bool lit = readings.cannotPull && !readings.islaunching;
    if (shiftDownLight.empty() || shiftDownLight.front()->ActiveSelf() == lit) return;
    for (const Ref<Node>& light : shiftDownLight) light->SetActive(lit);
}

void HudUpdater::UpdateSpeed(float kmph) {
    const float mph = kmph * RaceRules::kMilesPerKm, chosen = InKmph() ? kmph : mph;
    if (speedHandle) Turn(*speedHandle, maxSpeedAngle * Share(chosen, maxSpeed), kNeedleRate);
    ShowWhole(speedValue, chosen);
    ShowWhole(speedometerSpeed, chosen);
    // This label gets the unit that was not chosen, to match the name that ShowUnits lights beside
    // it.
    ShowWhole(kmphORmphvalue, InKmph() ? mph : kmph);
}

void HudUpdater::UpdateNos(float val) {
    nosGraphic->SetActive(true);
    nosButton->SetActive(true);
    nosSlider->SetValue(val);
}

// Health is tested first: from 90 up the light is off, even when the engine is overheated. Below
// that, overheating or a health under 20 makes it pulse; otherwise it blinks, changing every 2
// seconds under 50 and every 3 seconds from 50 up.
void HudUpdater::UpdateEngineLight(float health, bool overheated) {
    bool lit = true;
    float alpha = 1;
    if (health >= kHealthy) {
        lit = false;
        blinkCycleTimer = 0;
    } else if (overheated || health < kFailing) {
        engineBlinkTimer += Time::Delta() * (overheated ? kOverheatPulseSpeed : engineBlinkSpeed);
        // The alpha runs from 0 to 1 and back over two units of the timer, which takes 0.4 seconds
        // at the default speed of 5.
        alpha = PingPong(engineBlinkTimer, 1);
    } else {
        blinkCycleTimer += Time::Delta();
        if (blinkCycleTimer >= (health < kWorn ? kFastBlinkSeconds : kSlowBlinkSeconds)) {
            blinkCycleTimer = 0;
            isVisible = !isVisible;
        }
        lit = isVisible;
    }
    engineIndicator->GetNode().SetActive(lit);
    // The alpha is written in the blinking cases too, so a pulse that ends halfway does not leave
    // the light dim.
    engineIndicator->SetColor(engineIndicator->GetColor().WithAlpha(alpha));
}

}  // namespace zv
