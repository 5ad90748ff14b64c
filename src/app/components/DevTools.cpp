/*
 * Gives a program the developers' tools in three separate steps: component names, an asset folder
 * and overlays that stand over the scenes. The names must be registered before a scene or prefab
 * that uses them is read. RegisterAll leaves these components out, so a program that wants them
 * has to call for them itself.
 */
#include "app/Components.h"

#include <utility>

#include "devtools/DebugLogScript.h"
#include "devtools/DeveloperPanel.h"
#include "devtools/EditorDetails.h"
#include "devtools/EditorPanels.h"
#include "devtools/OpponentDataCreator.h"
#include "devtools/ValuesEditor.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Registry.h"
#include "engine/storage/Files.h"

namespace zv {

void RegisterDevToolComponents() {
    static bool registered = false;
    // The first call sees false and goes on; later calls see true and return. The flag is a plain
    // bool, so calls belong on one thread.
    if (std::exchange(registered, true)) return;
    Registry::Add<ValuesEditor>("ValuesEditor");
    Registry::Add<LogTable>("LogTable");
    Registry::Add<EditorPannel>("EditorPannel");
    Registry::Add<EditorCarsPannel>("EditorCarsPannel");
    Registry::Add<CarBtn>("CarBtn");
    Registry::Add<EditorPartsPannel>("EditorPartsPannel");
    Registry::Add<PartsBtn>("PartsBtn");
    Registry::Add<EditorEquipedPannel>("EditorEquipedPannel");
    Registry::Add<EquipedBtn>("EquipedBtn");
    Registry::Add<EditorNameButton>("EditorNameButton");
    Registry::Add<DoubleSlider>("DoubleSlider");
    Registry::Add<PartsDetailed>("PartsDetailed");
    Registry::Add<CarsDetailed>("CarsDetailed");
    Registry::Add<GearSettingsButton>("GearSettingsButton");
    Registry::Add<OpponentDataCreator>("OpponentDataCreator");
    Registry::Add<DebugLogScript>("DebugLogScript");
    Registry::Add<DeveloperPanel>("DeveloperPanel");
    Registry::Add<DeveloperMenuEntry>("DeveloperMenuEntry");
}

void AddDevToolAssets() {
    // Adds to the asset folders, so it has to run before something from this one is loaded.
    AddAssetFolder(ShareFolder() / "assets" / "devtools");
}

// Both outlive the scenes, and a second copy of either leaves the first in charge.
void AddDevToolOverlays() {
    LoadPrefab("editor/debug-log")->Instantiate();
    LoadPrefab("editor/developer-menu")->Instantiate();
}

}  // namespace zv
