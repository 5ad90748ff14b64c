/*
 * Puts a copy of the selected car on the rollers, runs its engine up to the top speed, and draws
 * and displays power and torque on the way. OnEnable builds the car, the plot and the texture in
 * that order, and the other methods lean on them. Update refreshes the readings each frame; while
 * runDyno is set it also plots, records peaks and ends the run. Dots go into the plot in memory
 * first, and UploadGraph then carries the changed rows to the texture.
 */
#include "garage/dyno/DynoRunner.h"

#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "core/Extension.h"
#include "core/model/Car.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/Garage.h"
#include "online/PlayerActivityReader.h"

namespace zv {
namespace {

constexpr char kLayer[] = "car2";
constexpr Color32 kPowerColour{255, 0, 0, 255}, kTorqueColour{0, 0, 255, 255};

// The nodes under the car up to its road shadow, which the rollers replace.
struct Tyres {
    Node* back = nullptr;
    Node* front = nullptr;
};

// The flag is needed because the walk itself goes on: nodes met after the shadow are ignored, even
// if they bear a tyre's name. Either pointer stays null when its tyre isn't found.
Tyres FindTyres(Node& car) {
    Tyres found;
    bool ended = false;
    car.Walk([&](Node& node) {
        if (ended) return;
        if (node.name == "CarRoadShadow") {
            node.SetActive(false);
            ended = true;
        } else if (node.name == "BackTyre") {
            found.back = &node;
        } else if (node.name == "FrontTyre") {
            found.front = &node;
        }
    });
    return found;
}

}  // namespace

void DynoRunner::Bind(Binder& bind) {
    bind.Field("carSten", carSten);
    bind.Field("carPlacingPos", carPlacingPos);
    bind.Field("garage", garage);
    bind.Field("rollers", rollers);
    bind.Field("fan", fan);
    bind.Optional("fanDegreesPerSecond", fanDegreesPerSecond);
    bind.Field("graphImage", graphImage);
    bind.Field("graphWidth", graphWidth);
    bind.Field("graphHeight", graphHeight);
    bind.Field("rpmtext", rpmtext);
    bind.Field("currentHP", currentHP);
    bind.Field("currentTQ", currentTQ);
    bind.Field("maxHP", maxHP);
    bind.Field("maxTQ", maxTQ);
    bind.Optional("hpUpgradeRate", hpUpgradeRate);
    bind.Optional("hpUpgradeSampleScale", hpUpgradeSampleScale);
    bind.Optional("torqueUpgradeRate", torqueUpgradeRate);
    bind.Optional("torqueUpgradeSampleScale", torqueUpgradeSampleScale);
    bind.Field("dynoGraph_Anim", dynoGraph_Anim);
    bind.Field("dynoAnimator", dynoAnimator);
    bind.Action("RunDyno", this, &DynoRunner::RunDyno);
    bind.Action("StartDyno", this, &DynoRunner::StartDyno);
    bind.Action("EvaluateRPMInstant", this, &DynoRunner::EvaluateRPMInstant);
    bind.Action("ShowZoomedDynoGraph", this, &DynoRunner::ShowZoomedDynoGraph);
}

void DynoRunner::OnEnable() {
    // Without a selected car nothing is built, so carcontroller stays unset on a first opening;
    // Update and RunDyno check for that.
    if (!garage || !garage->selectedCarObj) return;
    PlaceCar();
    // Must follow PlaceCar, whose car it samples, and precede ShowReadings, which scales by these
    // extremes.
    FindTopAndStart();

    plot.emplace(graphWidth, graphHeight);
    texture = Texture::Create(graphWidth, graphHeight, Filter::Exact);  // Shown at its own size.
    texture->SetPixels(plot->Pixels());
    // The whole grid has just been sent, so the pending range is dropped and the next upload
    // starts from new changes.
    plot->TakeChangedRows();
    ConvertSprite();
    PlaceRollers();
    ShowReadings(0);
    maxHP->SetText("-");
    maxTQ->SetText("-");
}

// The view and the simulation get a copy: an electric motor rewrites its first gear every frame, and the next save
// would keep that.
void DynoRunner::PlaceCar() {
    if (carInPos) carInPos->DestroyNow();
    Node& placed = carSten->Instantiate(carPlacingPos.Get());
    placed.SetLocalPosition(Vec3(0));
    carInPos = &placed;
    carManagement = placed.Get<CarManagement>();
    carcontroller = placed.Get<CarController>();
    const CarPtr working = garage->selectedCarObj->Clone();
    working->CalculateAllSpecs();
    // The car has to be assigned before CreateCar, and its specs calculated before the noise
    // position below is taken from them.
    carManagement->car = working;
    carManagement->isActivePlayer = true;
    carManagement->CreateCar();  // It keeps its sound: this engine is meant to be heard.
    carManagement->ChangeSortingLayer(kLayer);
    carcontroller->SetEnabled(true);
    carcontroller->SetUp();

    // The noise starts at a place set by the car's own figures, so a differently tuned car gets a
    // differently shaped ripple. Both lines share the start and differ through their rate and
    // scale.
    hpSamplePos = torqueSamplePos = working->speed + working->torqueIncPercent;
    carcontroller->moveCar = false;
    carcontroller->isActivePlayer = true;
    carcontroller->engineOn = false;
    runDyno = false;
}

void DynoRunner::FindTopAndStart() {
    const Car& car = *carManagement->car;
    maxHP_f = maxTQ_f = 0;
    hpExtremes = DynoGraph::FindTopAndStart(car.hpCurve);
    torqueExtremes = DynoGraph::FindTopAndStart(car.torqueCurve);
}

void DynoRunner::PlaceRollers() {
    const Tyres tyres = FindTyres(*carInPos);
    if (!tyres.back || !tyres.front) return Log::Warn("[Dyno] The car has no tyres to stand on");
    // The first roller's radius stands for all four.
    const float roller = RadiousOfACircleSprite(*rollers[0]);
    const auto place = [&](const Node& tyre, Node& back, Node& front) {
        const float radius = RadiousOfACircleSprite(tyre);
        const Vec3 centre = tyre.Position();
        const DynoGraph::RollerPair pair = DynoGraph::PlaceRollers(Vec2(centre), radius, roller);
        back.SetPosition({pair.back, 0});
        front.SetPosition({pair.front, 0});
        // One ratio serves all the rollers, and the front tyre, placed last, sets it: a tyre of
        // radius 0.3 on a roller of 0.1 gives 3. A roller without a sprite has radius 0, and the
        // ratio falls back to 1 instead of dividing by it.
        tyreToRoller = roller > 0 ? radius / roller : 1;
    };
    place(*tyres.back, *rollers[0], *rollers[1]);
    place(*tyres.front, *rollers[2], *rollers[3]);
}

float DynoRunner::RadiousOfACircleSprite(const Node& circle) {
    const Ref<SpriteRenderer> sprite = circle.Get<SpriteRenderer>();
    if (!sprite) return 0;
    // The length of the world x axis is the node's scale whatever its turn or mirroring. A sprite
    // 2 units high at scale 0.5 has a radius of 0.5.
    return std::abs(sprite->LocalBounds().height * glm::length(circle.ToWorld().x) * 0.5f);
}

void DynoRunner::Update() {
    if (!carcontroller || !carcontroller->car) return;
    const CarController& simulation = *carcontroller;
    const float dt = Time::Delta();
    // The tyre turns `wheelRpm` degrees a second; a roller under it turns the other way, as much faster as it is
    // smaller. A mirrored car turns its tyres the other way on screen.
    const float mirrored = carInPos->ToWorld().x.x < 0 ? -1.f : 1.f;
    // With wheelRpm at 90 and a ratio of 3, the roller turns by -270 degrees a second, or by 270
    // under a mirrored car.
    for (const Ref<Node>& roller : rollers) roller->Rotate(-simulation.wheelRpm * tyreToRoller * mirrored * dt);
    fan->Rotate(-fanDegreesPerSecond * dt);

    const float fraction = DynoGraph::Fraction(simulation.engineRPM, MaxRpm());
    // Runs outside a run too, so the labels follow the engine at all times. It also sets
    // currentHP_f and currentTQ_f, which the peak checks below compare.
    ShowReadings(fraction);
    if (!runDyno) return;

    EvaluateRPM();
    // Whole numbers are compared, as the label shows them: after a peak of 412.3, a reading of
    // 412.9 changes nothing and 413.0 sets a new peak. The engine speed in the label thus belongs
    // to the moment the shown number was first reached.
    if (TruncToInt(currentHP_f) > TruncToInt(maxHP_f)) {
        maxHP_f = currentHP_f;
        maxHP->SetText(DynoGraph::PeakText(currentHP_f, simulation.engineRPM));
    }
    if (TruncToInt(currentTQ_f) > TruncToInt(maxTQ_f)) {
        maxTQ_f = currentTQ_f;
        maxTQ->SetText(DynoGraph::PeakText(currentTQ_f, simulation.engineRPM));
    }
    // With a top speed of 8000 the run ends above 7960. Waiting for the full 8000 could leave it
    // running if the engine never quite gets there. The engine stays on; the accelerator and the
    // plotting stop.
    if (fraction > DynoGraph::kEndOfRun) {
        runDyno = false;
        carcontroller->accelerator = false;
    }
}

void DynoRunner::ShowReadings(float fraction) {
    const Car& car = *carManagement->car;
    rpmtext->SetText(std::to_string(TruncToInt(carcontroller->engineRPM)));
    // Evaluated without the noise offset, so the numbers and peaks stay steady while the drawn
    // line ripples.
    currentHP_f = DynoGraph::Rated(car.hpCurve.Evaluate(fraction), hpExtremes, {car.topHp, car.bottomHp});
    currentTQ_f = DynoGraph::Rated(car.torqueCurve.Evaluate(fraction), torqueExtremes, {car.topTq, car.bottomTq});
    currentHP->SetText(std::to_string(TruncToInt(currentHP_f)));
    currentTQ->SetText(std::to_string(TruncToInt(currentTQ_f)));
}

float DynoRunner::MaxRpm() const {
    return carManagement->car->engine()->MaxRPM;
}

void DynoRunner::RunDyno() {
    if (!carcontroller) return;
    dynoGraph_Anim->SetTrigger("opendyno");
    Invoke("StartDyno", 0, [this] { StartDyno(); });
}

// The run starts one gear above second, or above the last gear that the car has: an electric car has only one.
void DynoRunner::StartDyno() {
    PlayerActivityReader::LogDynoUsed();
    // Wipes the old line and forgets its last dots before anything new is drawn. The peaks are not
    // touched here; FindTopAndStart resets them.
    ClearFrame();
    EvaluateRPM();
    runDyno = true;
    CarController& simulation = *carcontroller;
    simulation.engineOn = true;
    simulation.accelerator = true;
    // The size is cast before the subtraction to keep it signed. Five gears give min(2, 4) = 2 and
    // a single gear gives 0, from which ShiftUp then goes on.
    simulation.currentGear = std::min(2, int(carManagement->car->gearSet.gears.size()) - 1);
    simulation.ShiftUp();
    // The last run left its top speed here, and ShouldPlot measures the next dot's distance from
    // this value.
    currentRpm = 0;
}

float DynoRunner::Offset(float rate, float samplePos, float scale, float rpm) const {
    // Moves noise from 0..1 to -1..1 before scaling: 0.75 at a rate of 30 adds 15 curve units, and
    // 0.5 adds nothing. Noise is smooth along the engine speed, so neighbouring dots shift
    // together.
    return rate * (2 * PerlinNoise(samplePos + rpm * scale, 0) - 1);
}

void DynoRunner::EvaluateRPM() {
    const float rpm = carcontroller->engineRPM;
    // currentRpm stays as it is when no dot is due, so small changes add up over several frames
    // until one is.
    if (!DynoGraph::ShouldPlot(rpm, currentRpm, MaxRpm())) return;
    DrawFrame(MaxRpm(), rpm, Offset(hpUpgradeRate, hpSamplePos, hpUpgradeSampleScale, rpm),
              Offset(torqueUpgradeRate, torqueSamplePos, torqueUpgradeSampleScale, rpm));
    UploadGraph();
    currentRpm = rpm;
}

void DynoRunner::DrawFrame(float maxRpm, float rpm, float hpOffset, float torqueOffset) {
    const Car& car = *carManagement->car;
    const float fraction = DynoGraph::Fraction(rpm, maxRpm);
    const glm::ivec2 power = plot->PointOf(fraction, car.hpCurve.Evaluate(fraction) + hpOffset);
    const glm::ivec2 torque = plot->PointOf(fraction, car.torqueCurve.Evaluate(fraction) + torqueOffset);
    // After ClearFrame there is no last dot, so the stroke begins and ends at the new point
    // instead of joining the previous run's line.
    plot->Stroke(lastPower.value_or(power), power, kPowerColour);
    plot->Stroke(lastTorque.value_or(torque), torque, kTorqueColour);
    lastPower = power;
    lastTorque = torque;
}

void DynoRunner::EvaluateRPMInstant() {
    ClearFrame();
    const float top = MaxRpm();
    // Draws in steps of 1: with a top speed of 8000 that is 1000 to 7499, or 6500 steps, sent to
    // the texture in a single upload at the end.
    for (float rpm = DynoGraph::kLowestPlottedRpm; rpm < top - DynoGraph::kHeadroomRpm; rpm += 1) {
        DrawFrame(top, rpm, Offset(hpUpgradeRate, hpSamplePos, hpUpgradeSampleScale, rpm),
                  Offset(torqueUpgradeRate, torqueSamplePos, torqueUpgradeSampleScale, rpm));
    }
    UploadGraph();
}

void DynoRunner::ClearFrame() {
    plot->Clear();
    lastPower.reset();
    lastTorque.reset();
    UploadGraph();
}

// Only the band of rows that changed goes to the texture.
void DynoRunner::UploadGraph() {
    // Taking the range also empties it, so these rows must be sent now or they would not be sent
    // until they change again.
    const auto [first, end] = plot->TakeChangedRows();
    if (first < end) texture->SetRegion(0, first, plot->Rows(first, end));
}

void DynoRunner::ConvertSprite() {
    graphImage->SetSprite(Sprite::Create(texture, Rect{0, 0, float(graphWidth), float(graphHeight)}, {0, 0}));
}

void DynoRunner::ShowZoomedDynoGraph(bool exiting) {
    if (!exiting || !zomedDyno) zomedDyno = !zomedDyno;
    dynoAnimator->SetBool("zoom", zomedDyno);
}

}  // namespace zv
