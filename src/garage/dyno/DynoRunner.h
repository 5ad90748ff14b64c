// The garage's dynamometer: a copy of the working car on four rollers, revved through the driving simulation while its
// power and torque are plotted dot by dot against the engine speed.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "garage/dyno/DynoGraph.h"

namespace zv {

class Animator;
class CarController;
class CarManagement;
class Garage;
class Image;
class Label;
class Texture;

class DynoRunner : public Component {
public:
    void Bind(Binder& bind) override;

    void RunDyno();  // The run button.
    void StartDyno();
    void EvaluateRPMInstant();  // The whole curve at once.
    void ShowZoomedDynoGraph(bool exiting);

    // The pieces of a run.
    void FindTopAndStart();
    void ClearFrame();
    void ConvertSprite();  // The graph image shows the texture again.
    void DrawFrame(float maxRpm, float rpm, float hpOffset, float torqueOffset);
    void EvaluateRPM();
    static float RadiousOfACircleSprite(const Node& circle);  // World units.

    const DynoGraph::Plot& Graph() const { return *plot; }
    const Ref<CarController>& Simulation() const { return carcontroller; }
    bool IsRunning() const { return runDyno; }
    float PeakPower() const { return maxHP_f; }

    // Noise that makes each run's line a little rough; the rated figures stay where they are.
    float hpUpgradeRate = 1, hpUpgradeSampleScale = 1, hpSamplePos = 0;
    float torqueUpgradeRate = 1, torqueUpgradeSampleScale = 1, torqueSamplePos = 0;

private:
    void OnEnable() override;
    void Update() override;

    void PlaceCar();
    void PlaceRollers();
    void ShowReadings(float fraction);
    void UploadGraph();
    float MaxRpm() const;
    float Offset(float rate, float samplePos, float scale, float rpm) const;

    PrefabPtr carSten;
    Ref<Node> carPlacingPos, carInPos;
    Ref<CarManagement> carManagement;
    Ref<CarController> carcontroller;
    Ref<Garage> garage;
    std::array<Ref<Node>, 4> rollers;  // Two under the back tyre, two under the front one.
    Ref<Node> fan;
    float fanDegreesPerSecond = 30;
    float tyreToRoller = 1;  // How much faster a roller turns than the tyre on it.

    Ref<Image> graphImage;
    std::shared_ptr<Texture> texture;
    std::optional<DynoGraph::Plot> plot;
    int graphWidth = 512, graphHeight = 256;
    std::optional<glm::ivec2> lastPower, lastTorque;  // The last dots, which the next ones join.

    Ref<Label> rpmtext, currentHP, currentTQ, maxHP, maxTQ;
    float currentRpm = 0, currentHP_f = 0, currentTQ_f = 0, maxHP_f = 0, maxTQ_f = 0;
    DynoGraph::Extremes hpExtremes, torqueExtremes;
    bool runDyno = false, zomedDyno = false;

    Ref<Animator> dynoGraph_Anim, dynoAnimator;
};

}  // namespace zv
