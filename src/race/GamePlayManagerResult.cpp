// The finish: who won, what it costs and pays, and the way back to the menu.
#include "cars/CarController.h"
#include "cars/CarManagement.h"
#include "core/AudioManager.h"
#include "core/shell/SceneLoader.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "missions/MissionEvents.h"
#include "online/PlayerActivityReader.h"
#include "online/ads/AdDialogBox.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/RaceRules.h"
#include "race/camera/SnapShotCamera.h"
#include "race/results/WinLoosePop.h"
#include "race/start/Counter.h"

namespace zv {
namespace {

// EndRace slows the game to a tenth of its speed instead of stopping it.
constexpr float kSlowMotion = 0.1f;
constexpr float kLosersExperience = 0.25f;  // Of the winner's.
constexpr int kLevelUpDiamonds = 1000;

// The second story opens with a rival who talks after the race.
bool RivalTalksAfterwards() {
    // The empty test must come first, since front() on an empty list is undefined.
    const GameData& game = *GameData::gameData;
    return !game.rivals_2.empty() && game.rival == game.rivals_2.front();
}

// Kinds overlap, so the order decides: an online drag race is logged as online and not as drag. A
// race that matches no branch is not logged.
void LogRaceFinished(bool won) {
    if (RaceKind::IsOnline()) {
        PlayerActivityReader::LogOnlineRaceFinished(won);
    } else if (RaceKind::IsRival()) {
        PlayerActivityReader::LogRivalRaceFinished(won);
    } else if (RaceKind::IsDrag()) {
        PlayerActivityReader::LogDragRaceFinished(won);
    } else if (RaceKind::IsTouge()) {
        PlayerActivityReader::LogTougeRaceFinished(won);
    } else if (RaceKind::IsDelivery()) {
        PlayerActivityReader::LogTimeAttackRaceFinished(won);
    }
}

}  // namespace

void GamePlayManager::BindOutcome(Binder& bind) {
    bind.Field("winLoosePop", winLoosePop);
    bind.Field("winLoosePopObj", winLoosePopObj);
    bind.Field("doubleRewardButton", doubleRewardButton);
    bind.Action("BackToMenu", this, &GamePlayManager::BackToMenu);
    bind.Action("PlayDoubleRewardedAd", this, &GamePlayManager::PlayDoubleRewardedAd);
}

// The opponent's arrival just sets a flag that MeasureFinish reads later; the player's arrival is
// what settles the race. An opponent who got there first must therefore be reported first.
void GamePlayManager::Winner(const std::string& /*name*/, bool isPlayer) {
    GameData::gameData->noRacePlayed = false;
    if (!isPlayer) {
        if (enemyplayerCar) enemyplayerCar->reached = true;
        return;
    }
    // EndRace sets raceEnded, so a second arrival cannot record or pay the race again.
    if (raceEnded || IsLeaving()) return;
    if (opponentFalseStarted && !forfeited) {
        OppFalseStarWin();
    } else {
        DecideRace();
    }
}

// With levelLife[0] below zero the opponent is reported first, so that the player's call already
// finds opponentReached set.
void GamePlayManager::Winner() {
    if (levelLife[0] < 0) Winner(enemyplayerCar->name, false);
    Winner(playerCar->name, true);
}

// Reports the player as arrived; the verdict still comes from PlayerWins on what MeasureFinish
// finds.
void GamePlayManager::InstantWin() {
    Winner(playerCar->name, true);
}

void GamePlayManager::InstantLoss() {
    if (raceEnded) return;
    // Both flags must be set before Winner runs, because it settles the race at once. forfeited
    // reaches PlayerWins through the finish, and is_DNF keeps the time off the leaderboard.
    is_DNF = forfeited = true;
    Winner("", false);
    Winner(playerCar->name, true);
}

void GamePlayManager::OppFalseStarWin() {
    tip = Locale::Text("race.opponent-false-start");
    DecideRace();
}

// Runs once per race, from the player's arrival. The clock stops before the finish is measured,
// the verdict comes before any score or coin moves, and the result window is filled before
// ConcludeResult pays and saves.
void GamePlayManager::DecideRace() {
    const GameData& game = *GameData::gameData;
    EndRace();
    RaceRules::Finish finish = MeasureFinish();
    float& health = playerCar->car->engineHealth;
    // Wear applies to wins and losses alike and stops at zero: health 3 with wear 5 leaves 0, not
    // -2.
    health = std::max(0.0f, health - RaceRules::EngineWear(game.raceType, game.distance, game.streetPlayType));
    const bool fair = !falseStartTriggred && !is_DNF && isconnected;
    // A time of zero or below is not a measured run and stays off the board.
    if (RaceKind::IsOnline() && RaceKind::IsDrag() && fair && finish.playerTime > 0) WriteToLeaderboard();

    const bool won = RaceRules::PlayerWins(finish);
    if (RaceKind::IsOnline()) MoveRankScore(won, finish);
    RecordOutcome(won);
    if (tutorialOn) (won ? tutRaceWinPopUp : tutRaceLosePopUp)->SetActive(true);
    collectedCoins = won ? SettleWin() : SettleLoss();
    // An opponent still on the strip has no finishing time, so one is projected from the player's
    // time, the lead and the opponent's present speed. The verdict and the rank score are settled
    // by now, so this changes just the text shown.
    if (won && RaceKind::IsDrag() && !finish.opponentReached) {
        finish.opponentTime =
            RaceRules::ProjectedTime(finish.playerTime, finish.playerLead, enemyplayerCar->controller->vehicleSpeed);
    }

    WinLoosePop::Result result;
    result.showCrown = won;
    result.myTime = RaceRules::TimeText(finish.playerTime);
    result.opponentTime = RaceRules::TimeText(finish.opponentTime);
    result.topSpeed = RaceRules::SpeedText(playerCar->controller->topSpeed, game.kmphMph == Kmph_Mph::kmph);
    // collectedCoins holds a loss as a positive amount, so the sign is added here: a loss of 250
    // reads "-250".
    result.coins = (won ? "" : "-") + std::to_string(collectedCoins);
    // AwardExperience also credits the experience, so it must be called once per result.
    result.xp = "+" + std::to_string(AwardExperience(won));
    result.tip = tip;
    // Taken after StopDriving has hidden the markers and before ConcludeResult blurs the screen.
    result.image = snapShotCamera->TakePicture();
    winLoosePop->Set(result);
    ConcludeResult();
}

RaceRules::Finish GamePlayManager::MeasureFinish() const {
    RaceRules::Finish finish;
    finish.playerLead = PlayerLead();
    finish.falseStart = falseStartTriggred;
    finish.forfeited = forfeited;
    finish.opponentFalseStart = opponentFalseStarted;
    // Without an opponent car the finish carries the lead and the flags alone; both times and
    // opponentReached keep their defaults.
    if (!enemyplayerCar) return finish;

    finish.opponentReached = enemyplayerCar->reached;
    finish.opponentTime = enemyplayerCar->manager()->elapsedTime;
    if (RaceKind::IsTouge()) finish.playerTime = playerCar->manager()->elapsedTime;
    // Before the Race stage the drag clock is still the burn-out timer, and its reading is no race
    // time.
    if (RaceKind::IsDrag() && stage == RaceStages::Race) finish.playerTime = clock->time;
    return finish;
}

void GamePlayManager::EndRace() {
    if (tutorialOn) StopLesson();
    AdDialogBox::adDialogBox->SetTimelyAdPlayied(AdDialogBox::adDialogBox->TimelyAdPlayied() + 1);
    // A forfeit may come in the middle of the start.
    for (const char* step : {"AfterFeePayShowTyreHeatBar", "DragRaceStartBurnOutTimer", "StartingSequanceDelay"}) {
        // The names must match those given to Invoke, or a pending step would still fire behind
        // the result.
        CancelInvoke(step);
    }
    FunctionUpdate.Remove(this, &GamePlayManager::StartingSequance);
    // Not every kind of race has a clock; SetUpTouge, for one, makes none.
    if (clock) clock->StopTimer();

    pauseScreen->SetActive(false);  // An online race runs on under it.
    winLoosePopObj->SetActive(true);
    StopDriving(kSlowMotion);
}

void GamePlayManager::StopDriving(float slowMotionScale) {
    // From here Winner ignores further arrivals and PauseGame refuses to open.
    raceEnded = true;
    Time::SetScale(slowMotionScale);
    DisableOnScreenButtons();
    indicatorParent->SetActive(false);  // Or the markers would be in the picture.
    PlayClip("ShutterClick");
    SilenceCars(true);
}

void GamePlayManager::RecordOutcome(bool won) {
    GameData& game = *GameData::gameData;
    // Kept for the steps that follow the verdict: PayOut, PayDoubling and the reward button all
    // read it.
    raceWin = won;
    ++(won ? game.progress.playerWins : game.progress.playerLosses);
    ++(won ? game.raceWins : game.raceLoss);
    if (won && RaceKind::IsDrag()) ++game.numOfDragRaceWon;
    if (won && RaceKind::IsTouge()) ++game.numOfTogueRaceWon;
    PlayBG(won ? "winning" : "loosing");
}

// The rank bar of the menu later moves the score to `tempScore`.
void GamePlayManager::MoveRankScore(bool won, const RaceRules::Finish& finish) {
    GameData& game = *GameData::gameData;
    int& points = game.progress.onlineScore;
    // A negative score is raised to zero before the rank is read from it.
    points = std::max(points, 0);
    game.currentRank = game.GetRank();
    won ? PlayerWinLog() : PlayerLoseLog();

    const bool drag = RaceKind::IsDrag();
    const float gap = std::abs(finish.playerLead);
    if (won) {
        game.tempScore = points + RaceRules::RankPointsWon(drag, gap, finish.playerTime);
    } else {
        const int lost = RaceRules::RankPointsLost(drag, game.GetRankValue(), gap, finish.opponentTime);
        // Protection holds the score at the rank's minimum. With 120 points, 50 lost and a minimum
        // of 100 the score becomes 100; unprotected it becomes 70, and without protection the
        // floor is 0.
        game.tempScore = std::max(points - lost, game.rankProtection ? game.GetMinScore() : 0);
    }
    // Used up by any online result, a win included.
    game.rankProtection = false;
}

// The first win over a rival's race pays that race's own coins plus the score. Repeat wins fall
// through to the ordinary prize: 400 coins and a score of 30 give 430 in a drag race and 400
// elsewhere.
int GamePlayManager::SettleWin() {
    GameData& game = *GameData::gameData;
    if (RaceKind::IsRival() && !game.rival->SelectedRace().haveBeaten) {
        game.rival->SelectedRace().haveBeaten = true;
        game.rival->UpdateRivalStatus();
        if (RivalTalksAfterwards()) game.showDialogue = true;
        return game.rival->SelectedRace().coins + score;
    }
    return TruncToInt(winningcoin) + (RaceKind::IsDrag() ? score : 0);
}

int GamePlayManager::SettleLoss() {
    GameData& game = *GameData::gameData;
    int lost = RaceRules::EntryFee(winningcoin);
    if (RaceKind::IsRival()) {
        lost = game.rival->SelectedRace().fee;
        // An honest loss opens the rival's dialogue. After a false start the flag is cleared for
        // the rival who talks afterwards and left as it was for the others.
        if (!falseStartTriggred) {
            game.showDialogue = true;
        } else if (RivalTalksAfterwards()) {
            game.showDialogue = false;
        }
    } else if (falseStartTriggred) {
        game.progress.SetCoins(game.progress.Coins() + lost);
    }
    // In a drag race the score softens the loss but cannot turn it into a gain: a fee of 100 with
    // a score of 30 costs 70, and with a score of 150 costs 0.
    return RaceKind::IsDrag() ? std::max(0, lost - score) : lost;
}

int GamePlayManager::AwardExperience(bool won) {
    GamePlayProgress& progress = GameData::gameData->progress;
    const float gained = progress.GetWinningXP() * (won ? 1 : kLosersExperience);
    // Has to precede IncreaseXP, or the value remembered would already contain the gain.
    WinLoosePop::RememberExperience();
    progress.IncreaseXP(gained);
    // The condition is "won or delivery" as a whole. For a winning experience of 200 a loser is
    // credited 50; at a rate of 2 the returned figure is 100, while a lost delivery returns 50.
    return TruncToInt(won || RaceKind::IsDelivery() ? gained : gained * progress.xpIncringRate);
}

void GamePlayManager::ConcludeResult() {
    GameData& game = *GameData::gameData;
    LogRaceFinished(raceWin);
    SetBlur(true);
    if (!tutorialOn && AdDialogBox::adDialogBox->CanPlayInterstitialAd()) {
        // Hidden while the ad is due; OnInterstialClosed brings it back after an offline win.
        doubleRewardButton->SetActive(false);
        PlayInterstitialAdConform();
    }
    winLoosePop->OpenContinueButton();

    MissionEvents::OnTotalSpeed(highestSpeedDuringRaceKmph);
    // Each finished race raises two events, first Completed and then Won or Lost.
    MissionEvents::OnRaceFinished(game.raceType, game.streetPlayType, RaceResult::Completed);
    MissionEvents::OnRaceFinished(game.raceType, game.streetPlayType, raceWin ? RaceResult::Won : RaceResult::Lost);
    if (raceWin && !RaceKind::IsDelivery()) MissionEvents::OnVehicleUsed(playerCar->car->type);
    // Paid after the missions are told and before the save, so a single save holds everything.
    PayOut();
    game.SaveData();
}

// Asks for the ad and pays nothing itself; PayDoubling adds the coins once doubleReward is set.
void GamePlayManager::PlayDoubleRewardedAd() {
    AdDialogBox::adDialogBox->PlayDoubleRewardedAd();
}

void GamePlayManager::PlayInterstitialAdConform() {
    AdDialogBox::adDialogBox->ShowInterstitialWarning();
}

void GamePlayManager::PlayInterstitialAd() {
    AdDialogBox::adDialogBox->PlayInterstitalAd();
}

void GamePlayManager::OnInterstialClosed() {
    winLoosePop->OpenContinueButton();
    if (raceWin && !RaceKind::IsOnline()) doubleRewardButton->SetActive(true);
}

void GamePlayManager::BackToMenu() {
    if (IsLeaving()) return;  // Or it would pay twice.
    if (RaceKind::IsOnline() && !raceEnded) {
        // The player stays on the result screen; the next press finds raceEnded set and leaves.
        InstantLoss();  // Quitting is no way around a loss of rank.
        return;
    }
    if (tutorialOn) {
        ExitTutorial();
        if (GameData::gameData->backToWelcomeScene) {
            LeaveFor(SceneNames::kWelcome);
            return;
        }
    }
    // Comes before ShowMoney because it adds to paidCoins, which the exchange then empties.
    PayDoubling();
    GameData::gameData->ShowMoney(std::exchange(paidCoins, 0), std::exchange(paidDiamonds, 0));
    LeaveFor(SceneNames::kMenu);
}

void GamePlayManager::OnApplicationQuit() {
    // A doubling earned but not yet paid would be lost if the player quit from the result screen.
    if (!IsLeaving()) PayDoubling();
}

// The result is one change: the win, its experience, its prize and a level's diamonds are saved together, so a kill
// on the result screen keeps all of them. The first race of a new player moves no coins.
void GamePlayManager::PayOut() {
    GameData& game = *GameData::gameData;
    if (tutorialOn && game.backToWelcomeScene) return;
    if (game.levelUpped) diamondGiven = true;
    paidCoins = RaceRules::Payout(raceWin, game.levelUpped, collectedCoins, score);
    paidDiamonds = game.levelUpped ? kLevelUpDiamonds : 0;
    // paidCoins and paidDiamonds keep the same amounts for BackToMenu to show; the credit itself
    // happens here.
    game.Credit(paidCoins, paidDiamonds);
}

// A completed doubling ad adds the prize once more.
void GamePlayManager::PayDoubling() {
    // The exchange clears the flag even after a loss, so a reward is spent at the first call and
    // cannot be paid twice.
    if (!std::exchange(doubleReward, false) || !raceWin) return;
    GameData& game = *GameData::gameData;
    game.Credit(collectedCoins, 0);
    paidCoins += collectedCoins;
    // The result was saved earlier by ConcludeResult, so the extra prize needs a save of its own.
    game.SaveData();
}

}  // namespace zv
