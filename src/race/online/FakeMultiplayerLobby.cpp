/*
 * Plays out a matchmaking search on timers and random draws alone. Start shows the player, draws
 * the wait and settles whether the first opponent will leave. SetAllTags then reveals a random
 * opponent, and either fires MatchFinished and closes the window, or books a departure and a
 * second reveal. Update only advances the seconds on display.
 */
#include "race/online/FakeMultiplayerLobby.h"

#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zv {
namespace {

// The quit chance is rolled for quick finds alone, so about 14 searches in 100 lose their first
// opponent (0.76 * 0.19 = 0.144).
constexpr float kQuickChance = 0.76f, kQuitChance = 0.19f;
constexpr float kQuickSeconds = 4, kSlowSeconds = 10, kQuitSeconds = 2, kCloseSeconds = 2;
constexpr int kLowestRank = 10, kHighestRank = 19;

float DrawLongWait() {
    return Random::Range(kQuickSeconds, kSlowSeconds);
}

}  // namespace

void FakeMultiplayerLobby::Bind(Binder& bind) {
    bind.Field("timeDisplay", timeDisplay);
    bind.Field("findingMatchBlock", findingMatchBlock);
    bind.Field("enemyDatasObj", enemyDatasObj);
    bind.Field("playerAvatharImage", playerAvatharImage);
    bind.Field("playerRankImage", playerRankImage);
    bind.Field("playerRank", playerRank);
    bind.Field("playerName", playerName);
    bind.Field("enemyAvatharImage", enemyAvatharImage);
    bind.Field("enemyRankImage", enemyRankImage);
    bind.Field("enemyRank", enemyRank);
    bind.Field("enemyName", enemyName);
}

void FakeMultiplayerLobby::Start() {
    ShowPlayer();
    ShowEnemy(false);
    const bool quick = Random::Value() < kQuickChance;
    enemygetTime = quick ? Random::Range(0, kQuickSeconds) : DrawLongWait();
    doEnemyQuit = quick && Random::Value() < kQuitChance;
    Invoke("SetAllTags", enemygetTime, [this] { SetAllTags(); });
}

void FakeMultiplayerLobby::Update() {
    time += Time::Delta();
    timeDisplay->SetText(fmt::format("{} s", TruncToInt(time)));
}

void FakeMultiplayerLobby::ShowPlayer() {
    const GameData& game = *GameData::gameData;
    playerAvatharImage->SetSprite(game.avatarPics.at(game.selectedAvathar));
    playerName->SetPlainText(game.nickname);
    playerRank->SetText(std::to_string(game.progress.xp));
    // Opponents are of the player's own rank.
    const SpritePtr badge = game.GetRankSpriteForIndex(RankPosition(game.GetRank()));
    playerRankImage->SetSprite(badge);
    enemyRankImage->SetSprite(badge);
}

void FakeMultiplayerLobby::SetAllTags() {
    const GameData& game = *GameData::gameData;
    ShowEnemy(true);
    enemyAvatharImage->SetSprite(Random::Pick(game.avatarPics));
    enemyName->SetPlainText(Random::Pick(game.avatarNames));
    enemyRank->SetText(std::to_string(Random::Between(kLowestRank, kHighestRank)));

    // The exchange clears the flag, so the second call takes the other branch and at most one
    // opponent leaves.
    if (std::exchange(doEnemyQuit, false)) {
        // The next reveal is at least 4 seconds away and the departure at most 2, so EnemyLeft
        // cannot hide the new opponent.
        Invoke("SetAllTags", DrawLongWait(), [this] { SetAllTags(); });
        Invoke("EnemyLeft", Random::Range(0, kQuitSeconds), [this] { EnemyLeft(); });
    } else {
        // Listeners hear of the match at the reveal, while the window stays up for 2 more seconds.
        MatchFinished();
        Invoke("RemovePlayerMatchingWindow", kCloseSeconds, [this] { RemovePlayerMatchingWindow(); });
    }
}

void FakeMultiplayerLobby::ShowEnemy(bool shown) {
    enemyDatasObj->SetActive(shown);
    findingMatchBlock->SetActive(!shown);
}

void FakeMultiplayerLobby::RemovePlayerMatchingWindow() {
    GetNode().SetActive(false);
}

}  // namespace zv
