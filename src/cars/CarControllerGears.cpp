// Changing gear, the grades of shifts and launches, and the dashboard's readings.
#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "cars/CarSoundManager.h"
#include "cars/DrivingRules.h"
#include "cars/RaceLink.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/locale/Locale.h"
#include "missions/MissionEvents.h"

namespace zv {

using namespace DrivingRules;

namespace {

// Carries a gear change from request to finished shift and works out what the player earns by it.
// A request is checked, BeginShift closes a held throttle, and the completing method, usually
// after a delay, checks again, changes the gear and gives the throttle back through EndShift.
// Upshifts from the input action are also graded, which sets coins and a torque boost that speeds
// the rise of the revs. The rest grades the launch, fires the exhaust flames and fills the
// dashboard values.
constexpr float kDownShiftMargin = 3000;  // Rpm below the limit.
constexpr float kPerfectGrade = 0.5f;     // Anything above counts as perfect.
constexpr float kCoinsPerShift = 20;
constexpr float kBoostShare = 0.05f;                // Of the new gear's torque.
constexpr std::array kFlameChances{5, 6, 7, 8, 9};  // Out of ten, by the engine's size.

struct Verdict {
    const char* key;
    Color colour;
};

constexpr Verdict kPerfectShift{"shift-perfect", Color::green};
constexpr Verdict kEarlyShift{"shift-early", Color::red}, kLateShift{"shift-late", Color::red};
constexpr Verdict kLaunchVerdicts[]{  // By `LaunchGrade`.
    {"grip-poor", Color::red},
    {"grip-average", {1, 0.49803922f, 0.34901962f, 1}},
    {"grip-good", {1, 0.92156863f, 0.015686275f, 1}},
    {"grip-maximum", Color::green}};

void Show(const CarControllerRequarements& race, const Verdict& verdict, const std::string& coins = " ") {
    if (!race.playerAchievementLogs) return;
    RaceLink::ShowGrade(*race.playerAchievementLogs, Locale::Text(verdict.key), coins, verdict.colour);
}

}  // namespace

void CarController::ShiftUp() {
    // Callers may ask on every update while the revs are high; without the gearShifting test each
    // of them would queue another shift during the delay.
    if (gearShifting || !CanRequestShiftUp()) return;
    BeginShift();
    Invoke("ShiftUpDelayAuto", car->gearShiftDelay, [this] { ShiftUpDelayAuto(); });
}

void CarController::ShiftUp(const InputContext&) {
    if (!CanRequestShiftUp()) return;
    if (currentGear == 1) RaceLink::AdvanceShiftTutorial();
    BeginShift();
    Invoke("ShiftUpDelay", car->gearShiftDelay, [this] { ShiftUpDelay(); });
}

// Calls the completing step directly, so no gearShiftDelay passes, unlike the player's own
// downshift.
void CarController::ShiftDown() {
    BeginShift();
    ShiftDownDelayAuto();
}

void CarController::ShiftDown(const InputContext&) {
    BeginShift();
    Invoke("ShiftDownDelay", car->gearShiftDelay, [this] { ShiftDownDelay(); });
}

void CarController::ShiftAutomatically() {
    if (accelerator && !launchControl && engineRPM > ShiftWindow(MaxRpm(), perfectShiftrange).middle) ShiftUp();
    // With a limit of 8000 the car must be slowing and below 5000 rpm. Starting from second gear
    // keeps the automatic from dropping into neutral.
    if (currentGear >= 2 && carSpeedInKmph < previousSpeedKmph && engineRPM < MaxRpm() - kDownShiftMargin) ShiftDown();
}

bool CarController::CanRequestShiftUp() const {
    return !IsInLastGear() && !(currentGear == 1 && IsStaging());
}

// Asked again when the delay is over, as the gear or the stage may have changed since the request.
// Leaving first gear needs the race to be on, unless the car has no requarements at all.
bool CarController::CanCompleteShiftUp() const {
    return !IsInLastGear() && !(currentGear == 1 && requarements && !IsInStage(RaceStages::Race));
}

void CarController::BeginShift() {
    gearShifting = true;
    FlameAtHighRevs();
    if (accelerationPressed) accelerator = false;
}

// Gives the throttle back only if the pedal is down now, which covers a pedal released or first
// pressed during the shift.
void CarController::EndShift() {
    gearShifting = false;
    if (accelerationPressed) accelerator = true;
}

void CarController::ShiftUpDelay() {
    if (CanCompleteShiftUp()) {
        // The gear goes up before the grading, which looks up the new gear's entry. The grade
        // reads the revs at the end of the delay, not at the press.
        ++currentGear;
        GradeShift();
        ConfirmShift(shiftUpAnimator);
    }
    // Runs for a refused shift too; otherwise gearShifting would stay set and block the automatic
    // upshift.
    EndShift();
}

void CarController::ShiftUpDelayAuto() {
    if (CanCompleteShiftUp()) {
        ++currentGear;
        ConfirmShift(shiftUpAnimator);
    }
    EndShift();
}

void CarController::ShiftDownDelay() {
    if (currentGear > 0) {
        --currentGear;
        ConfirmShift(shiftDownAnimator);
    }
    EndShift();
}

void CarController::ConfirmShift(const Ref<Animator>& button) {
    if (!isActivePlayer) return;
    if (button) button->SetTrigger("Pressed");
    soundManager->CarShift();
    Vibrate();
}

// Each gear pays once in a race, but for the first, which is neither announced nor marked.
void CarController::GradeShift() {
    Gears::Gear& gear = GearList().at(currentGear);
    const ShiftWindow window(MaxRpm(), perfectShiftrange);
    const float grade = window.Grade(engineRPM);
    if (grade != 0) feedbacks = {true, gear.perfectshifted ? 0 : grade * kCoinsPerShift};
    // A grade of 1 into a gear with a torque of 400 adds 20; a grade of 0 clears the boost of the
    // shift before.
    torqueBoost = grade * gear.torque * kBoostShare;
    if (currentGear == 1 || !requarements || !requarements->playerAchievementLogs) return;

    // Marked before the grade is judged, so an early or late shift uses up the gear's pay as well.
    const bool paidBefore = std::exchange(gear.perfectshifted, true);
    if (grade <= kPerfectGrade) return Show(*requarements, engineRPM < window.middle ? kEarlyShift : kLateShift);
    const std::string coins = Locale::Text("shift-coins") + " " + std::to_string(TruncToInt(feedbacks.purfectshift));
    Show(*requarements, kPerfectShift, paidBefore ? " " : coins);
    if (isActivePlayer && GameData::gameData->manualAuto == ManualAuto::Manual) MissionEvents::OnPerfectShift();
}

void CarController::UpdateTyreMeter() {
    if (!tyreHeatMeter) return;
    RaceLink::ShowTyreHeat(*tyreHeatMeter, tempTyreHeat, TyreGrip(tempTyreHeat) * 100);
    // The launch is graded while racestageTemp still holds the burnout, so updating that field
    // before this call would lose the verdict.
    if (!isActivePlayer || !IsInStage(RaceStages::LaunchControl) || racestageTemp != RaceStages::BurnOut) return;

    const LaunchGrade grade = GradeLaunch(tempTyreHeat);
    // Indexed by the enum's value: the table and LaunchGrade must keep the same order.
    Show(*requarements, kLaunchVerdicts[int(grade)]);
    if (grade == LaunchGrade::Maximum) MissionEvents::OnPerfectLaunch();
}

void CarController::FlameAtHighRevs() {
    constexpr float kFlameRevs = 0.8f;  // Of the limit.
    if (engineRPM / MaxRpm() > kFlameRevs) Flamethrower();
}

void CarController::Flamethrower() {
    if (!car->flameThrower() || nos) return;
    // A partnum of 2 gives 7, which beats the draws 0 to 6, so seven times in ten; numbers past
    // the table use its last entry.
    const int chance = kFlameChances[ClampInt(car->engine()->partnum, 0, kFlameChances.size() - 1)];
    if (chance > Random::Below(10) && soundManager->FlameThrowerSound()) manager->FireFlameThrower();
}

// The midpoint between the top speeds of the gear below and this one: 60 and 100 give 80. Neutral
// counts from zero, and an unknown gear gives 0.
float CarController::GetAverageSpeedForGear(int gear) const {
    if (!car || gear < 0 || gear >= std::ssize(GearList())) return 0;
    return (GearList()[gear].speed + (gear > 0 ? GearList()[gear - 1].speed : 0)) / 2;
}

void CarController::HUD() {
    if (!isActivePlayer) return;
    hudValues.nos = nos;
    hudValues.engineRpm = engineRPM;
    hudValues.speedValue = carSpeedInKmph;
    hudValues.maxEngineRPM = MaxRpm();
    hudValues.accelerator = accelerator;
    hudValues.islaunching = launchControl;
    // This field takes the flag that CutLaunchControl leaves behind after a launch; the live state
    // is in islaunching.
    hudValues.launchControl = launchControlTemp;
    hudValues.lastgear = IsInLastGear();
    hudValues.cannotPull = !gearShifting && !car->electricVehicle &&
                           CannotPull(currentGear, engineRPM, MaxRpm(), carSpeedInKmph, CurrentGear().speed);
    // Compares with the gear that MatchEngineToGear last recorded, so a change shows only until
    // that method runs.
    hudValues.gearChanged = currentGear != currentGearTemp;
    hudValues.currentGear = gearShifting ? "-" : currentGear == 0 ? "N" : std::to_string(currentGear);
    HudDisplay(hudValues);
    hudValues.perfectshift = ShiftWindow(MaxRpm(), perfectShiftrange).Grade(engineRPM);
}

}  // namespace zv
