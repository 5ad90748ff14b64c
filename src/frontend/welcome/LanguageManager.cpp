/*
 * Picks the game's language from a fixed list and remembers it as a position in that list. Start
 * applies the stored choice, or else the locale already selected, and then decides whether to open
 * the settings pop-up. That fallback is not stored, so only ChangeLanguage and SetLanguage settle
 * the choice.
 */
#include "frontend/welcome/LanguageManager.h"

#include <algorithm>

#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Preferences.h"

namespace zv {
namespace {

constexpr int kLocaleCount = LanguageManager::displayedLocales.size();

int StoredChoice() {
    const int index = Preferences::GetInt(LanguageManager::LANGUAGE_KEY, LanguageManager::kNoLocale);
    // An index outside the list counts as no choice, so it never reaches at() in SetLocale.
    // Reordering displayedLocales would change what stored choices mean.
    return index >= 0 && index < kLocaleCount ? index : LanguageManager::kNoLocale;
}

void StoreChoice(int index) {
    Preferences::SetInt(LanguageManager::LANGUAGE_KEY, index);
    Preferences::Save();
}

// The save is not loaded yet, so its file is asked. The menu records the version, and a new player comes to it
// through the garage: before that, nothing is an update.
bool WasUpdatedSinceLastSave() {
    const std::optional<GameDataForSaving> save = GameData::gameData->LoadDataFromLocal();
    if (!save || !save->gameinitialsettings || !save->gameinitialsettings->garageTutorialPlayed) return false;
    const std::string savedVersion = save->_saveGameVersion.value_or("");
    // A save without a version is not an update, nor is one from the same or a newer version.
    return !savedVersion.empty() && CompareVersions(Application::Version(), savedVersion) > 0;
}

}  // namespace

void LanguageManager::Bind(Binder& bind) {
    bind.Field("settingsPopUp", settingsPopUp);
    bind.Action("ChangeLanguage", this, &LanguageManager::ChangeLanguage);
    bind.Action("SetLanguage", this, &LanguageManager::SetLanguage);
}

void LanguageManager::Start() {
    currentLocaleIndex = StoredChoice();
    // A selected locale that is not in the list falls back to the first entry.
    if (currentLocaleIndex == kNoLocale) currentLocaleIndex = std::max(0, GetIndexForLocale(Locale::Selected().code));
    SetLocale(currentLocaleIndex);
    CheckVersion();
}

int LanguageManager::GetIndexForLocale(std::string_view code) {
    const auto found = std::ranges::find(displayedLocales, code);
    return found != displayedLocales.end() ? static_cast<int>(found - displayedLocales.begin()) : kNoLocale;
}

void LanguageManager::SetLocale(int index) {
    const std::string_view code = displayedLocales.at(index);
    // A listed language may still be missing from the available ones; the current locale then
    // stays.
    if (std::ranges::count(Locale::Available(), code, &Locale::Language::code) == 0) {
        return Log::Error("Locale with code '{}' not found in Available Locales.", code);
    }
    Locale::Select(code);
}

void LanguageManager::CheckVersion() {
    if (GameData::gameData->backToWelcomeScene) return;
    // Asks the preferences again because Start has already filled currentLocaleIndex with its
    // fallback.
    if (StoredChoice() == kNoLocale || WasUpdatedSinceLastSave()) settingsPopUp->SetActive(true);
}

void LanguageManager::ChangeLanguage(int direction) {
    // Adding the count keeps a step back from going negative: with 10 locales, 0 and -1 give 9,
    // and 9 and 1 give 0.
    currentLocaleIndex = (currentLocaleIndex + direction + kLocaleCount) % kLocaleCount;
    SetLocale(currentLocaleIndex);
    StoreChoice(currentLocaleIndex);
}

// Stores the locale in use, so a player who keeps it unchanged has made a choice too.
void LanguageManager::SetLanguage() {
    const std::string& code = Locale::Selected().code;
    const int index = GetIndexForLocale(code);
    if (index == kNoLocale) return Log::Warn("Selected locale {} not in displayedLocales!", code);
    StoreChoice(index);
}

}  // namespace zv
