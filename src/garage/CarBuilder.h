// Builds a blueprint car out of its placeholder over two minutes of wall-clock time, through scene changes and restarts.
#pragma once

#include <optional>
#include <string>

#include "core/model/CarEnums.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace zv {

class Label;
class Slider;
struct CarBlueprintEntry;

// One of the services that outlive scenes; its pop-up comes with it. The build's start lives in the preferences, the
// mark on the car in every save of the game, so that a build is never lost and never charged twice.
class CarBuilder : public Component {
public:
    static inline Ref<CarBuilder> instance;

    static constexpr int kCoinPrice = 1000, kDiamondPrice = 1000;
    static constexpr float kDefaultSeconds = 120;

    void Bind(Binder& bind) override;

    // The placeholder that each blueprint is built on, and what it becomes; std::nullopt for any other model.
    static std::optional<CarModel> BuildResult(CarModel placeholder);
    static std::string GetCarDisplayName(CarModel type);  // As the dealership names the stock car.
    static CarBlueprintEntry* FindEntry(CarModel blueprintCar);  // Saves may list the entries in any order.
    static int FindBuildingSlot();                              // -1 when no car is being built.

    // The selected car, which the caller has charged for. Refused, false, while any car is being built.
    bool StartBuildProcess();
    void SimulateSliderFromGarage();  // The pop-up, at the stored build's progress.
    void CompleteBuild();

    // The stored start; std::nullopt when it is missing or cannot be read.
    static std::optional<WallClock::Instant> StoredStart();

    float buildDuration = kDefaultSeconds;

private:
    void Awake() override;
    void OnSceneLoaded(const std::string& scene);
    void Reconcile();  // Puts the timer in line with the marked car, whatever loaded the game.
    void Resume(WallClock::Instant start);
    Task RunTimer(WallClock::Instant start);
    Task SaveOnceMarked();
    void ShowProgress(WallClock::Instant start);

    bool awake = false;  // A scene other than the title screen has loaded since the launch.
    bool pendingBuildNotification = false;
    TaskHandle timer;

    Ref<Node> buildCarPopUp;
    Ref<Slider> buildCarSlider;
    Ref<Label> carNameText, remainingText;
};

}  // namespace zv
