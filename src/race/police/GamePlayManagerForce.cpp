// The police cars: how they come and go, how a pursuit escalates, and their markers.
#include "cars/CarFactory.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "race/GamePlayManager.h"
#include "race/RaceKind.h"
#include "race/police/Cops.h"

namespace zv {
namespace {

constexpr float kNearestSpawn = 200, kFurthestSpawn = 300;  // World units ahead.
constexpr float kOffsetJitter = 0.6f, kThresholdJitter = 0.8f;
constexpr int kFewestHits = 6, kMostHits = 8;

constexpr float kSecondsToSecondCop = 3, kSecondsToEscalate = 10;
constexpr float kShortestInterval = 2, kLongestInterval = 3;  // Between the cops of one batch.
// How far a cop of an outdated tier must trail the player before RemovePreviousLevelCops takes it
// away.
constexpr float kLeftBehind = 80;

// Shares of half the screen's width, and world units.
constexpr float kMarkerBehind = 0.5f, kMarkerAhead = 0.6f;
constexpr float kMarkerEdge = 0.5f, kMarkerLag = 0.2f;

}  // namespace

std::shared_ptr<Car> GamePlayManager::GetPoliceCarByTier(int tier) {
    return CarFactory::GetPoliceCar(tier);
}

// Builds one cop, sets it on the road ahead and adds it to policeCarsList, or gives null while the
// player's xp is below kFirstLevel. It reads SecondCop and extraSpawnScheduled as they stand, so
// both must hold the wanted values before the call.
CarRecord GamePlayManager::PoliceSpanner(int tierToSpawn) {
    if (GameData::gameData->progress.xp < PoliceRules::kFirstLevel) return nullptr;
    const auto cop = std::make_shared<IngameCars>();
    cop->isPolice = cop->isInfront = true;
    cop->tac = Random::Below(2) == 0 ? track.front() : track.back();
    cop->car = GetPoliceCarByTier(tierToSpawn);
    cop->car->engineHealth = Car::kFullHealth;
    cop->spawnedLevel = tierToSpawn;
    cop->behaviorOffsetJitter = Random::Range(-kOffsetJitter, kOffsetJitter);
    cop->behaviorThresholdJitter = Random::Range(-kThresholdJitter, kThresholdJitter);
    // Numbers are given only while extraSpawnScheduled is set, from a failed escape until the next
    // fallback. EndCooldown puts the counter back to 0, so the next number after it is 1.
    if (extraSpawnScheduled) cop->nextPoliceSpawnId = ++nextPoliceSpawnIdCounter;
    cop->SecondCop = SecondCop;

    CreateCarObject(*cop);
    cop->name = cop->carPlaceIngame->name += "1";
    cop->controller->isPolice = true;
    if (giveIndicator) {
        AddIndicator(*cop, *indicatorPrefab);
        SetSprite(*cop->indicatorSRendrer, Indicatorsprite);
    }
    // With the player at x 1000, the cop starts somewhere from 1200 to 1300.
    const float x = playerCar->X() + Random::Range(kNearestSpawn, kFurthestSpawn);
    cop->carPlaceIngame->SetPosition({x, cop->tac.trackPosition.y, 0});
    StartCar(*cop);
    if (cop->car->carSironSound) cop->carSoundManager->AttachSiren(cop->car->carSironSound);

    const float playerTopSpeed = playerCar->car->topspeed;
    cop->initialTopSpeed = cop->currentTopSpeed = cop->car->topspeed;
    cop->escapeSpeed = PoliceRules::kEscapeSpeedShare * playerTopSpeed;
    cop->hitsToEscape = Random::Between(kFewestHits, kMostHits);
    // The factor is worked out from the starting top speed and the hit count, so both must be set
    // by now.
    cop->reductionFactor = PoliceRules::ReductionFactor(cop->initialTopSpeed, playerTopSpeed, cop->hitsToEscape);
    policeCarsList.push_back(cop);
    return cop;
}

// Takes out each cop that isDone accepts, along with its sound, car and marker. The callback runs
// in the middle of the erasure, so it must not change policeCarsList itself.
void GamePlayManager::RemoveCops(const std::function<bool(const IngameCars&)>& isDone) {
    std::erase_if(policeCarsList, [&](const CarRecord& cop) {
        if (!isDone(*cop)) return false;
        Cops::Silence(*cop);
        for (const Ref<Node>& node : {cop->carPlaceIngame, cop->indicator}) {
            if (!node) continue;
            node->SetActive(false);
            node->Destroy();
        }
        // This list shares the same records; an entry left here would still point to the destroyed
        // nodes.
        std::erase(h_inScreenCars, cop);
        return true;
    });
}

// At tier 1 a tier 0 cop goes once it is far enough behind, while a tier 1 cop stays however far
// it trails.
void GamePlayManager::RemovePreviousLevelCops(int newLevel) {
    RemoveCops([&](const IngameCars& cop) {
        return cop.spawnedLevel < newLevel && Cops::IsFarBehind(cop, *playerCar, kLeftBehind);
    });
}

void GamePlayManager::StopAllPoliceSirens() {
    for (const CarRecord& cop : policeCarsList) Cops::Silence(*cop);
}

// Opens a pursuit with two cops, three seconds apart. The heat timer runs from the first, the
// countdown to the fallback from the second.
Task GamePlayManager::DualCopSpawnMethod() {
    tierStartTime = Time::Now();
    PoliceSpanner(spawnedCopLevel);
    co_await Seconds(kSecondsToSecondCop);
    SecondCop = true;
    PoliceSpanner(spawnedCopLevel);
    policeFallingbackTime = Time::Now() + policeFallingbackDuration;
}

// Escalates once the tier has lasted heatTimer seconds or this cop has taken requiredHits,
// whichever comes first. escalationPending keeps later calls from starting a second escalation
// while one is waiting.
void GamePlayManager::UpdatePoliceChase(const CarController& policeController, int requiredHits, bool shouldReinforce) {
    const bool due = Time::Now() - tierStartTime >= heatTimer || policeController.PolicarHit >= requiredHits;
    if (escalationPending || !due) return;
    if (spawnedCopLevel < maxAllowedTier) {
        TriggerReinforcement(shouldReinforce);
    } else if (spawnedCopLevel == 0) {
        escalationPending = true;  // Until the pursuit is over.
        // With the ceiling at tier 0 there is nothing to escalate to, but this batch is still
        // needed: when it is complete it sets reinforceActive, without which CheckFallback never
        // lets the police fall back.
        RequestReplacementCop(reinforcementAmount);
    }
}

// The optional batch leaves at once and still belongs to the present tier; the higher tier follows
// after the delay in EscalateTier.
void GamePlayManager::TriggerReinforcement(bool shouldReinforce) {
    escalationPending = true;
    if (shouldReinforce) RequestReplacementCop(reinforcementAmount);
    RestartTask(escalationRoutine, EscalateTier());
}

Task GamePlayManager::EscalateTier() {
    co_await Seconds(kSecondsToEscalate);
    // The level is raised before the settings are applied and the batch is requested, so both work
    // with the new tier.
    ApplyTierSettings(++spawnedCopLevel);
    RequestReplacementCop(tierCopCount);
    escalationPending = false;
    // Restarts the heat timer for the new tier and the grace time that CheckFallback allows before
    // it counts too few cops.
    escalationTime = tierStartTime = Time::Now();
}

void GamePlayManager::ApplyTierSettings(int tier) {
    // The countdown to the fallback starts only at the ceiling, as the police do not fall back
    // below it.
    if (spawnedCopLevel == maxAllowedTier) policeFallingbackTime = Time::Now() + policeFallingbackDuration;
    const bool known = tier >= 0 && tier < std::ssize(PoliceRules::kTiers);
    CurrentHeatState = known ? PoliceRules::TierAt(tier).heatState : PoliceRadioState::heatlevel3;
    SetRadioState(CurrentHeatState);
    SwitchChaseMusic(tier);
}

// A request made during an escape or a cooldown is dropped, not kept for later.
void GamePlayManager::RequestReplacementCop(int count) {
    if (!escapeToCool && !HeatzoneCooldown) RestartTask(replacementCopRoutine, SpawnCopsWithDelay(count));
}

// The gap is drawn once for the whole batch, and the wait follows the last cop too. Three cops at
// a gap of 2.5 seconds come at 0, 2.5 and 5, and the batch counts as complete at 7.5.
Task GamePlayManager::SpawnCopsWithDelay(int count) {
    const float interval = Random::Range(kShortestInterval, kLongestInterval);
    for (int i = 0; i < count; ++i) {
        PoliceSpanner(spawnedCopLevel);
        SecondCop = true;
        co_await Seconds(interval);
    }
    reinforceActive = true;
}

// The fallback sprite also serves as the sign that a cop has dropped out: PlaceCopMarkers tells
// the two kinds of marker apart by it.
void GamePlayManager::SetSprite(SpriteRenderer& sr, const SpritePtr& sprite) const {
    sr.sprite = sprite;
    sr.color = sprite == fallbackSprite ? Color::yellow : Color::red;
}

void GamePlayManager::BlinkDeactivatedIndicators() {
    for (const CarRecord& cop : policeCarsList) {
        if (!cop->policeDeactivated || !cop->indicator) continue;
        cop->indicator->SetActive(true);
        if (cop->indicatorSRendrer->sprite != fallbackSprite) SetSprite(*cop->indicatorSRendrer, fallbackSprite);
    }
}

// A cop in the chase is marked near the player, one that has dropped out at the edge of the screen.
void GamePlayManager::PlaceCopMarkers() {
    const Rect view = Camera::Main()->View();
    const float playerX = playerCar->X(), half = view.width / 2;
    for (const CarRecord& cop : policeCarsList) {
        // With a view from 90 to 110 and the player at 100, half is 10: a chasing cop's marker
        // stays within 95 and 106, that of a dropped-out cop within 90.5 and 109.5.
        const float x = cop->indicatorSRendrer->sprite == fallbackSprite
                            ? Clamp(cop->X() - kMarkerLag, view.Min().x + kMarkerEdge, view.Max().x - kMarkerEdge)
                            : Clamp(cop->X(), playerX - kMarkerBehind * half, playerX + kMarkerAhead * half);
        if (ShowIndicator(*cop, x)) cop->indicatorSRendrer->color.a = IndicatorAlpha(*cop);
    }
}

}  // namespace zv
