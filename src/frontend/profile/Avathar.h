// The player's profile panel: the avatar, the name, the level, the stat points and how to spend them, and the account:
// signing in with the save chosen, signing out, and removing the game from this device.
#pragma once

#include "core/save/SaveRecord.h"
#include "engine/scene/Component.h"

namespace zv {

class DataSelectionPopup;
class Image;
class Label;
class MainMenu;
class Slider;
class TextInput;

class Avathar : public Component {
public:
    void Bind(Binder& bind) override;

    // What is on show. The level in the top bar follows the game while the panel is closed.
    void OpenPanel();
    void SwitchSignInOutButtons();  // Also counts a visit of the profile.
    void UpdateStatsAndXPs();
    void UpdateXPBarsInstant();
    void WhenPannelClosed();  // The end of the closing animation.
    void CancelNameChange();
    void ShowWho();  // The picture and the name; also when the name prompt closes.
    void ShowAccountButtons();  // Which sign and delete controls apply now; the delete question asks again.

    // Stat points. Each spends one, when there is one, and saves.
    void IncreaseXPLevel();
    void IncreaseCoinLevel();

    // The account (AvatharAccount.cpp).
    void OnLoginButtonClick();
    void OnSuccessfulLogin();
    Async<SyncResult> HandleDataAfterLogin();
    Future<SyncDataChoice> ShowDataSelectionPopup(const GameDataForSaving& guestData,
                                                  const GameDataForSaving& googleData);
    void OnLogoutButtonClick();
    void OnDeleteGuestClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    Task AdoptAfterLogin();
    Task SignOutOnceUploaded();
    void ShowRestart();

    Ref<MainMenu> mainMenu;
    Ref<DataSelectionPopup> dataSelectionPopup;
    Ref<Node> panel;  // The part that opens and closes; by default the node of this component.
    Ref<Image> avatharImage, avatharImageInHome;
    Ref<TextInput> nameInput;
    Ref<Label> avtharName, xpInHome, xpInAvathar, xpIncpercent, xpLevel, cashLevel, statPoints;
    Ref<Slider> xpPercentSliderInAvathar, xpSliderInHome;
    Ref<Node> deleteButton, signInButton, signOutButton, deleteGuest, deleteAccount;
    TaskHandle accountWork;  // A sign-in being adopted, or a sign-out waiting for its upload.
};

}  // namespace zv
