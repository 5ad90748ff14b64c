// Single actions of the menu's panels.
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "frontend/menu/MainMenu.h"

namespace zv {

void MainMenu::CloseInAppReviewBox() {
    appRating->Get<Animator>()->SetBool("open", false);
}

void MainMenu::QuitButton(bool confirmed) {
    if (!confirmed) return quitAnimator->SetBool("quit", !quitAnimator->GetBool("quit"));
    LoadingAndUnloading::instance->UnloadingFinished.Add(this, &MainMenu::QuitFromGame);
    UnloadingAnim();
}

void MainMenu::QuitFromGame() {
    Application::Quit();
}

// The menu opens afresh behind the curtain, and normally from now on.
void MainMenu::EndScreenCreditsExitButton() {
    GameData::gameData->endCreditsDisplayed = true;
    GameData::gameData->SaveData();
    MainMenuButton();
}

}  // namespace zv
