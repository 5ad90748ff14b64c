// The controller of the main menu: it restores the player's place, shows what is due, and leads to every other scene.
#pragma once

#include <string>
#include <vector>

#include "core/NamedControls.h"
#include "frontend/menu/MenuActionObjects.h"
#include "frontend/menu/MenuObjects.h"

namespace zv {

class MainMenu : public Component,
                 public MenuPages,
                 public MenuShowroom,
                 public MenuNotices,
                 public MenuActionObjects {
public:
    static inline Ref<MainMenu> menu;
    // Gains and losses of a race, kept back until the menu opens and can show them.
    static inline Event<> MoneyUpdater;

    void Bind(Binder& bind) override;

    // What is on show.
    void Refresh();  // After a sign-in or a reward.
    void SetName();
    void BuildCarInPos();
    void ChangeEngineHealthPosition(bool shown);
    Task ShowEngineHealthLater();
    void StartTimeLine();
    void RivalCameraIdle(bool rivalPose);

    // The curtain. The objects are switched once it has closed.
    void LoadScene(std::string sceneName);
    void MainMenuButton();
    void EnableGameObj(Ref<Node> object);
    void DisableGameObj(Ref<Node> object);
    void UnloadingAnim();
    void LoadingAnim();

    void ButtonClickSound();
    void BackButtonClickSound();
    static void FocusChangedLog();

    // The coach.
    void SetTutorial();
    void NextTutorial();

    // Notices.
    void RankNotification();   // Pays each rank's reward once.
    static void PayLevelUp();  // Unless the race has paid it.
    // A level reached by a trade is paid at once, to be saved with it; the menu's reward pop-up then only shows it.
    static void PayLevelUpNow();
    static bool IsOnlineUnlockNotificationShown();
    static void SetOnlineUnlockNotificationShown(bool shown);

    // Selecting a race; the numbers are values of the game state's enumerations.
    void SetRaceType(int type);
    void SetDistance(int distance);
    void SetStreetPlayType(int type);
    void SetSelectedMap(int map);
    void SetManualAuto(int gearbox);
    void ModeSelection();  // Draws a kind of delivery.
    void OnModeSelected(int index);
    void ApplyMode(int mode);

    // Entering it.
    void RaceButtonClick();
    void CheckPriceBeforeRace();
    void RaceMenuGarageClick();
    void OpenEngineRepairPopUp();
    void EnterMultiplayer() { inMultiplayerSection = true; }
    void GoToOnlineLobby();
    void CheckInternetConnectivity();
    void LockOnlineText();

    // The offer of an ad to a player who is short of coins.
    void NoCoinAdAnimator();
    void NoCoinWatchAd();
    void CloseNoCoinWatchAd();

    // Single actions (MainMenuActions.cpp).
    void SaveNickName();  // For diamonds.
    void OpenDeleteConformBox(bool open);
    void DeleteThisAccount();
    void RestartGame();
    void ShowRestartPrompt();  // The only way on once the game has left this device.
    void BluePrintClaim();
    void OpenBlueprintMagazine();
    void ContinueToBuild();
    void OpenNewRival();
    void OpenTut() { SetLaunchTutorial(true); }
    void CloseTut() { SetLaunchTutorial(false); }
    void DontShowThisAgain();
    void ChristmasReward();  // Pays once.
    void LeaderBoardMaintenance();
    // The game's pages outside it (`Links`).
    void OpenInstagramPage();
    void OpenWebPage();
    void OpenDiscord();
    void CloseInAppReviewBox();
    void QuitButton(bool confirmed);  // Unconfirmed, it opens or closes the question.
    void QuitFromGame();
    void EndScreenCreditsExitButton();

    // The developer panel (MainMenuDeveloper.cpp), which only the developers' program puts into the menu. Nothing of it
    // is saved here.
    void CoinCheatButton();
    void DiamondCheatButton();
    void XpCheatButton();  // A level more.
    void StatPntsCheatButton();
    void SeriesOneCheatButton();       // 30 points more of online score.
    void SeriesOFinishCheatButton();   // 30 less, down to none.
    void CheatButtonTimeattack(int shown);  // 0 shows `TimeattackCheatButton`, 1 hides it.
    void SpeedValueChange();
    void MinTorqValueChange();
    void MaxTorqValueChange();
    void CloseCheatMenu();  // The menu opens anew, without the curtain.
    void TestDecalScene();

    MenuDeveloperObjects developer;  // Handed over by the panel when it comes in.

    float timscle = 1;  // The game's speed, for the scene's animations to drive.
    bool haveEnoughMoneyToPlay = false, isconnected = false, inMultiplayerSection = false;
    bool gameEndCredits = false;  // Set while the credits are still to be earned.
    bool creditsAfterStory = false;  // They wait for the story part that the last rival race brought.
    int currentMode = 0;          // The delivery on show in `modeDropdown`.

private:
    // MainMenu.cpp
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void ShowEngineHealth();
    void SwitchQueuedObjects();
    static void SetShown(const Ref<Node>& optional, bool shown);

    // MainMenuOpening.cpp
    void Start() override;
    void PrepareControls();
    void PrepareServices();
    void OpenNormally();
    void RestoreRacePage();
    void ShowEndCredits();
    void PlayEntry();
    void FinishOpening();

    // MainMenuNotices.cpp
    void AnnounceUpdate();
    void AnnounceOnlineMode();
    void AskForRating();
    void AnnounceLevelUp();

    // MainMenuActions.cpp
    void BindActions(Binder& bind);
    void BindDeveloperActions(Binder& bind);
    Task DeleteAccountOnline();
    void SetLaunchTutorial(bool open);
    static void OpenPage(const std::string& link);

    // MainMenuRaceEntry.cpp
    bool CheckCar();  // Tells the player why, when the selected car cannot race.

    NamedControls allButtons;
    std::vector<Ref<Node>> enablingObj, disablingObj;
    float timscletmp = 1;  // The speed last applied.
    TaskHandle accountDeletion;
};

}  // namespace zv
