/*
 * Writes the cruise note on start and again after a change of language, since the label holds
 * finished text; while `progress.xp` is below the first police level, the text names that level.
 */
#include "frontend/menu/PoliceNote.h"

#include "core/state/GameData.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "race/police/PoliceRules.h"

namespace zv {

void PoliceNote::Bind(Binder& bind) {
    bind.Field("note", note);
}

void PoliceNote::Start() {
    Write();
    Locale::Changed().Add(this, &PoliceNote::Write);
}

void PoliceNote::Write() {
    if (GameData::gameData->progress.xp >= PoliceRules::kFirstLevel) return note->SetText(Locale::Text("menu.cruise-note"));
    note->SetText(Locale::Format("menu.cruise-note-early", PoliceRules::kFirstLevel));
}

}  // namespace zv
