/*
 * Makes the menu, welcome, profile and tutorial components known by name, and defines one kind of
 * node made of several components. Scene files can then use either the single names or that kind.
 */
#include "app/Components.h"
#include "core/EventsButton.h"
#include "engine/scene/Registry.h"
#include "frontend/profile/Avathar.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/PoliceNote.h"
#include "frontend/menu/RaceModesUiManager.h"
#include "frontend/menu/SettingsClass.h"
#include "frontend/tutorial/SelectedGlow.h"
#include "frontend/tutorial/Tutorial.h"
#include "frontend/welcome/AvatharButtons.h"
#include "frontend/welcome/LanguageManager.h"
#include "frontend/welcome/TitleCar.h"
#include "frontend/welcome/WelcomeLogo.h"
#include "frontend/welcome/WelcomeScreen.h"

namespace zv {

void RegisterFrontEndComponents() {
    Registry::Add<EventsButton>("EventsButton");
    // A node of this kind is described by three component names. The last is registered just
    // above; RectTransform and Image are not in this list, so they have to be registered
    // elsewhere.
    Registry::AddKind("events-button", {"RectTransform", "Image", "EventsButton"});
    Registry::Add<SelectedGlow>("SelectedGlow");
    Registry::Add<Tutorial>("Tutorial");
    Registry::Add<AvatharButtons>("AvatharButtons");
    Registry::Add<LanguageManager>("LanguageManager");
    Registry::Add<TitleCar>("TitleCar");
    Registry::Add<WelcomeLogo>("WelcomeLogo");
    Registry::Add<WelcomeScreen>("WelcomeScreen");
    Registry::Add<Avathar>("Avathar");
    Registry::Add<MainMenu>("MainMenu");
    Registry::Add<RaceModesUiManager>("RaceModesUiManager");
    Registry::Add<SettingsClass>("SettingsClass");
    Registry::Add<PoliceNote>("PoliceNote");
}

}  // namespace zv
