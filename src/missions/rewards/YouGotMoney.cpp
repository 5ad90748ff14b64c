/*
 * GiveMoney fills the panel, opens it for a gain, and sets how many icons each currency has to
 * launch. FixedUpdate then drives the flight: a step launches a random few, moves those in
 * usingTransforms towards the counters and returns arrivals to their currency's pool for reuse.
 * The counters are static, so one call to SetGoToTransforms redirects the icons already in flight
 * as well.
 */
#include "missions/rewards/YouGotMoney.h"

#include "core/shell/Persistent.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zv {
namespace {

constexpr Color kLevelUpGold{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr float kAloneX = -100, kPairCoinX = -250, kPairDiamondX = 50, kAmountY = 10;

constexpr int kMostLaunchesPerStep = 4;
constexpr int kPercent = 100, kCoinAbove = 50;
constexpr Vec2 kScatter{150, 100};
constexpr float kSamePlace = 0.00001f;

}  // namespace

void YouGotMoney::AmountClassifier::AmountRange::Bind(Binder& bind) {
    bind.Field("range", range);
    bind.Field("amount", amount);
}

// The last row exceeded wins, which is why the rows must ascend. With rows above 0, 100 and 1000
// for 3, 5 and 10 icons, an amount of 100 gives 3, because the comparison is strict, and 101 gives
// 5.
int YouGotMoney::AmountClassifier::GetCoinGraphicAmount(int amount) const {
    int icons = -1;
    for (const AmountRange& row : amountRange) {
        if (row.range.x < static_cast<float>(amount)) icons = row.amount;
    }
    return icons;
}

void YouGotMoney::MoneyObjData::Enable() const {
    obj->SetActive(true);
}

void YouGotMoney::MoneyObjData::Disable() const {
    obj->SetActive(false);
}

void YouGotMoney::MoneyObjData::SetStartPos(Vec3 position) {
    startPos = position;
    obj->SetPosition(position);
}

bool YouGotMoney::MoneyObjData::Advance(const Curve& speed) {
    const Ref<Node>& counter = iscoin ? endPosCoin : endPosDiamond;
    if (!counter) return false;
    // The target is read again at each step, so an icon follows a counter that moves.
    const Vec3 target = counter->Position(), position = obj->Position();
    const float way = glm::distance(startPos, target), left = glm::distance(position, target);
    // Besides ending the flight, this keeps the division by left below away from zero.
    if (left <= kSamePlace) return false;

    // An icon 50 pixels from its start on a way of 200 gets 0.25, and the curve turns that share
    // into this step's length.
    speedPosition = InverseLerp(0, way, glm::distance(startPos, position));
    const float step = speed.Evaluate(speedPosition);
    obj->Translate((target - position) / left * step);
    // Compared with the distance before the move: a step of 12 with 10 left passes the target by 2
    // and returns false, whereupon MoveIcons hides the icon.
    return step < left;
}

void YouGotMoney::SetGoToTransforms(Ref<Node> coinTarget, Ref<Node> diamondTarget) {
    MoneyObjData::endPosCoin = std::move(coinTarget);
    MoneyObjData::endPosDiamond = std::move(diamondTarget);
}

void YouGotMoney::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Field("rewardImage", rewardImage);
    bind.Field("rewardText", rewardText);
    bind.Field("coinObject", coins.group);
    bind.Field("coinAmountText", coins.amountText);
    bind.Field("coinTransform", coins.icon);
    bind.Field("diamondObject", diamonds.group);
    bind.Field("diamondAmountText", diamonds.amountText);
    bind.Field("diamondTransform", diamonds.icon);
    bind.Field("coinBoxTransform", coinBoxTransform);
    bind.Field("amountClassifier", amountClassifier.amountRange);
    bind.Field("speedCurve", speedCurve);
    bind.Action("TouchToContinueButton", this, &YouGotMoney::TouchToContinueButton);
}

void YouGotMoney::Awake() {
    animator->SetEnabled(false);
    KeepFirst(instance, this);
}

