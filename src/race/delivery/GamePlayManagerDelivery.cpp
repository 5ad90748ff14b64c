// A delivery, from its deposit to its result.
#include "cars/CarController.h"
#include "cars/CarFactory.h"
#include "cars/DrivingRules.h"
#include "core/AudioManager.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "online/PlayerActivityReader.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/camera/SnapShotCamera.h"
#include "race/delivery/DeliveryRules.h"
#include "race/results/WinLoosePop.h"
#include "race/start/Counter.h"
#include "race/start/RacingFee.h"

namespace zv {
namespace {

constexpr float kPercent = 100;
constexpr float kRuinedBarHaste = 3;

// These are the same two kinds that DeliveryRules::IsRuined can fail, so the two must change
// together. It also decides whether traffic holds back, whether the damage display shows, and
// which figure the result prints.
bool HasFragileLoad() {
    return RaceKind::IsDelivery(TimeAttackType::ParcelDelivery) || RaceKind::IsDelivery(TimeAttackType::CarDelivery);
}

// A car that has found no way round the player slows down instead of ramming a load that one touch can ruin.
void KeepDistance(const IngameCars& other, const IngameCars& player) {
    constexpr float kSameLane = 1.8f, kSafeGap = 8;  // World units.
    constexpr float kClosingRate = 4;                // Of the spare gap, a second.

    const Vec3 gap = player.Position() - other.Position();
    // A negative gap means that the other car is already ahead of the player, where it can no
    // longer run into the load from behind.
    if (gap.x < 0 || std::abs(gap.y) > kSameLane) return;
    CarController& car = *other.controller;
    // With the player at 40 and a gap of 10, the spare gap is 2 and the limit 48. At a gap of 8 or
    // less the car may go no faster than the player.
    const float allowed = player.controller->vehicleSpeed + std::max(gap.x - kSafeGap, 0.0f) * kClosingRate;
    if (car.vehicleSpeed <= allowed) return;
    // The revs drop in the same proportion as the speed, so this must run before the speed is
    // overwritten: 60 cut to 48 leaves the revs 0.8 of the way up from idle.
    car.engineRPM = Lerp(DrivingRules::kIdleRpm, car.engineRPM, allowed / car.vehicleSpeed);
    car.vehicleSpeed = allowed;
}

}  // namespace

void GamePlayManager::BindDelivery(Binder& bind) {
    bind.Field("DepositAmount", DepositAmount);
    bind.Field("DistanceMultiplier", DistanceMultiplier);
    bind.Field("initialPositionSet", initialPositionSet);
    bind.Field("playerDistanceTimer", playerDistanceTimer);
    bind.Field("distanceText", distanceText);
    bind.Field("damageBar", damageBar);
    bind.Field("DamageOnly", DamageOnly);
    bind.Field("CutOffImage", CutOffImage);
    bind.Field("messagesPerMode", messagesPerMode);
    bind.Field("messageBubble", messageBubble);
    bind.Field("messageText", messageText);
}

// The order matters: the car gives the distance, the distance gives the time, and the displays and
// the reward in the fee box read both or the distance alone.
void GamePlayManager::SetUpDelivery() {
    GameData& game = *GameData::gameData;
    selectedCar =
        RaceKind::IsDelivery(TimeAttackType::CarDelivery) ? CarFactory::GetCarForDelivery(true) : game.SelectedCar();
    if (!selectedCar) throw std::runtime_error("a delivery needs a car");
    const float topSpeed = selectedCar->gearSet.gears.back().speed;
    game.distanceValue =
        TruncToInt(DeliveryRules::ComputeDistanceMiles(topSpeed, DeliveryRules::MeanTorque(selectedCar->gearSet)));
    // Uses the distance already cut to whole miles, so the time limit fits the distance that is
    // shown and driven.
    game.timeValue =
        TruncToInt(DeliveryRules::ComputeTimeSeconds(game.distanceValue, topSpeed, selectedCar->torqueIncPercent));
    // Must be set before ShowDeliveryDisplays and DeliveryReward, which read this field.
    distanceValue = float(game.distanceValue);

    ShowDeliveryDisplays();
    StartOnCountdown(PlayerActivityReader::LogTimeAttackRaceStarted, &GamePlayManager::StartDelivery);
    // Drawn ahead of the fee box call, because two draws among its arguments could run in either
    // order.
    const std::string customer = DrawOpponentName();
    racingFee->AfterPay.Add(this, &GamePlayManager::TimeattackTutorial);
    racingFee->OpenFeeBox(DepositAmount, oponentAvathar, customer, DrawOpponentName(), game.progress.xp,
                          DeliveryReward());
    PlayBG("defaultmusic");

    numofCars = game.intencityValue = DeliveryRules::GetIntensity(game.progress.xp, RaceKind::IsOnJapanMap());
    SpreadTrafficForLongDrive();
    SetALLPlayersInStreet(0);
    PlaceAndFillCar();
}

void GamePlayManager::ShowDeliveryDisplays() {
    const GameData& game = *GameData::gameData;
    playerDistanceTimer->SetActive(true);
    // The scene must keep the Counter on the timer's second child.
    clock = playerDistanceTimer->Child(1).Get<Counter>();
    clock->currentMode = Counter::mode::timer;
    clock->SetElapseTime(float(game.timeValue));
    // Running out of time ends the delivery as a loss, by the same path as a ruined load.
    clock->Timefinished.Add(this, [this] { WinnerTimeAttack(playerCar->name, true, false); });
    ShowMilesLeft(distanceValue);

    DamageOnly->SetActive(HasFragileLoad());
    CutOffImage->SetActive(RaceKind::IsDelivery(TimeAttackType::ParcelDelivery));
    ShowMessage(game.timeAttackType);
}

void GamePlayManager::ShowMessage(TimeAttackType mode) {
    // The vector needs an entry for every mode passed in, since at() throws on a missing one, even
    // outside a delivery.
    const std::vector<std::string>& lines = messagesPerMode.at(std::size_t(mode));
    if (!RaceKind::IsDelivery() || lines.empty()) return;
    std::vector<int>& used = usedIndices[mode];
    // Once every line has been shown the list starts afresh; otherwise the loop below would never
    // find a free index. With three lines, the fourth call may show any of them again, even the
    // one just seen.
    if (used.size() >= lines.size()) used.clear();
    int index = 0;
    do {
        index = Random::Below(int(lines.size()));
    } while (std::ranges::count(used, index) > 0);
    used.push_back(index);
    messageText->SetKey(lines[index]);
}

void GamePlayManager::StartDelivery() {
    drivenDistance = 0;
    clock->StartTimer();
    messageBubble->SetActive(true);  // Not sooner: the coach may speak during the count.
}

void GamePlayManager::UpdateDelivery() {
    if (HasFragileLoad()) {
        for (const CarRecord& traffic : ingameCarsLst) KeepDistance(*traffic, *playerCar);
    }
    // Measured afresh from the start point each frame, not summed, so errors do not add up.
    const float miles = MeasureMilesFrom(startPos);
    // 5 miles of 20 give 25. It is kept in a field because a lost delivery shows it in the result.
    timeAttackCompletionPercent = kPercent * InverseLerp(0, distanceValue, miles);
    ShowMilesLeft(std::max(distanceValue - miles, 0.0f));
    if (miles >= distanceValue) WinnerTimeAttack(playerCar->name, true, true);
}

void GamePlayManager::ShowMilesLeft(float miles) {
    distanceText->SetText(Locale::Format("delivery.remaining", miles));
}

void GamePlayManager::ApplyDamage(float damageValue) {
    if (!HasFragileLoad() || raceEnded) return;
    // The damage is a share of the full load: 0.25 on an untouched load leaves 0.75 and shows 25
    // %. A parcel survives that, a delivered car does not.
    targetProgress = Clamp01(targetProgress - damageValue);
    damagePercent = TruncToInt((1 - targetProgress) * kPercent);
    if (!DeliveryRules::IsRuined(GameData::gameData->timeAttackType, targetProgress)) return;

    damagePercent = std::max(damagePercent, 1);  // The scratch that lost the job is not shown as none.
    damageBar->SetColor(Color::red);
    currentSpeed = kRuinedBarHaste * smoothSpeed;
    // Comes last, because the result prints damagePercent.
    WinnerTimeAttack(playerCar->name, true, false);
}

// The bar slides out of its masking parent, to the left.
void GamePlayManager::UpdateDamageBar() {
    // The shown value eases towards the target over several frames, so a hit only has to set the
    // target.
    if (damageProgress == targetProgress) return;
    damageProgress = Lerp(damageProgress, targetProgress, Time::Delta() * currentSpeed);
    RectTransform& bar = damageBar->GetRect();
    const float width = bar.GetNode().Parent()->Get<RectTransform>()->Size().x;
    // With a parent 200 wide, 0.75 of the load left puts the bar at -50; a full load puts it at 0.
    bar.SetAnchoredPosition({-(1 - damageProgress) * width, bar.AnchoredPosition().y});
}

// Both the fee box and the result call this, so the reward promised is the reward paid. It needs
// distanceValue to be set.
int GamePlayManager::DeliveryReward() const {
    return DeliveryRules::Reward(int(distanceValue), DepositAmount, DistanceMultiplier);
}

// The one end for every delivery: the distance driven, the time run out or the load ruined. Only
// the first two flags count; the name is unused.
void GamePlayManager::WinnerTimeAttack(const std::string& /*name*/, bool isPlayer, bool distanceCompleted) {
    GameData& game = *GameData::gameData;
    game.noRacePlayed = false;
    // Several endings can arrive, even in one frame, and UpdateDelivery may report the distance
    // again; calls made once raceEnded is set are dropped.
    if (raceEnded || !isPlayer || IsLeaving()) return;
    const bool won = raceWonNow = distanceCompleted;
    EndRace();
    RecordOutcome(won);
    // A win returns the deposit on top of the reward: 100 and 1000 give 1100. A loss collects
    // nothing, and the result shows the deposit as a minus.
    collectedCoins = won ? DepositAmount + DeliveryReward() : 0;

    WinLoosePop::Result result;
    result.showCrown = won;
    result.DeliveryText = Locale::Text(won ? "delivery.completed" : "delivery.failed");
    result.statusColor = won ? Color::green : Color::red;
    result.completionPerc = won ? "100%" : fmt::format("{:.1f} %", timeAttackCompletionPercent);
    result.myTime = result.opponentTime = RaceRules::TimeText(clock->time);
    // With a fragile load this slot of the result carries the damage in place of the top speed.
    result.topSpeed = HasFragileLoad()
                          ? fmt::format("{} %", damagePercent)
                          : RaceRules::SpeedText(playerCar->controller->topSpeed, game.kmphMph == Kmph_Mph::kmph);
    result.coins = fmt::format("{:+}", won ? collectedCoins : -DepositAmount);
    result.xp = fmt::format("+{}", AwardExperience(won));
    result.tip = tip;
    result.image = snapShotCamera->TakePicture();
    winLoosePop->Set(result);
    ConcludeResult();
}

}  // namespace zv
