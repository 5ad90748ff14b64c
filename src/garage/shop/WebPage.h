// The tuning shop: a window of web pages that slides into the garage, with a tab for parts and one for paint and
// decals.
#pragma once

#include <string>

#include "garage/shop/WebPageState.h"

namespace zv {

class Car;
class CarManagement;
class Garage;

// Its fields are those of its bases: see WebPageState.h.
class WebPage : public Component, public ShopWindow, public ShopCatalogue, public ShopPaint, public ShopDecals {
public:
    static constexpr int kPaintPrice = 50;  // Coins.

    void Bind(Binder& bind) override;

    // The window and its tabs (WebPage.cpp).
    void OpenWindow();
    void CloseWindow();
    void SetPage(int tab);  // A `webState`. Either tab begins with a fresh preview of the shown car.

    // Steps for `WindowAnimations`.
    void Opening();
    void Closing();
    void ScrollToTop();

    // Lists and pages (WebPageLists.cpp).
    void LoadData();
    const EngineData& SearchIndex();
    void DisplaySearched(const std::string& text);
    void DisplaySelectedType();
    void DisplayClickedCarType(CarModel model);
    void DisplayClickedCarPart(CarParts kind);
    void FillCustPartsNamesButtons();
    void SelectCarPartButton(CarParts kind);
    void FillCatagoryCarNamesButtons();
    void SelectCarNameButton(CarModel model);
    void DisableAllObjs();
    void CartSelect() { ShowLevel(WebpageLevels::cart); }
    void OwnedSelect();
    void Back() { ShowLevel(WebpageLevels::main); }

    // The selected part (WebPageParts.cpp).
    void SetSelectedCustPart(PartPtr part);
    void SetSelected();  // Also brings the card and the tiles' marks up to date with the shown car.
    void Try();
    void AddToCart() {}  // A part is paid for on its card, so the cart stays empty.
    bool Buy();
    bool Equip();
    bool UnEquip();

    // Paint (WebPagePaint.cpp). Colours go on the preview, and reach the car when they are paid for.
    void SelectWarpColour();
    void FillColourpartsNames();
    void SelectColourChangePartButton(const std::string& layerName);
    void PaintOpenClose();
    void EnablePaintButton();
    void Paint();

    // Decals (WebPageDecals.cpp).
    void FillDecalButtons();
    void DecalSelect(std::shared_ptr<Decal> decal);
    void DecalRemove();  // The view keeps its picture, so that it can fade.
    void OpenNewDecalConformation();
    void CloseNewDecalConformaton();
    void BuyNewDecal();
    void EditDecal();
    void DecalScrollToSelected();

    Car& ShownCar() const;
    CarManagement& CarView() const;

private:
    void Start() override;
    void Update() override;

    void Resize();
    float OpenEdge() const { return -CanvasWidth * webPageMinWidth; }
    float ClosedEdge() const;
    void TakeTouches(bool takes);

    void ShowLevel(WebpageLevels page);
    void List(PartList parts, bool found, const std::string& trail);
    void PlaceCarPartBtn(CarParts kind);
    void PlaceCarNameBtn(CarModel model);
    Button& PlaceSideButton(Node& space, std::string name, const std::string& label, SpritePtr picture = nullptr);
    void ShowFitted();

    void ShowPreview(std::shared_ptr<Car> preview);
    void PickColour(Color initial, const std::string& title, std::function<void(Color)> apply);
    void SetPaintOpen(bool open);
    bool HasUnpaidPaint() const;

    void FinishDecalChange();
    bool MayEditDecals() const;
    int NewDecalPrice() const { return decalBuyCoins.at(decalGiveCoin); }
    void LeaveForDecalEditor();

    Ref<Garage> garageSkpt;
};

}  // namespace zv
