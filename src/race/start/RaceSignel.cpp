/*
 * Keeps one lamp lit at a time. Start lights red and subscribes to the manager's RaceLight event,
 * whose steps then move the light along.
 */
#include "race/start/RaceSignel.h"

#include "engine/scene/Binder.h"
#include "race/GamePlayManager.h"

namespace zv {

void RaceSignel::Bind(Binder& bind) {
    bind.Field("red", red);
    bind.Field("yellow1", yellow1);
    bind.Field("yellow2", yellow2);
    bind.Field("yellow3", yellow3);
    bind.Field("green", green);
}

void RaceSignel::Start() {
    currentLight = red;
    red->SetActive(true);
    GamePlayManager::instance->RaceLight.Add(this, &RaceSignel::DisplayLights);
}

void RaceSignel::OnDisable() {
    if (GamePlayManager::instance) GamePlayManager::instance->RaceLight.RemoveAll(this);
}

void RaceSignel::DisplayLights(const std::string& step) {
    const std::array lamps{red, yellow1, yellow2, yellow3, green};  // One for each step.
    currentLight->SetActive(false);
    // Red is skipped because Start has lit it. Lamps pair with the entries of `raceGo` by index,
    // so both must keep the same order; an unknown step lights the present lamp again.
    for (std::size_t i = 1; i < lamps.size(); ++i) {
        if (step == GamePlayManager::raceGo[i]) currentLight = lamps[i];
    }
    currentLight->SetActive(true);
}

}  // namespace zv
