/*
 * Drives real car prefabs on a straight road by calling their controllers directly. Place a car
 * first; DriveQuarterMile then calls Launch itself. Every placed controller shares the one race
 * object, so a change of its stage reaches them all, and time passes through the caller's frame
 * function.
 */
#include "app/ProvingGround.h"

#include "cars/CarManagement.h"
#include "cars/DrivingRules.h"
#include "engine/input/PlayerInput.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

// Bounds the wait for the limiter and the drive to the line separately, so a car that gets to
// neither still ends both loops.
constexpr float kLongestRun = 60;  // Seconds.

}  // namespace

ProvingGround::ProvingGround(int lanes) {
    // Three lanes lie at 0, -1.9 and -3.8 on the second axis.
    for (int lane = 0; lane < lanes; ++lane) race->track.push_back({{0, -kLaneWidth * float(lane), 0}});
    race->stage = RaceStages::Race;
    race->isLineSwitchable = true;
    race->input = &Node::Create("Input").Add<PlayerInput>();
}

CarController& ProvingGround::Place(CarPtr car, CarRole role, int lane, float x) {
    Node& node = LoadPrefab("cars/car")->Instantiate();
    node.name += std::to_string(++placed);
    // at() throws for a lane that the constructor did not lay.
    node.SetPosition(race->track.at(lane).trackPosition + Vec3(x, 0, 0));
    CarManagement& view = *node.Get<CarManagement>();
    view.car = std::move(car);
    view.isActivePlayer = role.isActivePlayer;
    view.CreateCar();

    CarController& controller = *view.controller;
    // Assigns just the CarRole part of the controller and leaves its other fields alone.
    static_cast<CarRole&>(controller) = role;
    controller.requarements = race;
    controller.currentLine = lane;
    controller.currentGear = 1;
    controller.SetEnabled(true);
    // Comes last, when the role, race, lane and gear are filled in.
    controller.SetUp();
    return controller;
}

float ProvingGround::DriveQuarterMile(CarController& player, const std::function<void()>& frame) {
    const float maxRpm = player.car->engine()->MaxRPM;
    // With a shiftDeceleration of -2000 and a gearShiftDelay of 0.2 this is 400, so a window with
    // its middle at 7000 puts the shift at 7400.
    const float lostInShift = -player.shiftDeceleration * player.car->gearShiftDelay;
    const float shiftAt = DrivingRules::ShiftWindow(maxRpm, player.perfectShiftrange).middle + lostInShift;
    const InputContext press{InputPhase::Started};
    Launch(player, frame);
    // Taken after Launch, so the hold at the start is not part of the result.
    const float start = Time::Now(), line = player.GetNode().Position().x + kQuarterMile;
    while (player.GetNode().Position().x < line && Time::Now() - start < kLongestRun) {
        frame();
        const bool inGear = !player.gearShifting && player.currentGear == player.currentGearTemp;
        // The inGear test keeps a shift under way from being asked for again on the next frame.
        if (inGear && player.engineRPM >= shiftAt) player.ShiftUp(press);
    }
    return Time::Now() - start;
}

void ProvingGround::Launch(CarController& player, const std::function<void()>& frame) {
    race->stage = RaceStages::LaunchControl;
    player.tempTyreHeat = DrivingRules::kBestTyreHeat;
    player.brake = true;
    player.Acclerate(InputContext{InputPhase::Started});
    const float maxRpm = player.car->engine()->MaxRPM;
    for (const float giveUp = Time::Now() + kLongestRun; player.engineRPM < maxRpm && Time::Now() < giveUp;) frame();

    race->stage = RaceStages::Race;
    player.brake = false;
}

}  // namespace zv
