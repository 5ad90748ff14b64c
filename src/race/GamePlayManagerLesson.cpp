// What the race does for the tutorial.
#include "cars/CarControllerRequarements.h"
#include "core/EventsButton.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"
#include "frontend/tutorial/Tutorial.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/hud/HudUpdater.h"

namespace zv {
namespace {

// World units.
constexpr Vec2 kPastTheBonnet{5, 1};
// Ray length measured from kPastTheBonnet: with the player at x = 100 the ray covers x = 105 to
// 155.
constexpr float kLookAhead = 50;

// Steps of the tutorial's scripts.
constexpr int kLaneStep = 1;
constexpr int kFirstGearStep = 2;
constexpr int kParcelStep = 0, kCarDeliveryStep = 1;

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

// The buttons and the step list go to the tutorial before its first step plays. Setting
// backToWelcomeScene also makes PayOut skip the payment and sends BackToMenu to the welcome scene.
void GamePlayManager::SetDragRaceTutorial() {
    GameData::gameData->backToWelcomeScene = tutorialOn = true;
    popUpAfterAgree->SetActive(true);
    Tutorial& tutorial = *Tutorial::instance;
    const auto firstGear = [&tutorial](SceneButton& shiftUp) {
        // Runs before the step check, so the listeners held under this button go at the first
        // press whatever the step; the lesson moves on only if step 2 is current.
        shiftUp.btn->Clicked.RemoveAll(&shiftUp);
        if (tutorial.currentState == kFirstGearStep) tutorial.Next();
    };
    tutorial.SetSceneButtons(allButtons, {{"shiftUp", firstGear}});
    ShowPlayerController.Add(&tutorial, [&tutorial] { tutorial.Next(); });
    tutorial.DragRaceStates();
    tutorial.PlayFirstStep();
}

// The list has to be built first, because BeginLessonWithCurtain plays what the tutorial already
// holds.
void GamePlayManager::SetTougeRaceTutorial() {
    Tutorial::instance->TougeRaceStates();
    BeginLessonWithCurtain();
}

void GamePlayManager::SetGearShiftTutorial() {
    BeginLessonWithCurtain();
}

// Plays whichever list has been built.
void GamePlayManager::BeginLessonWithCurtain() {
    tutorialOn = true;
    Tutorial::instance->SetSceneButtons(allButtons);
    Tutorial::instance->PlayWhenCurtainOpens();
}

// While the touge lesson is still untold, this hands itself to LineChangeTrigger and tries again
// at a lane change. The raceEnded test lets such a late call do nothing.
void GamePlayManager::TimeattackTutorial() {
    const GameData& game = *GameData::gameData;
    const bool isDelivery = game.raceType == RaceType::Street && game.streetPlayType == StreetPlayType::TimeAttack;
    if (!isDelivery || game.timeAttackType == TimeAttackType::FoodDelivery || raceEnded) return;
    if (game.gameInitialSettings.timeattackTutorialPlayed) return;  // Once told, a player is not slowed down again.
    if (!game.gameInitialSettings.tougeRaceTutorialPlayed) {
        return LineChangeTrigger.Add(this, &GamePlayManager::TimeattackTutorial);
    }
    tutorialOn = true;
    Tutorial::instance->CarDeliveryStates();
    Tutorial::instance->Next(game.timeAttackType == TimeAttackType::CarDelivery ? kCarDeliveryStep : kParcelStep);
}

void GamePlayManager::ExitTutorial() {
    StopLesson();
    tutorialOn = false;
}

// Its line must not reach the result, nor its steps a later race.
void GamePlayManager::StopLesson() {
    // tutorialOn stays set here: DecideRace still reads it after EndRace to choose the tutorial's
    // pop-up. ExitTutorial clears it as well.
    Tutorial::instance->ClosePannel();
    Tutorial::instance->SetSteps({});
    Tutorial::instance->HideRacePoints();
    GameData::gameData->isGearShiftTut = false;
}

void GamePlayManager::LookForCarAhead() {
    if (tutTougeCalled || GameData::gameData->gameInitialSettings.tougeRaceTutorialPlayed) return;
    if (!Tutorial::isOpen || requarements->stage != RaceStages::Race) return;  // The player must be able to swipe.
    const Physics::Hit hit = Physics::Raycast(Vec2(playerCar->Position()) + kPastTheBonnet, {1, 0}, kLookAhead);
    // What the ray meets must carry the "Car" tag; anything else leaves the search open for the
    // next call.
    if (!hit || hit.collider->GetNode().tag != "Car") return;
    // Set even when no lesson is running, so the dashboard buttons are added once and no further
    // ray is cast.
    tutTougeCalled = true;
    AddDashboardButtons();
    if (tutorialOn) Tutorial::instance->Next(kLaneStep);
}

}  // namespace zv
