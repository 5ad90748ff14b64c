// A ranked race: agreeing to it or backing out, losing the connection, and what the backend is told.
#include "core/account/GoogleFirebaseAuth.h"
#include "core/shell/Notices.h"
#include "core/shell/SceneLoader.h"
#include "engine/Runtime.h"
#include "engine/base/Text.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "online/LeaderboardWriter.h"
#include "online/realtime/LeaderBoard.h"
#include "online/realtime/LeaderBoardLoader.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/online/FakeMultiplayerLobby.h"
#include "race/online/OnlineLobby.h"
#include "race/start/Counter.h"
#include "race/start/RacingFee.h"
#include "services/backend/Analytics.h"

namespace zv {
namespace {

constexpr int kQuickestAnswer = 2, kSlowestAnswer = 5;  // Seconds until the opponent agrees as well.

// A rank that does not match one of these exactly is not reported.
constexpr std::array<std::string_view, 7> kReportedRanks{"Rookie", "Semi Pro", "Pro",   "Veteran",
                                                         "Master", "Champion", "Legend"};

// Joins the rank without its space to the outcome: "Semi Pro" and "Wins" give the event
// "SemiProWins". Offline races, a lost connection and signed-out players send nothing and leave
// currentRank as it was.
void LogRankResult(const char* outcome) {
    if (!RaceKind::IsOnline() || !Application::IsOnline() || !GoogleFirebaseAuth::IsSignedIn()) return;
    GameData& game = *GameData::gameData;
    game.currentRank = game.GetRank();
    if (std::ranges::count(kReportedRanks, game.currentRank) > 0) {
        Analytics::LogEvent(Replace(game.currentRank, " ", "") + outcome);
    }
}

}  // namespace

void GamePlayManager::BindOnline(Binder& bind) {
    bind.Field("lobbyObject", lobbyObject);
    bind.Field("onlineLobby", onlineLobby);
    bind.Field("backLobbyButton", backLobbyButton);
    bind.Field("agreeLobbyButton", agreeLobbyButton);
    bind.Field("fakeMultiPlayerLoby", fakeMultiPlayerLoby);
    bind.Field("interconnectivityImage", interconnectivityImage);
    bind.Action("OnlineRaceStart", this, &GamePlayManager::OnlineRaceStart);
    bind.Action("CancelMatchMaking", this, &GamePlayManager::CancelMatchMaking);
}

void GamePlayManager::OpenLobby(const std::string& opponentName) {
    lobbyObject->SetActive(true);
    onlineLobby->SetOpponent(opponentName, oponentAvathar);
    onlineLobby->SetStakes(racingFee->Fee(), TruncToInt(winningcoin));
}

// Takes the player's agreement. matchMakingClose is the latch: the first press sets it, and
// further presses return until AgreeButtonPressed opens it again.
void GamePlayManager::OnlineRaceStart() {
    // IsLeaving is tested first, so a press while leaving does not set the latch.
    if (IsLeaving() || std::exchange(matchMakingClose, true)) return;
    pauseScreen->SetActive(false);
    onlineLobby->ShowAgreed();
    StartTask(AgreeButtonPressed());
}

// Waits for the opponent's answer, then settles the fee. A race that ends during the wait cuts it
// short and counts as a forfeit.
Task GamePlayManager::AgreeButtonPressed() {
    const float answerAt = Time::Now() + float(Random::Between(kQuickestAnswer, kSlowestAnswer));
    while (Time::Now() < answerAt && !raceEnded) co_await NextFrame();

    // Read once, before Pay is called, so that the payment and the branch below both go by the
    // same balance.
    const bool affordable = GameData::gameData->progress.Coins() >= racingFee->Fee();
    if (raceEnded) racingFee->AfterPay.Clear();  // A forfeit costs the fee, but nothing starts.
    // Only a forfeit by a player who is short of coins skips Pay. With the race still on, Pay is
    // called even when the coins do not suffice.
    if (affordable || !raceEnded) racingFee->Pay();
    pauseScreen->SetActive(false);
    if (affordable || raceEnded) {
        onlineLobby->Close();
    } else {
        // The fee dialog has offered an ad; the player may agree again after it, or let the opponent go.
        matchMakingClose = false;
        // Starts a new countdown. With the latch open, both OnlineRaceStart and CancelMatchMaking
        // respond again.
        onlineLobby->AskToAgree();
    }
}

void GamePlayManager::CancelMatchMaking() {
    // Once the player has agreed, there is no backing out this way.
    if (matchMakingClose) return;
    agreeLobbyButton->SetInteractable(false);
    LeaveFor(SceneNames::kGarage);
}

// After agreeing, a lost connection costs the race. Before that it presses the back button, as the
// player would.
void GamePlayManager::Disconnect() {
    if (matchMakingClose) {
        InstantLoss();
    } else {
        backLobbyButton->Click();
    }
}

void GamePlayManager::CheckInternetConnectivity() {
    isconnected = Application::IsOnline();
    interconnectivityImage->SetActive(!isconnected);
    // exitRace lets the first loss of connection through and no later one, so the warning and the
    // forfeit come once. While connected, the exchange is not reached and the flag stays as it is.
    // The image above is refreshed on each call either way.
    if (isconnected || std::exchange(exitRace, true)) return;
    Notices::Warn("notice.offline");
    // Set ahead of Disconnect, which may end the race. A race that is already over keeps its tip.
    if (!raceEnded) tip = Locale::Text("lobby.poor-network");
    Disconnect();
}

// A win because the opponent has gone. It does nothing after the end, so it cannot overturn a
// result.
void GamePlayManager::PlayerWinOnline() {
    if (raceEnded) return;
    tip = Locale::Text("lobby.opponent-left");
    is_DNF = true;
    InstantWin();
}

void GamePlayManager::WriteToLeaderboard() const {
    if (!GoogleFirebaseAuth::IsSignedIn() || !GoogleFirebaseAuth::instance->user) return;
    GameData& game = *GameData::gameData;
    game.currentRank = game.GetRank();
    // The game state runs it, so that leaving the race does not cut it short.
    game.StartTask(LeaderboardWriter::SubmitTime(std::string(ToString(game.SelectedCar()->carClass)),
                                                 GoogleFirebaseAuth::instance->user->userId, game.nickname, clock->time,
                                                 game.GetRankValue()));
}

// Only a signed-in player's online drag race counts.
void GamePlayManager::LogToLeaderBoard(float raceSeconds) const {
    // This view is read-only; the task below is started through the global pointer, on the game
    // state, so that it too outlives the race.
    const GameData& game = *GameData::gameData;
    if (game.raceType != RaceType::Drag || !game.isMultiplayer || !Application::IsOnline()) return;
    if (!GoogleFirebaseAuth::IsSignedIn() || !GoogleFirebaseAuth::instance->user || !LeaderBoard::lbData) return;
    GameData::gameData->StartTask(LeaderBoardLoader::LogRaceTime(GoogleFirebaseAuth::instance->user->userId,
                                                                int(game.SelectedCar()->carClass), int(game.distance),
                                                                raceSeconds));
}

void GamePlayManager::PlayerWinLog() {
    LogRankResult("Wins");
}

void GamePlayManager::PlayerLoseLog() {
    LogRankResult("Losses");
}

}  // namespace zv
