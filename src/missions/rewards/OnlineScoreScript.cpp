/*
 * Enabling the bar fits it to the present rank, then compares tempScore, the score earned, with
 * progress.onlineScore, the score committed, and starts a timed move if they differ. The move
 * commits early when the bar touches an end of the rank's range, so that the range can change
 * under it. Finish then commits and saves, whether the move ran out or OnDisable cut it short.
 */
#include "missions/rewards/OnlineScoreScript.h"

#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frontend/menu/MainMenu.h"

namespace zv {
namespace {

constexpr float kMoveSeconds = 2;
constexpr Color kNeutral{0, 186 / 255.0f, 1, 1};

// The images are bound as optional, so either may be missing; a null badge leaves the sprite as it
// was.
void ShowBadge(const Ref<Image>& image, int rank) {
    const SpritePtr badge = GameData::gameData->GetRankSpriteForIndex(rank);
    if (image && badge) image->SetSprite(badge);
}

}  // namespace

void OnlineScoreScript::Bind(Binder& bind) {
    bind.Field("scoreCur_Sl", scoreCur_Sl);
    bind.Field("score_S1Fill", score_S1Fill);
    bind.Field("score_Txt", score_Txt);
    bind.Optional("imgCurrentRank", imgCurrentRank);
    bind.Optional("imgNextRank", imgNextRank);
    bind.Action("SetValues", this, &OnlineScoreScript::SetValues);
}

void OnlineScoreScript::OnEnable() {
    UpdateSliderMinMaxValues();
    LerpSlider();
}

// Nothing else commits the score, so a bar that is hidden on its way must not lose it.
void OnlineScoreScript::OnDisable() {
    // Stopped before Finish, so the move cannot resume after its score is saved. Quitting comes
    // here too, and Finish clears the flag, so a later disable does not save twice.
    moving.Stop();
    if (unfinished && GameData::gameData) Finish();
}

void OnlineScoreScript::UpdateSliderMinMaxValues() {
    GameData& game = *GameData::gameData;
    game.progress.onlineScore = std::max(game.progress.onlineScore, 0);
    const int rank = game.GetRankValue();
    if (rank < 0) {
        Log::Error("OnlineScoreScript: Invalid rank index {0}", rank);
        return;
    }

    ShowBadge(imgCurrentRank, rank);
    ShowBadge(imgNextRank, rank + 1);
    // The last rank has no next badge: with 5 ranks, rank 4 gives 5 < 5, and the image is hidden.
    if (imgNextRank) imgNextRank->GetNode().SetActive(rank + 1 < std::ssize(game.ranks));
    lowScorePossible = game.GetMinScore();
    topScorePossible = game.GetMaxScore();
    scoreCur_Sl->SetRange(static_cast<float>(lowScorePossible), static_cast<float>(topScorePossible));
    UpdateRankText();
}

void OnlineScoreScript::UpdateRankText() {
    score_Txt->SetText(GameData::gameData->GetRank());
}

void OnlineScoreScript::LerpSlider() {
    const GameData& game = *GameData::gameData;
    moving.Stop();
    if (game.tempScore == game.progress.onlineScore) {
        ShowAtRest();
    } else {
        moving = StartTask(MoveBar(game.progress.onlineScore, game.tempScore));
    }
}

Task OnlineScoreScript::MoveBar(int from, int to) {
    unfinished = true;
    score_S1Fill->SetColor(from < to ? Color::green : Color::red);
    to = std::max(to, 0);
    // Written back because CommitScore copies tempScore, so a negative total is committed as 0.
    GameData::gameData->tempScore = to;

    for (float elapsed = 0; elapsed < kMoveSeconds; elapsed += Time::Delta()) {
        // Going from 100 to 300, the bar stands at 150 after half a second (0.5 / 2 = 0.25 of the
        // way).
        scoreCur_Sl->SetValue(Lerp(static_cast<float>(from), static_cast<float>(to), elapsed / kMoveSeconds));
        // Read back from the slider, because the exact comparison below is with the ends of the
        // slider's own range.
        const float shown = scoreCur_Sl->GetValue();
        if (shown == static_cast<float>(topScorePossible) || shown == static_cast<float>(lowScorePossible)) {
            CommitScore();
            UpdateSliderMinMaxValues();
        }
        co_await NextFrame();
    }

    // Commit first, so that the range is fitted to the final rank, and only then place the bar
    // within that range.
    Finish();
    UpdateSliderMinMaxValues();
    ShowAtRest();
    if (Scenes::ActiveName() == SceneNames::kMenu && GameData::gameData->rankUp) {
        MainMenu::menu->RankNotification();
    }
}

void OnlineScoreScript::ShowAtRest() {
    scoreCur_Sl->SetValue(static_cast<float>(GameData::gameData->progress.onlineScore));
    score_S1Fill->SetColor(kNeutral);
}

// Takes the whole earned score, not the value on the bar, so even a commit in mid-move checks the
// rank against the final score.
void OnlineScoreScript::CommitScore() {
    GameData& game = *GameData::gameData;
    game.progress.onlineScore = game.tempScore;
    game.CheckRankChange();
}

void OnlineScoreScript::Finish() {
    unfinished = false;
    CommitScore();
    GameData::gameData->SaveData();
}

}  // namespace zv
