// Toasts: short notices that stack at the top of the screen and close themselves.
#pragma once

#include <string>

#include "core/Dictionary2.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace zv {

class GamePlayLog : public Component {
public:
    static inline Ref<GamePlayLog> instance;

    void Bind(Binder& bind) override;

    // The icons are "warning", "what", "Blueprint" and "Build Complete". Seconds are real ones.
    void LogError(const std::string& iconKey, const std::string& message, float seconds = 3);
    void LogMessage(const std::string& message, float seconds);

private:
    void Awake() override;

    PrefabPtr objPrefab, messagePrefab;
    Ref<Node> container;
    Dictionary2<std::string, SpritePtr> sprites;
};

}  // namespace zv
