// What the race does for the tutorial.
#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/hud/HudUpdater.h"
#include "frontend/tutorial/Tutorial.h"

namespace zv {
namespace {

// World units.
constexpr Vec2 kPastTheBonnet{5, 1};
constexpr float kLookAhead = 50;

constexpr int kLaneStep = 1;

}  // namespace

void GamePlayManager::BindLesson(Binder& bind) {
    bind.Field("allButtons", allButtons);
    bind.Field("popUpAfterAgree", popUpAfterAgree);
    bind.Field("tutRaceWinPopUp", tutRaceWinPopUp);
    bind.Field("tutRaceLosePopUp", tutRaceLosePopUp);
}

void GamePlayManager::AddDashboardButtons() {
    allButtons.Add(hudUpdater->allButtons);
}

void GamePlayManager::LookForCarAhead() {
    if (tutTougeCalled || GameData::gameData->gameInitialSettings.tougeRaceTutorialPlayed) return;
    const Physics::Hit hit = Physics::Raycast(Vec2(playerCar->Position()) + kPastTheBonnet, {1, 0}, kLookAhead);
    if (!hit || hit.collider->GetNode().tag != "Car") return;
    tutTougeCalled = true;
    AddDashboardButtons();
    if (tutorialOn) Tutorial::instance->Next(kLaneStep);
}

}  // namespace zv
