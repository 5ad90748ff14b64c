/*
 * Start picks a search time by the local hour and launches Search, which waits it out, reveals the
 * opponent and calls AskToAgree. From then on a countdown runs until ShowAgreed stops it or it
 * clicks the back button itself. SetOpponent only stores the name and avatar, so it has to be
 * called before the search ends for them to be shown.
 */
#include "race/online/OnlineLobby.h"

#include "core/AudioManager.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zv {
namespace {

// Seconds.
constexpr int kShortestBusySearch = 3, kShortestQuietSearch = 7, kSearchSpread = 4;
constexpr int kTimeToAgree = 10;

}  // namespace

// Busy are the hours 17 to 21, and 0 and 1 after midnight; 22 and 23 count as quiet.
bool OnlineLobby::IsBusyHour(int hour) {
    constexpr int kEveningFrom = 17, kEveningUntil = 22, kNightUntil = 2;
    return (hour >= kEveningFrom && hour < kEveningUntil) || hour < kNightUntil;
}

void OnlineLobby::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Field("userImage", userImage);
    bind.Field("userNameText", userNameText);
    bind.Field("opponentImage", opponentImage);
    bind.Field("opponentNameText", opponentNameText);
    bind.Field("feeText", feeText);
    bind.Field("prizeText", prizeText);

    bind.Field("loadingObject", loadingObject);
    bind.Field("searchingText", searchingText);
    bind.Field("estimatedTimeText", estimatedTimeText);
    bind.Field("timerText", timerText);
    bind.Field("waitingText", waitingText);

    bind.Field("continueButton", continueButton);
    bind.Field("backButton", backButton);
    bind.Field("agreeButton", agreeButton);
    bind.Field("cancelButton", cancelButton);
}

void OnlineLobby::SetOpponent(std::string name, SpritePtr avatar) {
    oppName = std::move(name);
    oppAvatar = std::move(avatar);
}

void OnlineLobby::SetStakes(int fee, int prize) {
    feeText->SetText(std::to_string(fee));
    prizeText->SetText(std::to_string(prize));
}

void OnlineLobby::Start() {
    ShowChoice(false);
    opponentImage->GetNode().SetActive(false);

    // %H gives two digits from 00 to 23, and stoi reads them as decimal, so "08" becomes 8.
    const bool busy = IsBusyHour(std::stoi(WallClock::FormatLocal(WallClock::Now(), "%H")));
    estimatedTimeText->SetKey(busy ? "lobby.wait-short" : "lobby.wait-long");
    searchTime = (busy ? kShortestBusySearch : kShortestQuietSearch) + Random::Below(kSearchSpread);

    const GameData& game = *GameData::gameData;
    userImage->SetSprite(game.avatarPics.at(game.selectedAvathar));
    userNameText->SetPlainText(game.nickname);
    StartTask(Search());
}

Task OnlineLobby::Search() {
    co_await Seconds(float(searchTime));
    PlayClip("OpponentSelect");
    for (const Ref<Node>& node : {searchingText, loadingObject, agreeButton, cancelButton}) node->SetActive(false);
    backButton->GetNode().SetActive(false);
    opponentImage->SetSprite(oppAvatar);
    opponentImage->GetNode().SetActive(true);
    opponentNameText->SetPlainText(oppName);
    AskToAgree();
}

void OnlineLobby::AskToAgree() {
    waitingText->SetActive(false);
    ShowChoice(true);
    // Restarted rather than started: the lobby asks again when the fee could not be paid, and two
    // countdowns must not run side by side.
    RestartTask(countdown, CountDown());
}

Task OnlineLobby::CountDown() {
    for (setTimer = kTimeToAgree; setTimer > 0;) {
        // Lowered before it is shown, so the label runs from 9 down to 0 and the click below comes
        // 10 seconds after the start.
        timerText->SetText(std::to_string(--setTimer));
        co_await Seconds(1);
        PlayClip("OpponentSelect");
    }
    backButton->Click();
}

void OnlineLobby::ShowAgreed() {
    // Without this the countdown would run on and click the back button for a player who has
    // already agreed.
    countdown.Stop();
    ShowChoice(false);
    waitingText->SetActive(true);
}

void OnlineLobby::ShowChoice(bool shown) {
    continueButton->SetActive(shown);
    timerText->GetNode().SetActive(shown);
}

void OnlineLobby::Close() {
    animator->SetTrigger("close");
}

}  // namespace zv
