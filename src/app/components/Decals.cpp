/*
 * Makes the decal editor's parts and its colour controls available to scene files by name, as one
 * of the lists that RegisterAll calls.
 */
#include "app/Components.h"
#include "decals/ColorPickerInput.h"
#include "decals/DecalBrush.h"
#include "decals/DecalLayers.h"
#include "decals/DecalSystem.h"
#include "decals/DecalTools.h"
#include "decals/HSVColorPicker.h"
#include "decals/RecentColors.h"
#include "engine/scene/Registry.h"

namespace zv {

void RegisterDecalComponents() {
    Registry::Add<DecalSystem>("DecalSystem");
    Registry::Add<DecalTools>("DecalTools");
    Registry::Add<DecalLayers>("DecalLayers");
    Registry::Add<DecalBrush>("DecalBrush");
    // This type and PaintButton have no include of their own name; other headers here declare
    // them.
    Registry::Add<DecalListBtn>("DecalListBtn");
    Registry::Add<PaintButton>("PaintButton");
    Registry::Add<HSVColorPicker>("HSVColorPicker");
    Registry::Add<RecentColors>("RecentColors");
    Registry::Add<ColorPickerInput>("ColorPickerInput");
}

}  // namespace zv
