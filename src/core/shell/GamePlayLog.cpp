/*
 * Shows a notice by making a prefab under the container and handing its `PlayerLogComponent` the
 * text and seconds, all with what `Bind` has loaded, so binding must come before the first notice.
 */
#include "core/shell/GamePlayLog.h"

#include "core/shell/Persistent.h"
#include "core/shell/PlayerLogComponent.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"

namespace zv {

void GamePlayLog::Bind(Binder& bind) {
    bind.Field("objPrefab", objPrefab);
    bind.Field("messagePrefab", messagePrefab);
    bind.Field("container", container);
    bind.Action("LogError", this, &GamePlayLog::LogError);
    bind.Custom("sprites", [this](const Value& list) {
        for (const Value& item : list.Items()) {
            if (!item.element) item.Fail("every icon needs a key");
            sprites.Add(item.element->Get("key"), LoadSprite(item.element->Get("value")));
        }
    });
}

void GamePlayLog::Awake() {
    KeepFirst(instance, this);
}

// `iconKey` is looked up among the keys that `Bind` added to `sprites`; `LogMessage` has no icon
// and uses the other prefab.
void GamePlayLog::LogError(const std::string& iconKey, const std::string& message, float seconds) {
    objPrefab->Instantiate(&*container).Get<PlayerLogComponent>()->SetData(sprites.Get(iconKey), message, seconds);
}

void GamePlayLog::LogMessage(const std::string& message, float seconds) {
    messagePrefab->Instantiate(&*container).Get<PlayerLogComponent>()->SetData(message, seconds);
}

}  // namespace zv