void YouGotMoney::GiveMoney(int coinAmount, int diamondAmount) {
    animator->SetEnabled(true);
    if (coinAmount > 0 || diamondAmount > 0) animator->SetBool("openPanel", true);
    // The flag is taken and cleared together, so one level-up gives its title to one reward only.
    ShowTitle(std::exchange(GameData::gameData->levelUpped, false));

    const bool both = coinAmount != 0 && diamondAmount != 0;
    ShowAmount(coins, coinAmount, both ? kPairCoinX : kAloneX);
    ShowAmount(diamonds, diamondAmount, both ? kPairDiamondX : kAloneX);
    // With both amounts zero the groups keep the visibility they had.
    if (coinAmount != 0 || diamondAmount != 0) {
        coins.group->SetActive(coinAmount != 0);
        diamonds.group->SetActive(diamondAmount != 0);
    }
}

void YouGotMoney::TouchToContinueButton() {
    animator->SetBool("openPanel", false);
    coins.amountText->SetText("");
    diamonds.amountText->SetText("");
}

void YouGotMoney::ShowTitle(bool levelUp) {
    const Color color = levelUp ? kLevelUpGold : Color::white;
    rewardText->SetKey(levelUp ? "rewards.level_up" : "rewards.title");
    rewardText->SetColor(color);
    rewardImage->SetColor(color);
}

void YouGotMoney::ShowAmount(Currency& currency, int amount, float x) {
    currency.group->SetLocalPosition({x, kAmountY, 0});
    if (amount != 0) currency.amountText->SetText(std::to_string(amount));
    // The count is replaced, not added to, so icons still waiting from an earlier reward are
    // dropped. The -1 for an amount that exceeds no row becomes 0, which keeps IconsToLaunch from
    // going negative.
    currency.toLaunch = amount == 0 ? 0 : std::max(amountClassifier.GetCoinGraphicAmount(amount), 0);
}

void YouGotMoney::FixedUpdate() {
    if (IconsToLaunch() > 0 || !usingTransforms.empty()) Animate();
}

void YouGotMoney::Animate() {
    const int launches = IconsToLaunch() > 0 ? std::min(Random::Between(0, kMostLaunchesPerStep), IconsToLaunch()) : 0;
    for (int i = 0; i < launches; ++i) {
        const bool preferCoin = Random::Below(kPercent) > kCoinAbove;
        // Coins go when no diamonds are left, or when the draw favours them and some remain. As
        // launches never exceeds the total, the currency chosen has at least one icon to launch.
        Launch(diamonds.toLaunch == 0 || (preferCoin && coins.toLaunch > 0) ? coins : diamonds);
    }

    // A race has no counters: the icons wait, out of the driver's sight, for the next scene.
    const bool racing = GameData::gameData->currentScene == GameScene::SinglePlayer;
    // Launching goes on during a race; only the movement waits, and the box is shown again on the
    // first step outside one.
    coinBoxTransform->SetActive(!racing);
    if (!racing) MoveIcons();
}

void YouGotMoney::Launch(Currency& currency) {
    MoneyObjData icon;
    if (currency.pool.empty()) {
        // Set only at creation: an icon returns to the pool of its own currency, so a reused one
        // already has the right value.
        icon.iscoin = &currency == &coins;
        icon.obj = &currency.icon->Instantiate(coinBoxTransform.Get());
    } else {
        icon = currency.pool.front();
        currency.pool.pop_front();
    }
    // A pooled icon was hidden on arrival and has to be shown again.
    icon.Enable();
    const Vec3 offset{Random::Range(-kScatter.x, kScatter.x), Random::Range(-kScatter.y, kScatter.y), 0};
    icon.SetStartPos(coinBoxTransform->Position() + offset);
    usingTransforms.push_back(icon);
    --currency.toLaunch;
}

void YouGotMoney::MoveIcons() {
    // The deque is emptied into a temporary that lives as long as the loop, so icons still flying
    // can be pushed back without disturbing the iteration.
    for (MoneyObjData& icon : std::exchange(usingTransforms, {})) {
        if (icon.Advance(speedCurve)) {
            usingTransforms.push_back(icon);
        } else {
            icon.Disable();
            (icon.iscoin ? coins : diamonds).pool.push_back(icon);
        }
    }
}

}  // namespace zv
