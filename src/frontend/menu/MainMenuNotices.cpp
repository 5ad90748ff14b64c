// The notices that the menu shows when they are due, and their rewards.
#include <utility>

#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/MenuRules.h"
#include "race/state/RaceOutcome.h"

namespace zv {
namespace {

// Holds 1 while the unlocking of online mode counts as announced, and 0 once the level is found
// below the limit.
constexpr char kOnlineAnnouncedKey[] = "OnlineUnlockNotificationShown";
constexpr char kUpdateDateKey[] = "LastSavedDate";  // The dealership counts its "new" marks from it.
constexpr char kFirstVersion[] = "1.0.0";
constexpr int kRatingLevel = 2;

// Carries the amount from PayLevelUpNow to PayLevelUp within one run of the program; 0 means that
// nothing waits to be shown.
int levelUpPaidByTrade = 0;  // Diamonds credited and saved, still to be shown.

}  // namespace

// The notice is due when the running version is above the saved one. An empty saved version counts
// as 1.0.0, so a program at 1.1.0 announces itself and one at 1.0.0 does not. Until the drag race
// tutorial has been played the saved version stays behind, which postpones the notice instead of
// dropping it.
void MainMenu::AnnounceUpdate() {
    GameData& game = *GameData::gameData;
    if (game.saveGameVersion.empty()) game.saveGameVersion = kFirstVersion;
    const bool due = CompareVersions(Application::Version(), game.saveGameVersion) > 0 &&
                     game.gameInitialSettings.dragRaceTutorialPlayed;
    layoutNotificationObject->SetActive(due);
    if (!due) return;

    // Raising the saved version ends the condition above, so the same version is announced once.
    game.saveGameVersion = Application::Version();
    game.SaveData();
    Preferences::SetString(kUpdateDateKey, WallClock::ToText(WallClock::Now()));
    Preferences::Save();
}

// The old mark is read before it is overwritten. Because it follows `unlocked` both ways, a level
// that falls below the limit clears it, and reaching the limit again brings the toast again.
void MainMenu::AnnounceOnlineMode() {
    const bool unlocked = GameData::gameData->progress.xp >= MenuRules::kOnlineLevel;
    lockOnline->SetActive(!unlocked);
    if (unlocked && !IsOnlineUnlockNotificationShown()) Notices::Warn("menu.online-available");
    SetOnlineUnlockNotificationShown(unlocked);
}

bool MainMenu::IsOnlineUnlockNotificationShown() {
    return Preferences::GetInt(kOnlineAnnouncedKey) == 1;
}

void MainMenu::SetOnlineUnlockNotificationShown(bool shown) {
    Preferences::SetInt(kOnlineAnnouncedKey, shown ? 1 : 0);
    Preferences::Save();
}

// `inAppReviewOpen` is raised with the prompt, so a later call finds it set and hides the prompt
// instead.
void MainMenu::AskForRating() {
    GameData& game = *GameData::gameData;
    const bool due = !game.inAppReviewOpen && game.progress.xp >= kRatingLevel;
    appRating->SetActive(due);
    if (!due) return;
    appRating->Get<Animator>()->SetBool("open", true);
    game.inAppReviewOpen = true;
}

// The reward pop-up clears `levelUpped`, whether it shows these diamonds or those that the race paid.
void MainMenu::AnnounceLevelUp() {
    // The test is for equality, so a level beyond this one does not repeat the notice.
    if (GameData::gameData->progress.xp == MenuRules::kOnlineLevel) Notices::Show("what", "menu.online-unlocked");
    levelupPopupAnimator->GetNode().SetActive(true);
    if (levelReached) levelReached->SetText(std::to_string(GameData::gameData->progress.xp));
    PayLevelUp();
    levelupPopupAnimator->SetTrigger("open");
}

// Settles a level-up in one of three ways: the race has already paid it, so nothing happens;
// PayLevelUpNow has credited it, so the amount is only shown; or it is given here and saved. Each
// exchange clears its mark, so that the next level-up starts afresh.
void MainMenu::PayLevelUp() {
    GameData& game = *GameData::gameData;
    if (std::exchange(RaceOutcome::diamondGiven, false)) return;
    if (const int paid = std::exchange(levelUpPaidByTrade, 0)) return game.ShowMoney(0, paid);
    game.GiveMoney(0, MenuRules::LevelUpDiamonds(game.progress.xp));
    game.SaveData();
}

// Credits the diamonds ahead of the notice. `levelUpped` stays set, so the notice still opens
// later and PayLevelUp shows the amount without paying twice. A second call returns early because
// the amount is no longer 0.
void MainMenu::PayLevelUpNow() {
    GameData& game = *GameData::gameData;
    if (!game.levelUpped || RaceOutcome::diamondGiven || levelUpPaidByTrade != 0) return;
    levelUpPaidByTrade = MenuRules::LevelUpDiamonds(game.progress.xp);
    game.Credit(0, levelUpPaidByTrade);
}

// With five entries in `rankReward`, ranks 0 to 4 pass; any other is logged and leaves `rankUp` as
// it was.
void MainMenu::RankNotification() {
    GameData& game = *GameData::gameData;
    const int rank = game.GetRankValue();
    if (rank < 0 || rank >= std::ssize(game.rankReward)) {
        return Log::Error("RankNotification: Invalid rank index {0}. rankReward length: {1}", rank,
                          game.rankReward.size());
    }

    game.rankUp = false;
    onlinePopUp->SetActive(true);
    if (const SpritePtr badge = game.GetRankSpriteForIndex(rank)) rankImage->SetSprite(badge);
    // The mark belongs to the rank, so losing a rank and regaining it opens the pop-up again but
    // pays no second time.
    if (!game.rankReward[rank]) {
        game.rankReward[rank] = true;
        game.GiveMoney(0, MenuRules::RankDiamonds(rank));
    }
    game.SaveData();
}

}  // namespace zv
