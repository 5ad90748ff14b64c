// Restores the chosen language at start-up, and asks for one on the first run and after an update.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace zv {

class LanguageManager : public Component {
public:
    static constexpr char LANGUAGE_KEY[] = "LanguageSelected";  // A preference: an index into `displayedLocales`.
    static constexpr std::array<std::string_view, 6> displayedLocales{"en", "de", "it", "fr", "ja", "ru"};
    static constexpr int kNoLocale = -1;

    void Bind(Binder& bind) override;

    static int GetIndexForLocale(std::string_view code);
    static void SetLocale(int index);
    void CheckVersion();                 // Opens the choice when it is due.
    void ChangeLanguage(int direction);  // 1 or -1.
    void SetLanguage();                  // Stores the selected language as the choice.

private:
    void Start() override;

    Ref<Node> settingsPopUp;
    int currentLocaleIndex = 0;
};

}  // namespace zv
