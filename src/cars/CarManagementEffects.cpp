// The view in a race: flames, the radio line, coming into sight and crossing the line.
#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "cars/RaceLink.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/physics/Physics.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

// Indexed by the flame thrower's `partnum`, so the order of the names matters.
constexpr std::array kFlameStates{"StartFlame", "flamelevel1Loop", "flameLevel2Loop", "flameLevel3Loop"};
constexpr Vec3 kRadioDrift{4, 0, 0};

}  // namespace

// The effects' animators rest until they are first needed, which spares their work on every traffic car.
void CarManagement::Awake() {
    startLocalPos = carText->GetNode().LocalPosition();
    carText->GetNode().SetActive(false);
    for (const Ref<Animator>& effect : {nosAnimator, eBoosterAnimator, flameThrowerAnimator}) {
        if (effect) effect->SetEnabled(false);
    }
}

void CarManagement::Update() {
    // Set again every frame, so that a controller that has let go of the brake meanwhile is braked
    // again.
    if (brakeApplied) controller->brake = true;
    // The collider is measured in world units, so a new scale makes the last fit stale.
    if (controller->Enabled() && Vec2(GetNode().LocalScale()) != fittedScale) FitCollider();
}

void CarManagement::OnTriggerEnter(Collider& other) {
    if (other.GetNode().tag != "FinishLine") return;
    brakeApplied = true;
    // Without a race manager `elapsedTime` keeps the value it had.
    if (const GamePlayManager* race = gamePlayManager.Get()) elapsedTime = RaceLink::ClockSeconds(*race);
    winAnnouncement(GetNode().name, isActivePlayer);
}

void CarManagement::SetIsVisible(bool visible) {
    // Listeners are told first: one that calls `IsVisible` from here still reads the old value.
    if (ingameCar) VisibiltyAction(visible, *ingameCar);
    isVisible = visible;
}

void CarManagement::FireNos() {
    ShowBoost(true);
}

void CarManagement::NotFireNos() {
    ShowBoost(false);
}

// Every car shows the kind of boost that the player's selected car has.
void CarManagement::ShowBoost(bool on) {
    const CarPtr selected = GameData::gameData->SelectedCar();
    const bool electric = selected && selected->electricVehicle;
    const Ref<Animator>& effect = electric ? eBoosterAnimator : nosAnimator;
    if (!effect) return;
    // Only switching on enables the animator. Switching off just clears the flag and leaves it
    // enabled, so that it can still act on the change.
    if (on) effect->SetEnabled(true);
    // The two animators spell their parameter differently, "On" for the electric booster and "on"
    // for the other.
    effect->SetBool(electric ? "On" : "on", on);
}

void CarManagement::FireFlameThrower() {
    if (!flameThrowerAnimator || !car->flameThrower()) return;
    flameThrowerAnimator->SetEnabled(true);
    // Clamped to the table: a `partnum` of 7 plays entry 3, "flameLevel3Loop".
    flameThrowerAnimator->Play(kFlameStates[ClampInt(car->flameThrower()->partnum, 0, kFlameStates.size() - 1)]);
}

void CarManagement::EnableText(std::vector<std::string> keys) {
    DisableText();
    // An empty list must not reach `CycleText`, which takes a remainder by `keys.size()`.
    if (!keys.empty()) textRoutine = StartTask(CycleText(std::move(keys)));
}

void CarManagement::DisableText() {
    textRoutine.Stop();
    ResetText();
    carText->GetNode().SetActive(false);
}

void CarManagement::ResetText() {
    carText->GetNode().SetLocalPosition(startLocalPos);
    carText->paint.color.a = 1;
}

// The keys are taken by value because the task outlives the call that started it. It has no end of
// its own and runs until `textRoutine` is stopped.
Task CarManagement::CycleText(std::vector<std::string> keys) {
    for (std::size_t index = 0;; index = (index + 1) % keys.size()) {
        carText->text = Locale::Text(keys[index]);
        carText->GetNode().SetActive(true);
        co_await Seconds(visibleDuration);

        // With the default timings a message takes 4 + 10 + 1 = 15 seconds. Halfway through the
        // fade `eased` is 0.5, so the text has drifted 2 units and its alpha is 0.5.
        for (float elapsed = 0; elapsed < fadeMoveDuration; elapsed += Time::Delta()) {
            const float eased = SmoothStep(0, 1, elapsed / fadeMoveDuration);
            carText->GetNode().SetLocalPosition(startLocalPos + kRadioDrift * eased);
            carText->paint.color.a = Lerp(1, fadeAlpha, eased);
            co_await NextFrame();
        }
        ResetText();
        carText->GetNode().SetActive(false);
        co_await Seconds(pauseBetweenMessages);
    }
}

}  // namespace zv
