// The pop-up that announces a reward, and the coins and diamonds that fly from it to the counters.
#pragma once

#include <deque>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace zv {

class Animator;
class Image;
class Label;

class YouGotMoney : public Component {
public:
    // How many icons stand for an amount.
    struct AmountClassifier {
        struct AmountRange {
            void Bind(Binder& bind);

            Vec2 range{0};  // x: the amount to exceed.
            int amount = 0;
        };

        int GetCoinGraphicAmount(int amount) const;  // -1 when it exceeds no row.

        std::vector<AmountRange> amountRange;  // Ascending.
    };

    // One flying icon. Positions are screen pixels.
    struct MoneyObjData {
        static inline Ref<Node> endPosCoin, endPosDiamond;

        void Enable() const;
        void Disable() const;
        void SetStartPos(Vec3 position);  // Moves the icon there.
        bool Advance(const Curve& speed);  // One physics step; false once it has arrived, or has nowhere to go.

        bool iscoin = false;
        Ref<Node> obj;
        Vec3 startPos{0};
        float speedPosition = 0;  // The share of the way behind it.
    };

    static inline Ref<YouGotMoney> instance;

    static void SetGoToTransforms(Ref<Node> coinTarget, Ref<Node> diamondTarget);

    void Bind(Binder& bind) override;

    // Only shows the change. A debit, given as negative amounts, leaves the panel closed.
    void GiveMoney(int coinAmount, int diamondAmount);
    void TouchToContinueButton();

private:
    // What coins and diamonds each have.
    struct Currency {
        Ref<Node> group;
        Ref<Label> amountText;
        PrefabPtr icon;
        int toLaunch = 0;
        std::deque<MoneyObjData> pool;
    };

    void Awake() override;
    void FixedUpdate() override;
    void ShowTitle(bool levelUp);
    void ShowAmount(Currency& currency, int amount, float x);
    void Animate();
    void Launch(Currency& currency);
    void MoveIcons();
    int IconsToLaunch() const { return coins.toLaunch + diamonds.toLaunch; }

    Ref<Animator> animator;
    Ref<Image> rewardImage;
    Ref<Label> rewardText;
    Ref<Node> coinBoxTransform;  // Where the icons start, and their parent.
    AmountClassifier amountClassifier;
    Curve speedCurve;  // From the share travelled to pixels per physics step.

    Currency coins, diamonds;
    std::deque<MoneyObjData> usingTransforms;  // In flight.
};

}  // namespace zv
