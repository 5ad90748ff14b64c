/*
 * Makes the garage's components known to scene files: the dealership, car building and repair,
 * gear ratios, the dyno, the magazines and the parts shop. Each line pairs a type with the string
 * that scenes hold, so a new component needs both its header above and a line here, or scenes
 * cannot name it.
 */
#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "garage/dealership/DealerShip.h"
#include "garage/CarBuilder.h"
#include "garage/CarStatusBars.h"
#include "garage/EngineRepairManager.h"
#include "garage/Garage.h"
#include "garage/GarageBuildProgress.h"
#include "garage/GearRatioScript.h"
#include "garage/Parkinglot.h"
#include "garage/dyno/DynoGraphCopying.h"
#include "garage/dyno/DynoRunner.h"
#include "garage/magazine/Book.h"
#include "garage/magazine/MagazineInventoryManager.h"
#include "garage/magazine/ScratchMagazine.h"
#include "garage/shop/DecalSelectionButton.h"
#include "garage/shop/PartTileGrid.h"
#include "garage/shop/PartsGarrageScrollView.h"
#include "garage/shop/WebPage.h"
#include "garage/shop/WebPageCommonItem.h"
#include "garage/shop/WebPageSelectedItem.h"

namespace zv {

void RegisterGarageComponents() {
    Registry::Add<DealerShip>("DealerShip");
    Registry::Add<CarBuilder>("CarBuilder");
    Registry::Add<CarStatusBars>("CarStatusBars");
    Registry::Add<EngineRepairManager>("EngineRepairManager");
    Registry::Add<Garage>("Garage");
    Registry::Add<GarageBuildProgress>("GarageBuildProgress");
    Registry::Add<GearRatioScript>("GearRatioScript");
    // Declared in a header that does not bear its name, as are GearRatioTextScript1 and
    // PartsSelectMainPartCont.
    Registry::Add<GearRatioTextScript>("GearRatioTextScript");
    // A type of its own, not a second name for the one above; the final digit is part of the name
    // that scenes must use.
    Registry::Add<GearRatioTextScript1>("GearRatioTextScript1");
    Registry::Add<Parkinglot>("Parkinglot");
    Registry::Add<DynoRunner>("DynoRunner");
    Registry::Add<DynoGraphCopying>("DynoGraphCopying");
    Registry::Add<Book>("Book");
    Registry::Add<ScratchMagazine>("ScratchMagazine");
    Registry::Add<MagazineInventoryManager>("MagazineInventoryManager");

    // From here on come the components from the shop folder.
    Registry::Add<DecalSelectionButton>("DecalSelectionButton");
    Registry::Add<PartTileGrid>("PartTileGrid");
    Registry::Add<PartsGarrageScrollView>("PartsGarrageScrollView");
    Registry::Add<PartsSelectMainPartCont>("PartsSelectMainPartCont");
    Registry::Add<WebPage>("WebPage");
    Registry::Add<WebPageCommonItem>("WebPageCommonItem");
    Registry::Add<WebPageSelectedItem>("WebPageSelectedItem");
}

}  // namespace zv
