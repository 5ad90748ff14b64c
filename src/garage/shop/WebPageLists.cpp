// The parts tab: the search, the side list, the list of parts and the pages beside it.
#include "core/state/GameData.h"
#include "engine/base/Text.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "garage/Garage.h"
#include "garage/shop/PartDisplay.h"
#include "garage/shop/PartTileGrid.h"
#include "garage/shop/PartsGarrageScrollView.h"
#include "garage/shop/WebPage.h"
#include "garage/shop/WebPageSelectedItem.h"

namespace zv {
namespace {

// Used with `<=`, so the order of the enumerators decides which models get a button.
constexpr CarModel kLastListedModel = CarModel::Evo;  // The parts of later ones are found by searching.

const Collection::CarData& CatalogueOf(CarModel model) {
    return GameData::gameData->collection.carData2.Get(model);
}

const Car& StockCarOf(CarModel model) {
    return *GameData::gameData->stockCarCondition.Get(model);
}

// A car's name whole and word by word, in lower case.
std::vector<std::string> NameWords(const std::string& name) {
    // "Red Fox" gives "red fox", "red" and "fox". A name of a single word gives just one entry, as
    // repeats are dropped.
    std::vector<std::string> words{ToLower(name)};
    for (const std::string& word : Split(name, " ")) {
        if (std::ranges::count(words, ToLower(word)) == 0) words.push_back(ToLower(word));
    }
    return words;
}

// Files each part under its keywords, the words of its car's name, its type in the player's language, and "all".
// The car's name is left out of the part's own keywords, as the catalogue has over a thousand parts to read at launch.
template <class Add>
void IndexParts(const Collection& collection, Add add) {
    // Both maps are caches for this one run: a type is translated once and a car's name split
    // once, however many parts share them.
    std::map<std::string, std::string> localTypes;
    std::map<std::string, std::vector<std::string>> carWords;
    for (const auto& [model, record] : collection.carData2) {
        for (const PartPtr& part : record.GetAllCustParts()) {
            std::string& localType = localTypes[part->parttype];
            // An empty entry means that the type has just been added to the map and still needs
            // its translation.
            if (localType.empty()) localType = ToLower(PartDisplay::Translated(part->parttype));
            // `added` is true only when the name is new; otherwise the words found earlier are
            // used again.
            const auto [words, added] = carWords.try_emplace(part->CarName);
            if (added) words->second = NameWords(part->CarName);
            std::vector<std::string> keywords = part->keywords;
            // A word that is already a keyword is skipped, or the part would be filed under it
            // twice.
            for (const std::string& word : words->second) {
                if (std::ranges::count(keywords, word) == 0) keywords.push_back(word);
            }
            if (std::ranges::count(keywords, localType) == 0) keywords.push_back(localType);
            for (const std::string& keyword : keywords) add(keyword, part);
            add(EngineData::kEverything, part);
        }
    }
}

// The given node must lie inside a scroll view, which is put back to its top for the new buttons.
void EmptySideList(Node& space) {
    space.DestroyChildren();
    space.GetInParents<ScrollView>()->SetNormalizedPosition(1);
}

}  // namespace

void ShopCatalogue::BindCatalogue(Binder& bind) {
    bind.Field("mainPage", mainPage);
    bind.Field("cartPage", cartPage);
    bind.Field("ownedPage", ownedPage);
    bind.Field("partsGarrageScrollView", partsGarrageScrollView);
    bind.Field("searchInputField", searchInputField);
    bind.Field("trailText", trailText);
    bind.Field("sideButton", sideButton);
    bind.Field("sideHeader", sideHeader);
    bind.Field("buttonSpace", buttonSpace);
    bind.Field("commonSpace", commonSpace);
    bind.Field("screct", screct);
    bind.Field("selectedPartDisplay", selectedPartDisplay);
    bind.Field("gearTuneObject", gearTuneObject);
}

// Only drops the index. Building it is left to the next call of `SearchIndex`, so loading does not
// wait for it.
void WebPage::LoadData() {
    if (!garageSkpt || !garageSkpt->selectedCarObj) {
        Log::Error("[WebPage] Garage or selectedCarObj NULL → skipping LoadData");
        return;
    }
    searchEngineData.reset();
}

// Builds the index on first use and returns the same one until `LoadData` resets it. The catalogue
// and the purchased parts are filed through separate functions, so the index can tell them apart.
const EngineData& WebPage::SearchIndex() {
    if (searchEngineData) return *searchEngineData;
    EngineData& index = searchEngineData.emplace();
    IndexParts(GameData::gameData->collection, std::bind_front(&EngineData::AddAllPartsData, &index));
    IndexParts(GameData::gameData->purchased, std::bind_front(&EngineData::AddPurchasedPartsData, &index));
    return index;
}

void WebPage::DisplaySearched(const std::string& text) {
    PartList found = SearchIndex().GetAllPartsData(text);
    // The list already on screen stays when nothing is found; only the selection goes and the
    // trail changes, to a hint for blank text or a message for any other.
    if (found.empty()) {
        SetSelectedCustPart(nullptr);
        trailText->SetKey(Trim(text).empty() ? "shop.search-help" : "shop.nothing-found");
        return;
    }
    // What fits the player's car comes first, or it would be lost among fifty others.
    const CarModel shown = ShownCar().type;
    // A part fits if the shown car's catalogue holds this very part under its kind and number; the
    // number alone would not do, as models can share it. Being stable, the partition keeps the
    // order within both halves: A1 B1 A2 B2 becomes B1 B2 A1 A2 for car B.
    std::ranges::stable_partition(found, [&record = CatalogueOf(shown)](const PartPtr& part) {
        return record.PartAt(part->part, part->partnum) == part;
    });
    // Made before the call, since `found` is moved from there and the order in which arguments are
    // evaluated is not fixed.
    const std::string trail = Locale::Format("shop.found", found.size());
    List(std::move(found), true, trail);
}

void WebPage::DisplaySelectedType() {
    SelectCarNameButton(ShownCar().type);
}

// Remembers the model, because `DisplayClickedCarPart` later narrows the list to one kind of that
// same model.
void WebPage::DisplayClickedCarType(CarModel model) {
    selectedCarType = model;
    List(CatalogueOf(model).GetAllCustParts(), false, StockCarOf(model).carName);
}

void WebPage::DisplayClickedCarPart(CarParts kind) {
    const Car& stock = StockCarOf(selectedCarType);
    const std::string kindName = PartDisplay::Translated(PartDisplay::KindName(kind, stock.electricVehicle));
    List(CatalogueOf(selectedCarType).GetAllOfType(kind), false, fmt::format("{}  /  {}", stock.carName, kindName));
    // Has to follow `List`, which clears the mark. The name matches the one that `PlaceCarPartBtn`
    // gives its button.
    PartDisplay::MarkChosen(*buttonSpace, ToString(kind));
}

void WebPage::DisableAllObjs() {
    commonSpace->Show({}, false);
    SetSelectedCustPart(nullptr);
}

// The common path of searches and plain lists. It drops the old tiles and selection, and returns
// to the main page in case the cart or the owned parts were open. A plain list also empties the
// search field, while a search keeps its text there.
void WebPage::List(PartList parts, bool found, const std::string& trail) {
    DisableAllObjs();
    Back();
    commonSpace->Show(std::move(parts), found);
    trailText->SetText(trail);
    PartDisplay::MarkChosen(*buttonSpace, "");
    if (!found) searchInputField->SetTextSilently("");
}

void WebPage::FillCustPartsNamesButtons() {
    EmptySideList(*buttonSpace);
    const auto placeGroup = [this](std::string heading, const auto& kinds) {
        sideHeader->Instantiate(buttonSpace.Get()).GetInChildren<Label>()->SetKey(std::move(heading));
        for (const CarParts kind : kinds) {
            // A kind of which the shown car's catalogue has no parts gets no button.
            if (!CatalogueOf(ShownCar().type).GetAllOfType(kind).empty()) PlaceCarPartBtn(kind);
        }
    };
    placeGroup("shop.performance", Car::performance);
    placeGroup("shop.name.Body", Car::visual);
}

void WebPage::PlaceCarPartBtn(CarParts kind) {
    if (kind == CarParts::Wheel) return;  // Tyres have no button; the whole list and the search show them.
    const std::string label = PartDisplay::Translated(PartDisplay::KindName(kind, ShownCar().electricVehicle));
    // A performance part's picture follows the drive, where the kind's is always the petrol one.
    const bool byPart = ShownCar().electricVehicle && Car::IsPerformance(kind) && kind != CarParts::Brake;
    const SpritePtr picture =
        byPart ? PartDisplay::PictureOf(*CatalogueOf(ShownCar().type).PartAt(kind, 0)) : PartDisplay::KindPicture(kind);
    // `kind` is captured by value, as the handler runs long after this call has returned.
    PlaceSideButton(*buttonSpace, std::string(ToString(kind)), label, picture).Clicked.Add(this, [this, kind] {
        SelectCarPartButton(kind);
    });
}

void WebPage::SelectCarPartButton(CarParts kind) {
    gearTuneObject->SetActive(false);
    DisplayClickedCarPart(kind);
}

// Replaces the side list with car names and fills the main list with every part, through the
// keyword under which `IndexParts` files them all.
void WebPage::FillCatagoryCarNamesButtons() {
    EmptySideList(*buttonSpace);
    for (const CarModel model : Collection::carTypeInArray) {
        if (model <= kLastListedModel) PlaceCarNameBtn(model);
    }
    DisplaySearched(EngineData::kEverything);
}

void WebPage::PlaceCarNameBtn(CarModel model) {
    Button& button = PlaceSideButton(*buttonSpace, std::string(ToString(model)), StockCarOf(model).carName);
    button.Clicked.Add(this, [this, model] { SelectCarNameButton(model); });
}

// Choosing a car also swaps the side list from car names to kinds of parts.
void WebPage::SelectCarNameButton(CarModel model) {
    DisplayClickedCarType(model);
    FillCustPartsNamesButtons();
}

// `name` is how `MarkChosen` finds the button later, so callers use the text of the kind or model.
// The prefab needs children called "Text" and "Picture".
Button& WebPage::PlaceSideButton(Node& space, std::string name, const std::string& label, SpritePtr picture) {
    Node& button = sideButton->Instantiate(&space);
    button.name = std::move(name);
    button.Require("Text").Get<Label>()->SetText(label);
    Node& icon = button.Require("Picture");
    // Tested before the picture is moved away below; without one the icon is hidden.
    icon.SetActive(picture != nullptr);
    icon.Get<Image>()->SetSprite(std::move(picture));
    return *button.Get<Button>();
}

// Reads the purchases for the shown car's model anew each time, so parts bought since the last
// visit appear.
void WebPage::OwnedSelect() {
    ShowLevel(WebpageLevels::owned);
    const Collection::CarData& owned = GameData::gameData->purchased.carData2.Get(ShownCar().type);
    partsGarrageScrollView->PopulateParts(owned.GetAllCustParts());
}

// Sets all three pages from one value, so no two of them are active together.
void WebPage::ShowLevel(WebpageLevels page) {
    level = page;
    mainPage->SetActive(page == WebpageLevels::main);
    cartPage->SetActive(page == WebpageLevels::cart);
    ownedPage->SetActive(page == WebpageLevels::owned);
}

}  // namespace zv
