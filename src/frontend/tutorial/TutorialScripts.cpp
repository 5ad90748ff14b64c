// The scripts of the welcome scene, the dealership, the menu and the garage.
#include "core/state/GameData.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "frontend/tutorial/Tutorial.h"
#include "race/GamePlayManager.h"
#include "services/backend/Analytics.h"

namespace zv {
namespace {

constexpr int kImpoundLines = 5;
constexpr float kImpoundLingerSeconds = 2;

}  // namespace

void Tutorial::WelcomeScreenStates() {
    // While this pop-up is open Tutorial::Update holds back the clock event, so the first line
    // starts typing only once it has closed.
    dealershipPopUp->SetActive(true);
    // The first step goes on by itself three real seconds after its last letter. The second has no
    // after-action, so its line stays up, and it shows the dealership button even if the scene
    // starts with it hidden.
    SetSteps({
        {.message = Locale::Text("tutorial.taste"),
         .playMessage = true,
         .autoCloseMessageBox = true,
         .messageFloatingTime = 3,
         .AfterAction = [this] { Next(); }},
        {.message = Locale::Text("tutorial.check-dealership"),
         .playMessage = true,
         .buttonIntractable = {"dealership"},
         .hilightedButton = {"dealership"},
         .setactiveButtons = {"dealership"}},
    });
}

void Tutorial::DealershipStates() {
    Analytics::LogEvent("Tut_DealershipStart");
    // Used twice: the first step types it with the controls locked, and the second shows it at
    // once and unlocks them.
    const std::string buy = Locale::Text("tutorial.buy");
    const TutorialStep::Names choosing{"rightButton", "leftButton", "purchaseButton", "purchaseButtonCamero"};
    const auto finish = [this] {
        Next();
        Analytics::LogEvent("Tut_DealershipEnd");
    };
    // The steps with a typed line advance by their after-actions. The others wait for a call of
    // Next from outside this list, and their order must match the order of the purchase.
    SetSteps({
        {.message = buy,
         .playMessage = true,
         .autoCloseMessageBox = true,
         .messageFloatingTime = 1,
         .AfterAction = [this] { Next(); }},
        {.message = buy, .buttonIntractable = choosing, .hilightedButton = choosing},
        {.buttonIntractable = {"watchad", "watchadcancel"}},
        {.buttonIntractable = {"nameYourCar", "purchaseCancel2", "purchaseCancel", "purchaseComformation"}},
        {.message = Locale::Text("tutorial.race-ready"),
         .playMessage = true,
         .autoCloseMessageBox = true,
         .messageFloatingTime = 1,
         .AfterAction = finish},
        {.buttonIntractable = {"garage"}, .hilightedButton = {"garage"}},
    });
}

void Tutorial::MainMenuStates() {
    SetSteps({{.buttonIntractable = {"garage"}, .hilightedButton = {"garage"}}});
}

void Tutorial::PoliceFineStates() {
    // Moves the text box inside its parent, while StandBesideSpeakers moves the parent, so the two
    // placements add up.
    TextBox->SetLocalPosition(Holder->LocalPosition());  // They share their anchors.
    // The number completes the text key, as in "tutorial.impound-3", so there must be a text for
    // each number that can be drawn.
    SetSteps({{.message = Locale::Text(fmt::format("tutorial.impound-{}", Random::Between(1, kImpoundLines))),
               .playMessage = true,
               .autoCloseMessageBox = true,
               .messageFloatingTime = 2,
               .AfterAction = [this] { StartTask(PoliceEndRoutine()); },
               .portraitIndex = TutorialStep::kPolice}});
}

Task Tutorial::PoliceEndRoutine() {
    // Comes on top of the step's own two seconds, so the line stays for about four real seconds
    // after its last letter, whatever the game's speed.
    co_await RealSeconds(kImpoundLingerSeconds);
    Time::SetScale(1);
    ClosePannel();
    GamePlayManager::tutorialOn = false;
    // The manager may be absent, but tutorialOn is static and is cleared either way.
    if (GamePlayManager::instance) GamePlayManager::instance->EnableOnScreenButtons();
    GameData::gameData->SaveData();
}

}  // namespace zv
