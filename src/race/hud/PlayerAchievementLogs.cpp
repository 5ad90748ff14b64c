/*
 * Spwan puts a fresh copy of the line prefab under this node and gives both of its labels their
 * text and one shared colour; each copy then stays until the DestroyObj action, bound by name,
 * removes its whole node.
 */
#include "race/hud/PlayerAchievementLogs.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Label.h"

namespace zv {

void AchievementText::Bind(Binder& bind) {
    bind.Field("text", text);
    bind.Field("coins", coins);
    bind.Action("DestroyObj", this, &AchievementText::DestroyObj);
}

void AchievementText::Set(const std::string& verdict, const std::string& reward, Color color) {
    text->SetText(verdict);
    text->SetColor(color);
    coins->SetText(reward);
    coins->SetColor(color);
}

void AchievementText::DestroyObj() {
    GetNode().Destroy();
}

void PlayerAchievementLogs::Bind(Binder& bind) {
    bind.Field("line", line);
}

void PlayerAchievementLogs::Spwan(const std::string& text, const std::string& coins, Color color) {
    // The prefab has to carry an AchievementText, as the result of Get is used at once.
    line->Instantiate(&GetNode()).Get<AchievementText>()->Set(text, coins, color);
}

}  // namespace zv
