// What the card's buttons do with the selected part.
#include "core/model/Car.h"
#include "garage/Garage.h"
#include "garage/shop/PartTileGrid.h"
#include "garage/shop/WebPage.h"
#include "garage/shop/WebPageSelectedItem.h"

namespace zv {

void WebPage::SetSelectedCustPart(PartPtr part) {
    selectedCustPart = std::move(part);
    SetSelected();
}

void WebPage::SetSelected() {
    commonSpace->ShowMarks();
    if (!selectedCustPart) {
        selectedPartDisplay->Disable();
        return;
    }
    selectedPartDisplay->Enable();
    selectedPartDisplay->SetPrt(selectedCustPart);
}

void WebPage::Try() {
    garageSkpt->Try(selectedCustPart);
    garageSkpt->ShowStats();
}

bool WebPage::Buy() {
    if (!garageSkpt->Buy(selectedCustPart)) return false;
    commonSpace->ShowMarks();
    return true;
}

bool WebPage::Equip() {
    if (!garageSkpt->Equip(selectedCustPart)) return false;
    ShowFitted();
    return true;
}

bool WebPage::UnEquip() {
    if (!garageSkpt->UnEquip(selectedCustPart)) return false;
    ShowFitted();
    return true;
}

// Nothing is being tried any more, so the bars have no difference to show.
void WebPage::ShowFitted() {
    garageSkpt->selectedCarTemp = ShownCar().Clone();
    garageSkpt->ShowStats();
    commonSpace->ShowMarks();
}

}  // namespace zv
