// The sounds of one car: its engine, fed from the simulation every frame, and the effects that driving asks for.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace zv {

class AudioSource;
class Car;
class CarController;
class CarManagement;
class EngineSound;

class CarSoundManager : public Component {
public:
    // What the sounds need to know of the simulation in one frame.
    struct Driving {
        float engineRPM = 0;
        float kmph = 0;
        bool launchControl = false;
        bool lastGear = false;
        bool nitrousFiring = false;
    };

    void Bind(Binder& bind) override;

    // Replaces all sounds with those of the view's car. The view calls it after every layout.
    void Setup();
    void SetupFor(std::shared_ptr<Car> shownCar, bool playersCar);
    void FeedEngine(const Driving& driving);  // Called every frame while the simulation is enabled.

    // Driving. Braking and lane changes are heard from the player's car only.
    void CarShift();
    void PlaycarBrakeSound(float level);
    void StopCarBrakeSound();
    void PlayOneShotLaneChange(float intensity);
    void PlayCrash();
    void FireNos();
    void NotFireNos();
    bool FlameThrowerSound();  // False when there is none, or the last one has only just begun.
    void Horn(bool pressed);

    // Police. An attached siren is one of `carSounds` and the `sirenSource`, looping and playing.
    void AttachSiren(const PrefabPtr& siren);
    void PlaySiren();
    void StopSiren();
    void UpdateSiren(float copX, float playerX);

    bool stopSound = false;  // Fades the engine out and switches the other sounds off.

    Ref<CarManagement> carManagement;
    Ref<CarController> carController;

    Ref<EngineSound> engineSound;
    std::vector<Ref<Node>> carSounds;
    std::vector<Ref<AudioSource>> crashSounds, nosSounds, hornSound, flameThrowerSounds;
    Ref<AudioSource> shiftSound, brakeSound, blowOffSound, laneChangeSource, sirenSource;

private:
    void Update() override;

    bool IsHeardHere() const;
    void RemoveSounds();
    void CreateEngine();
    void CreatePlayerSounds();
    Node& Create(const Prefab& prefab);
    std::vector<Ref<AudioSource>> CreateSources(const PrefabPtr& prefab, float gain);
    Ref<AudioSource> CreateSource(const PrefabPtr& prefab);
    float EngineVolume() const;
    void StopSound();
    void SwitchEffects();
    Task RepeatSiren();

    // Tuning.
    PrefabPtr crashSoundPrefab;
    AudioClipPtr sirenClip;
    float enemyCarVol = 0.35f;
    float maxSirenVolume = 0.16f;
    float laneChangeOneShotBaseVolume = 0.9f;

    std::shared_ptr<Car> car;
    bool isPlayer = false;
    bool soundon = false;
    bool nosStarted = false;
    bool stopSoundtemp = false;
    float pitchTemp = 1, aggresivenessTemp = 1;
    TaskHandle sirenTask;
};

}  // namespace zv
