// The lines that float up after a shift or a launch to say how good it was.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace zv {

class Label;

// One line. Its animation ends by destroying it.
class AchievementText : public Component {
public:
    void Bind(Binder& bind) override;

    void Set(const std::string& verdict, const std::string& reward, Color color);
    void DestroyObj();

private:
    Ref<Label> text, coins;
};

class PlayerAchievementLogs : public Component {
public:
    void Bind(Binder& bind) override;

    void Spwan(const std::string& text, const std::string& coins, Color color);

private:
    PrefabPtr line;
};

}  // namespace zv
