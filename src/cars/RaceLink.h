// All that a car asks of the race around it. Without a race, as on the dyno, each call is harmless.
#pragma once

#include <string>
#include <vector>

#include "cars/CarControllerRequarements.h"
#include "engine/base/Event.h"

namespace zv {

class CarController;
class GamePlayManager;
class TyreHeat;

namespace RaceLink {

struct Pursuit {
    bool attackMode = false;  // The police are boxing the player in.
    int level = 0, maxLevel = 0;
};

// The race.
float MapLight();  // How brightly its map lights the cars.
bool IsRacing();
Event<>* StartRace();  // Null without a race.
float ClockSeconds(const GamePlayManager& race);
void SetPlayer(CarController& player);
Ref<CarController> Player();
float OnlineLead();  // The player's, in world units.
void OnlineOpponentQuits();
void DamageDelivery(float damage);

// The police.
Pursuit CurrentPursuit();
std::vector<Ref<CarController>> PoliceCars();
void SlowPoliceCar(const CarController& police, float playerTopSpeed);
void ReportPoliceContact();

// Feedback.
void ShowGrade(PlayerAchievementLogs& logs, const std::string& text, const std::string& coins, Color colour);
void ShowTyreHeat(TyreHeat& meter, float heat, float gripPercent);
void ShowEngineTemperature(float share);
void ShowTip(const std::string& text);
void SlowMotion(float timeScale, float seconds);
void JoltCamera(float magnitude, float seconds);
void AdvanceShiftTutorial();

}  // namespace RaceLink
}  // namespace zv
