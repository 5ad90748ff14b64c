/*
 * Moves two sliders whenever the race manager raises DistanceTravelled, with the player at index 0
 * and the opponent at 1. Start subscribes and OnDisable unsubscribes.
 */
#include "race/start/ProgressBar.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "race/GamePlayManager.h"

namespace zv {

void ProgressBar::Bind(Binder& bind) {
    bind.Field("player", player);
    bind.Field("enemy", enemy);
}

void ProgressBar::Start() {
    GamePlayManager::instance->DistanceTravelled.Add(this, &ProgressBar::UpdatePlayerPos);
}

void ProgressBar::OnDisable() {
    // The manager may already be gone when the scene closes.
    if (GamePlayManager::instance) GamePlayManager::instance->DistanceTravelled.RemoveAll(this);
}

void ProgressBar::UpdatePlayerPos(PlayerAndOpponent posArr) {
    player->SetValue(posArr[0]);
    enemy->SetValue(posArr[1]);
}

}  // namespace zv
