/*
 * Asks the save file about its state in every frame and shows the answer. `SaveWarning` switches
 * the band and the panel and, while saves fail, has `GameData` save again at intervals;
 * `UnsavedNote` changes the text of one label by the same test.
 */
#include "core/shell/SaveWarning.h"

#include "core/save/SaveFile.h"
#include "core/shell/Persistent.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace zv {
namespace {

bool SavesFail() {
    return Runtime::Get<SaveFile>().IsFailing();
}

}  // namespace

void SaveWarning::Bind(Binder& bind) {
    bind.Field("band", band);
    bind.Field("unreadable", unreadable);
    bind.Field("unreadableWords", unreadableWords);
    bind.Action("CloseUnreadable", this, &SaveWarning::CloseUnreadable);
}

void SaveWarning::Awake() {
    // A later copy has just had its node destroyed, so it must not go on to its children.
    if (!KeepFirst(instance, this)) return;
    band->SetActive(false);
    unreadable->SetActive(false);
}

void SaveWarning::CloseUnreadable() {
    unreadable->SetActive(false);
}

// A save that fails is tried again with the state of the moment, which holds every change since, until one works.
void SaveWarning::Update() {
    // An empty name leaves the panel as it is, so it stays open until the player closes it.
    if (const std::string setAside = Runtime::Get<SaveFile>().TakeSetAsideName(); !setAside.empty()) {
        unreadableWords->SetText(Locale::Format("save.unreadable", setAside));
        unreadable->SetActive(true);
    }
    const bool failing = SavesFail();
    if (band->ActiveSelf() != failing) band->SetActive(failing);
    if (!failing) {
        // Keeps the full wait ready, so the first retry comes about 5 real seconds after a failure
        // begins, and the next about 5 after that.
        retryIn = kRetrySeconds;
        return;
    }
    retryIn -= Time::RealDelta();
    // A retry that falls due in the first scene or without a game state is not dropped: `retryIn`
    // stays at or below zero, and the save is tried in the first frame that allows it.
    if (retryIn > 0 || !GameData::gameData || Scenes::ActiveIndex() == 0) return;
    retryIn = kRetrySeconds;
    GameData::gameData->SaveData();
}

void UnsavedNote::Bind(Binder& bind) {
    bind.Field("words", words);
    bind.Field("usual", usualKey);
    bind.Field("failing", failingKey);
}

void UnsavedNote::Update() {
    const bool failing = SavesFail();
    // Sets the key only on a change. As `showsFailure` starts false, the label keeps its own text
    // until a first failure.
    if (failing == showsFailure) return;
    showsFailure = failing;
    words->SetKey(failing ? failingKey : usualKey);
}

}  // namespace zv
