// The dialog before a race: the opponent or the job, the fee or the deposit, and the prize.
#pragma once

#include <string>

#include "core/model/CarEnums.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Button;
class GamePlayManager;
class Image;
class Label;
class Rival;

class RacingFee : public Component {
public:
    void Bind(Binder& bind) override;

    void OpenFeeBox(int amount, SpritePtr opponentAvathar, const std::string& opponentName,
                    const std::string& oppenentCar, int xp, int winningAamount);
    void OpenFeeBox(Rival& rival);
    void SetCarClassIcon(CarClass carClass);
    bool IsVisible() const;

    int Fee() const { return fee; }
    void SetFee(int amount);

    void Pay();
    void Back();
    Event<> AfterPay;  // Once; every start hangs on it.

    // The offer of an ad to a player who cannot pay.
    void NoCoinAdAnimator();
    void NoCoinWatchAd();
    void CloseNoCoinWatchAd();

    Ref<Button> agreeButtonObject, cancelButtonObject;

private:
    void ShowDelivery();
    void SetButtonsUsable(bool usable);

    int fee = 0;

    Ref<GamePlayManager> gamePlayManager;
    Ref<Animator> animator, noCoinAdAnimator;
    Ref<Label> raceFeeText, feeText, winnerAmount;

    Ref<Node> opponentInfo;
    Ref<Image> opponentImage, carclassImage;
    Ref<Label> opponentNameText, opponentCarText, xpText, carclassName;

    Ref<Node> objectivesInfo, depplusitObject;
    Ref<Label> ObjectiveText, timeInfoText, distanceInfoText, feeText1;
};

}  // namespace zv
