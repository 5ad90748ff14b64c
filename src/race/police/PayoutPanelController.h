// The panel on which a police fine is paid, in the race, the garage and the dealership.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Button;
class Label;

// It is the prefab "race/fine-panel". Outside a race, open it with `DemandFine`.
// `CarFactory::CarReleased` tells the scene that the fine has been paid.
class PayoutPanelController : public Component {
public:
    static inline Ref<PayoutPanelController> instance;  // The one that woke last.

    // The panel at or below `holder`, active or not. Without one it warns and gives none.
    static Ref<PayoutPanelController> FindIn(const Node& holder);
    static void DemandFine(const Node& holder, int slot);  // Opens that panel for the car in that garage slot.

    void Bind(Binder& bind) override;

    void AddFine(int fine);  // Replaces the amount.
    void OpenPanel();
    void ResetPanel();

    void PayNow();
    void PayLater();
    void Close();

    // A player who cannot pay is offered an ad that earns the amount.
    void AdReward();
    void CloseNoCoinWatchAd();

    int fineAmount = 0;

private:
    enum class Step { Demand, ShortOfCash, Released };

    void Awake() override;
    void Start() override;
    void Show(Step step);
    Task CloseAfterAMoment();

    Ref<Node> payoutPanel, messageBox;
    Ref<Node> baseText, releasedText, shortOnCashText;
    Ref<Label> fineAmountText;
    Ref<Button> payNowButton, payLaterButton, closeButton;
    Ref<Animator> noCoinAdAnimator;
};

}  // namespace zv
