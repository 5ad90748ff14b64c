// The effects that driving and the police ask of a car's sounds.
#include "cars/CarController.h"
#include "cars/CarSoundManager.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace zv {

namespace {

constexpr float kBrakeVolume = 0.65f;
constexpr float kFlameUnbrokenShare = 0.2f;  // Of its clip: a flame is not cut off before this.

constexpr float kSirenPauseSeconds = 2;
constexpr float kSirenFullPanDistance = 25;  // World units.
constexpr float kSirenLoudestDistance = 5;
constexpr float kSirenSilentDistance = 60;

// A source can exist and still have no clip or sit on a node that is switched off, so all three
// are tested.
bool CanPlay(const Ref<AudioSource>& source) {
    return source && source->clip && source->GetNode().ActiveInHierarchy();
}

// For a clip of 2 seconds this holds during the first 0.4.
bool HasJustBegun(const Ref<AudioSource>& flame) {
    return flame->IsPlaying() && flame->Position() < kFlameUnbrokenShare * flame->clip->Length();
}

}  // namespace

void CarSoundManager::CarShift() {
    if (shiftSound) shiftSound->Play();
}

void CarSoundManager::PlaycarBrakeSound(float level) {
    if (!isPlayer || !brakeSound) return;
    brakeSound->volume = level * kBrakeVolume * AudioManager::EffectsGain();
    // The volume follows each call, but a sound already playing is not restarted.
    if (!brakeSound->IsPlaying()) brakeSound->Play();
}

void CarSoundManager::StopCarBrakeSound() {
    // A request made during a lane change is dropped, not postponed; the caller has to ask again
    // afterwards.
    if (carController && carController->isChangingLine) return;
    if (isPlayer && brakeSound) brakeSound->Stop();
}

void CarSoundManager::PlayOneShotLaneChange(float intensity) {
    // Falls back on the brake's source and its clip when the lane change has no usable source of
    // its own.
    const Ref<AudioSource>& source = CanPlay(laneChangeSource) ? laneChangeSource : brakeSound;
    if (!isPlayer || !CanPlay(source)) return;
    // An intensity of 1.5 at full gain gives 0.9 * 1.5 = 1.35, which is limited to 1.
    source->PlayOneShot(source->clip, Clamp01(laneChangeOneShotBaseVolume * intensity * AudioManager::EffectsGain()));
}

void CarSoundManager::PlayCrash() {
    if (!crashSounds.empty()) crashSounds[Random::Below(int(crashSounds.size()) - 1)]->Play();
}

void CarSoundManager::FireNos() {
    // Two sources are needed: the first is the opening burst, the second the jet that loops after
    // it.
    if (!GetNode().ActiveInHierarchy() || nosSounds.size() < 2) return;
    AudioSource& start = *nosSounds[0];
    AudioSource& jet = *nosSounds[1];
    // The first call starts the burst and returns below. The jet starts only on a later call, once
    // the burst has ended, so this must be called repeatedly while the boost lasts.
    if (!std::exchange(nosStarted, true)) start.Play();
    if (start.IsPlaying() || jet.IsPlaying()) return;
    jet.loop = true;
    jet.Play();
}

void CarSoundManager::NotFireNos() {
    // Makes the next boost open with the burst again.
    nosStarted = false;
    for (const auto& source : nosSounds) source->Stop();
}

bool CarSoundManager::FlameThrowerSound() {
    if (flameThrowerSounds.empty()) return false;
    AudioSource& chosen = *Random::Pick(flameThrowerSounds);
    // One flame in its first fifth turns the request down, whichever one was picked.
    if (std::ranges::any_of(flameThrowerSounds, HasJustBegun)) return false;
    for (const auto& flame : flameThrowerSounds) flame->Stop();
    chosen.loop = false;
    chosen.Play();
    return true;
}

void CarSoundManager::Horn(bool pressed) {
    if (!hornSound.empty()) pressed ? hornSound.front()->Play() : hornSound.front()->Stop();
}

void CarSoundManager::AttachSiren(const PrefabPtr& siren) {
    if (!siren) return;
    sirenSource = CreateSource(siren);
    sirenSource->loop = true;
    sirenSource->Play();
}

void CarSoundManager::PlaySiren() {
    if (!sirenSource || sirenTask.IsRunning()) return;
    // Looping is turned off because `RepeatSiren` does the repeating, with a pause between.
    sirenSource->loop = false;
    sirenTask = StartTask(RepeatSiren());
}

Task CarSoundManager::RepeatSiren() {
    // Tested again after each wait, so the task ends once `sirenSource` is empty.
    while (sirenSource) {
        sirenSource->Play();
        AudioClip* clip = (sirenClip ? sirenClip : sirenSource->clip).get();
        // A clip of 3 seconds is started every 5. With no clip at all the wait is still 2 seconds,
        // so the loop never spins.
        const float length = clip ? clip->Length() : 0;
        co_await Seconds(length + kSirenPauseSeconds);
    }
}

void CarSoundManager::StopSiren() {
    // The task goes first, as it would otherwise start the siren again.
    sirenTask.Stop();
    if (sirenSource) sirenSource->Stop();
}

void CarSoundManager::UpdateSiren(float copX, float playerX) {
    if (!sirenSource || !sirenSource->IsPlaying()) return;
    const float offset = copX - playerX;
    // The limits are given far to near, so the result grows as the police car approaches. At an
    // offset of 10 it is 50 / 55, about 0.91, giving a pan of 0.4 and, at full gain and the
    // default maximum, a volume of about 0.145.
    const float nearness = InverseLerp(kSirenSilentDistance, kSirenLoudestDistance, std::abs(offset));
    sirenSource->pan = Clamp(offset / kSirenFullPanDistance, -1, 1);
    sirenSource->volume = nearness * maxSirenVolume * AudioManager::EffectsGain();
}

}  // namespace zv
