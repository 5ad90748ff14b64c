/*
 * While its node moves fast enough, it spawns streaks that chase the node along x until their time
 * is up. Retire switches a streak off and puts it in unloadedPars, and TakeSpare draws from there
 * before it makes a new one. Update spawns first, then moves, then records the position for the
 * next frame's comparison.
 */
#include "race/effects/FastMovingParticle.h"

#include "engine/base/Random.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

constexpr float kOnTheCar = 0.00001f;  // Closer than this, a streak has no direction to go in.

}  // namespace

void FastMovingParticle::Bind(Binder& bind) {
    bind.Field("particleObj", particleObj);
    bind.Field("mindistance", mindistance);
    bind.Field("nextSpawningTime", nextSpawningTime);
    bind.Field("lifetime", lifetime);
    bind.Field("speed", speed);
    bind.Field("randomspawnRange", randomspawnRange);
}

void FastMovingParticle::Start() {
    prePos = GetNode().Position();
    unloadedPars = {};  // Those of an earlier scene are gone.
}

void FastMovingParticle::Update() {
    const Vec3 car = GetNode().Position();
    // The distance is that of one frame, so a standing car leaves no streaks; tme holds them apart
    // in time.
    if (glm::distance(car, prePos) > mindistance && Time::Now() > tme) Spawn(car);
    Advance(car);
    prePos = car;
}

void FastMovingParticle::OnDisable() {
    // The live list is emptied first; a streak whose node is already gone is dropped, not parked.
    for (const Par& streak : std::exchange(live, {})) {
        if (streak.particleobj) Retire(streak);
    }
}

FastMovingParticle::Par FastMovingParticle::TakeSpare() const {
    if (unloadedPars.empty()) {
        Node& node = particleObj->Instantiate();
        return {&node, node.Get<TrailRenderer>()};
    }
    const Par spare = unloadedPars.front();
    unloadedPars.pop();
    // The trail would otherwise still hold points from its last run.
    spare.tr->Clear();
    return spare;
}

void FastMovingParticle::Spawn(Vec3 car) {
    Par streak = TakeSpare();
    // Placed before it is switched on, so that it does not appear where it was retired.
    streak.particleobj->SetPosition({car.x, car.y + Random::Range(-randomspawnRange, randomspawnRange), 0});
    streak.particleobj->SetActive(true);
    streak.lifetime = Time::Now() + lifetime;
    streak.speed = speed;
    live.push_back(streak);
    tme = Time::Now() + nextSpawningTime;
}

void FastMovingParticle::Advance(Vec3 car) {
    const auto expired = [](const Par& streak) { return Time::Now() > streak.lifetime; };
    for (const Par& streak : live) {
        const Vec3 toCar = car - streak.particleobj->Position();
        if (const float distance = glm::length(toCar); distance > kOnTheCar) {
            // Only x changes, by its share of the direction: 3 along and 4 across move it at 0.6
            // of its speed.
            streak.particleobj->Translate({streak.speed * Time::Delta() * toCar.x / distance, 0, 0});
        }
        if (expired(streak)) Retire(streak);
    }
    // Erased after the loop, since erasing inside would invalidate the iteration. The same test
    // serves both, so that none is dropped without being parked.
    std::erase_if(live, expired);
}

void FastMovingParticle::Retire(const Par& streak) {
    streak.particleobj->SetActive(false);
    unloadedPars.push(streak);
}

}  // namespace zv
