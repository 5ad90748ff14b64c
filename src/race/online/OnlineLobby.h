// The lobby of a ranked race. It pretends to search, reveals the opponent, and gives the player a while to agree.
#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Button;
class Image;
class Label;

class OnlineLobby : public Component {
public:
    static bool IsBusyHour(int hour);  // Opponents are found sooner then.

    void Bind(Binder& bind) override;

    void SetOpponent(std::string name, SpritePtr avatar);
    void SetStakes(int fee, int prize);

    void AskToAgree();  // Counts down, then presses the back button on the player's behalf.
    void ShowAgreed();
    void Close();

    int searchTime = 0;  // Seconds.

private:
    void Start() override;
    void OnDisable() override { StopAllTasks(); }
    Task Search();
    Task CountDown();
    void ShowChoice(bool shown);

    std::string oppName;
    SpritePtr oppAvatar;
    int setTimer = 0;
    TaskHandle countdown;

    Ref<Animator> animator;
    Ref<Image> userImage, opponentImage;
    Ref<Label> userNameText, opponentNameText, estimatedTimeText, timerText, feeText, prizeText;
    Ref<Node> continueButton, loadingObject, searchingText, waitingText;
    Ref<Button> backButton;
    Ref<Node> agreeButton, cancelButton;  // Those of the fee dialog underneath.
};

}  // namespace zv
