// Building a car's sounds and feeding its engine. The effects are in CarSoundEffects.cpp.
#include "cars/CarSoundManager.h"

#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "core/AudioManager.h"
#include "core/model/Car.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "garage/CarStatusBars.h"

namespace zv {

namespace {

constexpr float kFadeRate = 2;  // Per real second.
// How close to its target a rising volume counts as there.
constexpr float kFadeArrived = 0.01f;

bool IsDragRace() {
    return GameData::gameData && GameData::gameData->raceType == RaceType::Drag;
}

bool IsIn(GameScene scene) {
    return GameData::gameData && GameData::gameData->currentScene == scene;
}

float BlowOffVolume(const Node& sound, CarModel model) {
    // The name is tested before the model, so this sound is at full volume on a Chiron too.
    if (sound.name == "BlowOffSoundTuners") return 1;
    return model == CarModel::Chiron ? 0.1f : 0.6f;
}

}  // namespace

void CarSoundManager::Bind(Binder& bind) {
    bind.Field("crashSoundPrefab", crashSoundPrefab);
    // The siren fields are optional, so code that uses them has to allow for their being empty.
    bind.Optional("sirenSource", sirenSource);
    bind.Optional("sirenClip", sirenClip);
    bind.Field("enemyCarVol", enemyCarVol);
    bind.Field("maxSirenVolume", maxSirenVolume);
    bind.Field("laneChangeOneShotBaseVolume", laneChangeOneShotBaseVolume);
}

void CarSoundManager::Setup() {
    carManagement = GetNode().Get<CarManagement>();
    carController = GetNode().Get<CarController>();
    SetupFor(carManagement->car, carManagement->isActivePlayer);
}

void CarSoundManager::SetupFor(CarPtr shownCar, bool playersCar) {
    car = std::move(shownCar);
    // The car and this flag must be set before anything below, since `IsHeardHere` and
    // `EngineVolume` read both.
    isPlayer = playersCar;
    if (!IsHeardHere()) return;

    RemoveSounds();
    CreateEngine();
    const float effects = AudioManager::EffectsGain();
    // With an effects gain of 0.8 and the default `enemyCarVol`, another car's effects get 0.8 *
    // 0.35 = 0.28.
    const float distant = effects * (isPlayer ? 1 : enemyCarVol);
    crashSounds = CreateSources(crashSoundPrefab, distant);
    if (isPlayer) CreatePlayerSounds();
    if (const Nos* nos = car->nos()) nosSounds = CreateSources(nos->nosSoundPrefab, distant);
    if (const FlameThrower* flames = car->flameThrower()) {
        // Flames get the plain effects gain, so another car's are not made quieter as its other
        // effects are.
        flameThrowerSounds = CreateSources(flames->flameThrowerSoundPrefab, effects);
    }
    hornSound = CreateSources(car->carHornPrefab, distant);

    soundon = true;
    // Remembered so that `FeedEngine` can tell when the car's aggressiveness changes later.
    pitchTemp = car->pitch;
    aggresivenessTemp = car->aggressiveness;
}

bool CarSoundManager::IsHeardHere() const {
    const std::string& scene = Scenes::ActiveName();
    // In the race scene other cars are silent, except in a drag race.
    if (!isPlayer && !IsDragRace() && scene == SceneNames::kRace) return false;
    if (IsIn(GameScene::DelearShip)) return false;
    // An electric car makes no sound in the menu and the garage but is heard elsewhere.
    return !(car->electricVehicle && (scene == SceneNames::kMenu || scene == SceneNames::kGarage));
}

void CarSoundManager::RemoveSounds() {
    // Both stop flags are cleared together. If only one were, `SwitchEffects` would take the
    // difference for a change and switch the new sounds.
    nosStarted = stopSound = stopSoundtemp = false;
    if (engineSound) engineSound->GetNode().DestroyNow();
    // The list is emptied as it is walked, ready for the new nodes. An entry may already have lost
    // its node, hence the test.
    for (const Ref<Node>& sound : std::exchange(carSounds, {})) {
        if (sound) sound->DestroyNow();
    }
    // These sources sat on the nodes just destroyed, and a car without the matching part would not
    // overwrite its list.
    for (auto* sources : {&crashSounds, &nosSounds, &hornSound, &flameThrowerSounds}) sources->clear();
}

// The engine is not one of `carSounds`: those are switched off at once, and its fade would never be heard.
void CarSoundManager::CreateEngine() {
    // A car may have no engine sound; `Update` then does nothing beyond switching the effects.
    if (!car->carSoundPrefab) return;
    engineSound = car->carSoundPrefab->Instantiate(&GetNode()).Get<EngineSound>();
    engineSound->revLimiter = true;
    engineSound->masterVolume = EngineVolume();
    engineSound->windVolume = 0;
    engineSound->interior = true;
    engineSound->pitchMultiplier = 1;
    // Without an engine part the limit that came with the prefab stays.
    if (const Engine* engine = car->engine()) engineSound->maxRpm = engine->MaxRPM;
}

void CarSoundManager::CreatePlayerSounds() {
    shiftSound = CreateSource(car->carShiftSoundPrefab);
    brakeSound = CreateSource(car->carBrakeSoundPrefab);
    laneChangeSource = CreateSource(car->linechangeSoundPrefab);
    if (laneChangeSource) {
        // This source serves one-shots only, so whatever it began to play when it was created is
        // cut off and it must not loop.
        laneChangeSource->Stop();
        laneChangeSource->playOnAwake = laneChangeSource->loop = false;
        laneChangeSource->range = 0;
    }
    if (const Turbo* turbo = car->turbo()) blowOffSound = CreateSource(turbo->turboWissileSound);
    if (blowOffSound) {
        // Overwrites the volume that `CreateSource` had scaled, so the prefab's own figure does
        // not count here.
        blowOffSound->volume = BlowOffVolume(blowOffSound->GetNode(), car->type) * AudioManager::EffectsGain();
    }
}

Node& CarSoundManager::Create(const Prefab& prefab) {
    Node& sound = prefab.Instantiate(&GetNode());
    sound.SetLocalPosition(Vec3(0));
    // Being listed here is what lets `SwitchEffects` silence the sound and `RemoveSounds` destroy
    // it.
    carSounds.emplace_back(&sound);
    return sound;
}

std::vector<Ref<AudioSource>> CarSoundManager::CreateSources(const PrefabPtr& prefab, float gain) {
    if (!prefab) return {};
    std::vector<Ref<AudioSource>> sources = Create(*prefab).GetAllInChildren<AudioSource>();
    // Scales the volumes set in the prefab, so the balance between its sources is kept. The gain
    // is applied once, at creation.
    for (const auto& source : sources) source->volume *= gain;
    return sources;
}

Ref<AudioSource> CarSoundManager::CreateSource(const PrefabPtr& prefab) {
    if (!prefab) return {};
    const auto sources = CreateSources(prefab, AudioManager::EffectsGain());
    // A prefab without a source gets an empty one, so the result is null only when there is no
    // prefab. `back()` is the node that `CreateSources` has just added.
    return sources.empty() ? &carSounds.back()->Add<AudioSource>() : sources.front();
}

// The target of the fade, worked out anew on each call so that it follows the effects gain: 0.8 *
// 0.35 * 1 = 0.28 for another car whose `soundvolume` is 0.8.
float CarSoundManager::EngineVolume() const {
    return car->soundvolume * (isPlayer ? 1 : enemyCarVol) * AudioManager::EffectsGain();
}

void CarSoundManager::Update() {
    SwitchEffects();  // A police car has a siren, though it has no engine sound.
    if (!soundon || !engineSound) return;
    // Comes before the controller is tested, so the engine can fade even while the car is not
    // being simulated.
    StopSound();
    if (!carController || !carController->Enabled() || !carController->car) return;
    const CarController& driven = *carController;
    // Nitrous counts as firing only while it is both asked for and left in the bottle.
    FeedEngine({driven.engineRPM, driven.carSpeedInKmph, driven.launchControl, driven.IsInLastGear(),
                driven.nos && !driven.nosEmpty});
}

void CarSoundManager::StopSound() {
    float& volume = engineSound->masterVolume;
    // Measured in real time, so the fade does not depend on the speed of the game clock. A frame
    // of 0.02 seconds covers 4% of the remaining distance.
    const float share = kFadeRate * Time::RealDelta();
    if (stopSound) {
        // In the garage the engine is cut at once; elsewhere it dies away.
        volume = IsIn(GameScene::Garage) ? 0 : Lerp(volume, 0, share);
    } else if (const float target = EngineVolume(); volume < target - kFadeArrived) {
        volume = Lerp(volume, target, share);
        // Each step covers only a share of what is left and would never quite arrive. With a
        // target of 0.5, anything above 0.49 becomes 0.5.
        if (volume > target - kFadeArrived) volume = target;
    }
}

// Expects `engineSound` and `car` to be set. `Update` checks the first; other callers must do so
// themselves.
void CarSoundManager::FeedEngine(const Driving& driving) {
    // The limiter is off during launch control, and in last gear unless nitrous is firing.
    engineSound->revLimiter = !driving.launchControl && (!driving.lastGear || driving.nitrousFiring);
    // Written only on a change, so the prefab's own setting holds until the car's figure moves.
    if (car->aggressiveness != aggresivenessTemp) engineSound->aggressiveness = car->aggressiveness;
    engineSound->rpm = driving.engineRPM;
    // Half of `topSpeedPossible` gives half of `kFullRoadSpeed`; anything faster than the top
    // counts as the top.
    engineSound->roadSpeed = Clamp01(driving.kmph / CarStatusBars::topSpeedPossible) * EngineSound::kFullRoadSpeed;
    pitchTemp = car->pitch;
    aggresivenessTemp = car->aggressiveness;
}

void CarSoundManager::SwitchEffects() {
    // Stores the new state and compares it with the old, so the nodes are touched only in the
    // frame where `stopSound` flips.
    if (std::exchange(stopSoundtemp, stopSound) == stopSound) return;
    for (const Ref<Node>& sound : carSounds) {
        if (sound) sound->SetActive(!stopSound);
    }
}

}  // namespace zv
