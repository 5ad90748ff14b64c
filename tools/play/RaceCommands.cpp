// The commands that choose a race, and a driver who uses only the controls on screen.
#include <algorithm>

#include "StateCommands.h"
#include "cars/CarController.h"
#include "engine/Runtime.h"
#include "engine/time/Time.h"
#include "race/GamePlayManager.h"
#include "race/start/RacingFee.h"

namespace zv::play {
namespace {

constexpr char kThrottle[] = "Accelerator", kBrake[] = "Brake", kShiftUp[] = "ShiftUp", kShiftDown[] = "ShiftDown";
constexpr float kGoodShift = 0.88f;        // Of the best grade.
constexpr float kGoodTyreHeat = 340;       // Where the grip is highest.
constexpr float kLongestStart = 30;        // Seconds.
constexpr float kSecondsOfWarning = 1.5f;  // How soon another car is avoided,
constexpr float kCarLength = 8;            // at no less than this many world units.
constexpr float kSteeringKmph = 45;        // A slower car takes too long to change lanes.
// The first is both the least time a lane change counts on and the gain it must bring; the second
// is how near a car ahead brings the brake down.
constexpr float kSecondsToSwerve = 0.35f, kSecondsToBrake = 0.6f;
constexpr float kCarHeight = 1.5f;
constexpr int kSwipeFrames = 4;

// The place of the next word among `names`.
template <class Enum>
Enum Choose(Words& words, const std::vector<std::string>& names) {
    // The index is cast straight to the enum, so the names must stand in the order of its values,
    // from 0: "half" among quarter, half, mile gives 1.
    const std::string word = words.Text();
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) throw std::runtime_error("there is no '" + word + "'");
    return static_cast<Enum>(found - names.begin());
}

void ChooseStrip(GameData& game, RaceType kind) {
    game.raceType = kind;
    game.selectedMap = MapNames::DuskMap;
}

// given race drag quarter|half|mile, multiplayer, cruise, flag, touge, delivery food|parcel|car
const Given race("race", [](GameData& game, Words& words) {
    // Undoes an earlier `given rival` or `given online`, so those two must come after this one to
    // count.
    game.isrival = game.isMultiplayer = false;
    if (words.Skip("drag")) {
        ChooseStrip(game, RaceType::Drag);
        game.distance = Choose<Distance>(words, {"quarter", "half", "mile"});
    } else if (words.Skip("multiplayer")) {
        ChooseStrip(game, RaceType::Multiplayer);
    } else {
        game.raceType = RaceType::Street;
        game.selectedMap = MapNames::NightCity;
        game.streetPlayType = Choose<StreetPlayType>(words, {"cruise", "flag", "touge", "delivery"});
        if (game.streetPlayType == StreetPlayType::TimeAttack) {
            game.timeAttackType = Choose<TimeAttackType>(words, {"food", "parcel", "car"});
        }
    }
});

const Given online("online", [](GameData& game, Words&) {
    game.isMultiplayer = true;
    game.selectedMap = MapNames::OnlineDragMap;
});

const Given gearbox("gearbox", [](GameData& game, Words& words) {
    game.manualAuto = Choose<ManualAuto>(words, {"manual", "auto"});
});

// given rival N: the first race of that rival of the first series, from 0.
const Given rival("rival", [](GameData& game, Words& words) {
    // An N with no rival throws here, before anything in the game is changed.
    game.rival = game.rivals.at(words.Int());
    game.rival->selectedRace = 0;
    game.isrival = true;
    const Rival::RaceTypes& first = game.rival->SelectedRace();
    // Every type but Drag is run as a street race. The play type below is set for both.
    game.raceType = first.raceType == Rival::RivalRaceType::Drag ? RaceType::Drag : RaceType::Street;
    game.streetPlayType = StreetPlayType::Touge;
    game.SetDistance(first.distance);
    game.selectedMap = first.mapname;
});

// Needs a loaded race, as the instance is not checked; IsInStage checks it, so that one can be
// asked while the race is still coming.
GamePlayManager& Race() {
    return *GamePlayManager::instance;
}

CarController& Player() {
    return *Race().playerCar->controller;
}

bool IsInStage(RaceStages stage) {
    return GamePlayManager::instance && Race().requarements && Race().requarements->stage == stage;
}

const Condition stage("stage", [](Words& words) {
    return [wanted = Choose<RaceStages>(words, {"Lobby", "LaunchControl", "BurnOut", "Race"})] {
        return IsInStage(wanted);
    };
});

const Condition lights("lights", [](Words&) { return [] { return Race().startingSequanceStarted; }; });

// Neither word holds before the race has ended, so `result lost` is not met by merely being
// behind. "lost" is index 0, false, and "won" is index 1, true.
const Condition result("result", [](Words& words) {
    return [won = Choose<bool>(words, {"lost", "won"})] { return Race().raceEnded && Race().raceWin == won; };
});

const Condition ahead("ahead", [](Words&) { return [] { return Race().PlayerLead() > 0; }; });

const Condition speed("speed",
                      [](Words& words) { return [kmph = words.Number()] { return Race().PlayerSpeed >= kmph; }; });

// Sends something only when the state changes, so the loops below can call it on every frame.
void Hold(Session& session, const std::string& control, bool held) {
    if (held == session.IsPressed(control)) return;
    held ? session.Press(control) : session.Release(control);
}

void Await(Session& session, const Condition::Test& holds, const std::string& what) {
    if (!session.Until(holds, kLongestStart)) throw std::runtime_error(what + " did not come");
}

// From the paid fee to launch control, with warm tyres and both pedals down.
void BurnOut(Session& session) {
    Await(
        session, [] { return IsInStage(RaceStages::BurnOut); }, "the burnout");
    if (Player().currentGear == 0) session.Tap(kShiftUp);
    Hold(session, kBrake, true);
    // Holds the heat near its best by switching the throttle: 339 presses it, 340 lets it go. The
    // loop ends only when the game leaves the stage.
    while (IsInStage(RaceStages::BurnOut)) {
        Hold(session, kThrottle, Player().currentTyreHeat < kGoodTyreHeat);
        session.Frame();
    }
    // The brake is still down from above; `launch` lets it go at the green light.
    Hold(session, kThrottle, true);
}

const Command burnout("burnout", [](Session& session, Words&) { BurnOut(session); });

const Command launch("launch", [](Session& session, Words&) {
    // After a `burnout` the pedals are already set, and a second one would wait for a stage that
    // has passed.
    if (!IsInStage(RaceStages::LaunchControl)) BurnOut(session);
    Await(
        session, [] { return IsInStage(RaceStages::Race); }, "the green light");
    Hold(session, kBrake, false);
});

// Seconds until the player would meet a car in that lane; `aheadOnly` leaves out those that come from behind.
float ClearFor(int lane, bool aheadOnly = false) {
    // Stays at this value when nobody is in the way or closing in.
    float seconds = std::numeric_limits<float>::max();
    // A copy, so that the police can be added without changing the race's own list.
    std::vector<CarRecord> others = Race().ingameCarsLst;
    others.insert(others.end(), Race().policeCarsList.begin(), Race().policeCarsList.end());
    for (const CarRecord& other : others) {
        const float gap = other->X() - Race().playerCar->X();
        // A car counts by where it is or by where it is heading, so one in the middle of a lane
        // change can block both lanes.
        const bool astride = std::abs(other->Position().y - Race().track[lane].trackPosition.y) < kCarHeight;
        const bool headingThere = other->controller->currentLine == lane && other->controller->vehicleSpeed > 1;
        if ((!astride && !headingThere) || (aheadOnly && gap < 0)) continue;
        if (std::abs(gap) < kCarLength) return 0;
        // The sign makes closing positive for a slower car ahead and for a faster one behind. At
        // speeds 30 and 20 with a gap of 48, closing is 10 and the time (48 - 8) / 10 = 4 seconds.
        const float closing = (Player().vehicleSpeed - other->controller->vehicleSpeed) * (gap > 0 ? 1.0f : -1.0f);
        if (closing > 0) seconds = std::min(seconds, (std::abs(gap) - kCarLength) / closing);
    }
    return seconds;
}

// Cars from behind steer round the player by themselves, unless they are police on the attack.
void AvoidTraffic(Session& session) {
    const int lane = Player().currentLine;
    const float here = ClearFor(lane, !Race().attackMode);
    if (Race().PlayerSpeed < kSteeringKmph || here > kSecondsOfWarning) return;
    int best = lane;
    // Another lane must beat this one by a clear margin, or the car would weave for nothing: with
    // 0.2 seconds left here it needs over 0.7, with 1.0 over 1.35.
    float longest = std::max(here, kSecondsToSwerve) + kSecondsToSwerve;
    for (const int next : {lane - 1, lane + 1}) {
        // Cars from behind count in the neighbouring lanes even when they do not in this one,
        // since the player would be cutting in on them.
        if (next < 0 || next >= Race().numOfCarsPos || ClearFor(next) <= longest) continue;
        best = next;
        longest = ClearFor(next);
    }
    if (best == lane) return;
    const Vec2 middle = Application::ScreenSize() / 2.0f;
    // A lower lane number swipes towards larger y, a higher one towards smaller, by 35% of the
    // screen's height. Only neighbours are compared, so one swipe moves one lane.
    session.Swipe(middle, middle + Vec2(0, float(lane - best) * middle.y * 0.7f), kSwipeFrames);
}

void ChangeGear(Session& session) {
    const CarController& car = Player();
    if (GameData::gameData->manualAuto != ManualAuto::Manual || car.gearShifting) return;
    const float limit = car.hudValues.maxEngineRPM;
    // The rev limit is the fallback for when the good moment to shift was missed.
    const bool revving = car.hudValues.perfectshift > kGoodShift || car.engineRPM >= limit;
    // Gear 0 is left in any stage, but further shifts up wait for the race itself, so revving in
    // the countdown does not climb through the gears.
    if (car.currentGear == 0 || (revving && IsInStage(RaceStages::Race))) {
        if (!car.IsInLastGear()) session.Tap(kShiftUp);
    } else if (Race().isLineSwitchable && car.hudValues.cannotPull) {  // As the shift-down button glows.
        session.Tap(kShiftDown);
    }
}

void DriveOneStep(Session& session) {
    const bool street = Race().isLineSwitchable;
    // Once the fee panel is gone, a street race is driven before its Race stage begins; a drag
    // race only passes frames until then.
    const bool countingDown = street && !Race().racingFee->IsVisible();
    if ((IsInStage(RaceStages::Race) || countingDown) && !Race().raceEnded) {
        const CarController& car = Player();
        if (street) AvoidTraffic(session);
        // Asked after AvoidTraffic, so a swerve at 1.5 seconds comes before braking at 0.6. Below
        // the steering speed it does not brake, which would keep the car too slow to change lanes.
        const bool boxedIn = street && Race().PlayerSpeed > kSteeringKmph && ClearFor(car.currentLine, true) < kSecondsToBrake;
        // The race can end during the swipe, so its end is asked about again before each control
        // is touched.
        if (street && !Race().raceEnded) Hold(session, kBrake, boxedIn);
        // Hold does nothing for a control already pressed, so the finger must come up here for the
        // next line to press it anew. A gear change is left out, as it is no crash.
        if (!car.accelerator && !car.gearShifting) Hold(session, kThrottle, false);  // A crash lifts the throttle.
        if (!Race().raceEnded) Hold(session, kThrottle, true);
        if (!Race().raceEnded) ChangeGear(session);
    }
    // Runs even when there is nothing to steer, so that the loop in `drive` moves on in time.
    session.Frame();
}

const Command coast("coast", [](Session& session, Words&) { Hold(session, kThrottle, false); });

// drive SECONDS, or drive until CONDITION [SECONDS]. The throttle stays down afterwards, unless the race is over.
const Command drive("drive", [](Session& session, Words& words) {
    const Condition::Test arrived = words.Skip("until") ? ReadCondition(words) : nullptr;
    // With a condition the seconds are a limit, 60 if not given; without one they are the length
    // of the drive and must be given.
    const float end = Time::RealNow() + (arrived ? words.NumberOr(60) : words.Number());
    while (!(arrived && arrived()) && Time::RealNow() < end) DriveOneStep(session);
    // Asked once more, so a condition met by the very last step still passes.
    if (arrived && !arrived()) throw std::runtime_error("it did not come to that");
    // The last step may have been braking behind a car, and the brake would stay down for the
    // lines that follow.
    if (Race().isLineSwitchable) Hold(session, kBrake, false);
    if (Race().raceEnded) Hold(session, kThrottle, false);
});

}  // namespace
}  // namespace zv::play
