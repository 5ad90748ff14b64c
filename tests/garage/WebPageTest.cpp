/*
 * Exercises the garage's shop window: browsing and searching parts, the card that tries, buys and
 * fits them, paint, and decals. The tests work with two cars, the saved one from Owned and the one
 * shown by OnStand, and much of the checking is about which of them a step may change. Trying and
 * choosing colours touch the stand, and paying or equipping carries the change to the saved car.
 * OpenShop loads the garage scene afresh, so cars, fitted parts and decals are best prepared
 * before it.
 */
#include "garage/shop/WebPage.h"

#include "cars/CarManagement.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "decals/Decal.h"
#include "decals/RecentColors.h"
#include "engine/input/Input.h"
#include "engine/locale/Locale.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiProbe.h"
#include "garage/Garage.h"
#include "garage/shop/PartDisplay.h"
#include "garage/shop/PartTileGrid.h"
#include "garage/shop/PartsGarrageScrollView.h"
#include "garage/shop/WebPageCommonItem.h"
#include "missions/MissionEvents.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using Texts = std::vector<std::string>;

// The two colours are opposite in red and green, so a single channel is enough to tell them apart
// after a reload.
constexpr Color kTeal{0, 0.5f, 0.5f, 1}, kPlum{0.5f, 0, 0.5f, 1};

class WebPageTest : public GameTest {
protected:
    WebPageTest() {
        Scenario::GivePlayer();
        Data().progress.SetCoins(100000);
    }

    // May be called twice in a test, but nodes and references taken from the earlier scene must
    // not be used afterwards. The window takes time to open, so the call waits until isOpen is
    // set; a failed wait ends this function alone, not the test.
    void OpenShop() {
        Scenes::LoadNow(SceneNames::kGarage);
        LoadingAndUnloading::instance->Load();
        Frames(3);
        Garage::Instance->OpenWebPage();
        ASSERT_TRUE(RunUntil([] { return Shop().isOpen; }));
    }
    void Press(const Texts& paths) {
        for (const std::string& path : paths) {
            // The previous tap may have rebuilt the list, so its new tiles get two frames before
            // they are looked up. Scrolling comes next because a tile outside the view cannot be
            // tapped.
            Frames(2);
            if (const Node* node = UiProbe::Find(path)) UiProbe::ScrollIntoView(*node);
            Tap(path);
        }
        Frames(2);
    }
    void OpenPaint() {
        Press({"PaintTab"});
        Run(0.3f);
    }

    static WebPage& Shop() { return *Garage::Instance->webpage; }
    // The saved car. It is a different object from the one OnStand returns, and a preview shows up
    // as a difference between them.
    static Car& Owned() { return *Data().SelectedCar(); }
    static Car& OnStand() { return *Shop().CarView().car; }
    static int Coins() { return Data().progress.Coins(); }
    static PartPtr Part(CarParts kind, int number, CarModel model = Scenario::kStarterCar) {
        return Data().collection.carData2.Get(model).PartAt(kind, number);
    }
    static bool Shows(const std::string& path) { return Shop().GetNode().Require(path).ActiveInHierarchy(); }
    static Texts LabelsIn(const Node& node) {
        Texts texts;
        for (const auto& label : node.GetAllInChildren<Label>(false)) texts.push_back(label->Text());
        return texts;
    }
    static Texts CardButtons() {
        Texts shown{"TryPart", "BuyPart", "EquipPart", "UnequipPart", "EquippedBox"};
        // Removes hidden buttons from the full list, so the result keeps the order written above
        // and expected lists must follow it.
        std::erase_if(shown, std::not_fn(Shows));
        return shown;
    }
    static DecalPtr AddDecal(const std::string& name) {
        const auto decal = std::make_shared<Decal>(name, Scenario::kStarterCar, Data().DecalFolder());
        // Marks the images as loaded by hand, since the name has no picture behind it. Tests add
        // decals before opening the shop, which makes its buttons from this list.
        decal->isImagesLoaded = true;
        Data().collection.carData2.Get(Scenario::kStarterCar).decals.push_back(decal);
        return decal;
    }
};

TEST_F(WebPageTest, TheWindowWidensByItsGripAndIsDeafWhileItLeaves) {
    OpenShop();
    const float screenWidth = Application::ScreenSize().x;
    const auto dragGripTo = [this](float x) {
        // Looks the grip up on each call, because the previous drag has moved it.
        const Vec2 grip = UiProbe::Center(*UiProbe::Find("Grip"));
        Input::Push({.kind = InputEvent::Kind::TouchDown, .position = grip});
        Frames();
        Input::Push({.kind = InputEvent::Kind::TouchMove, .position = {x, grip.y}});
        Frames(2);
        Input::Push({.kind = InputEvent::Kind::TouchUp, .position = {x, grip.y}});
        Frames();
        return Shop().trans->ScreenRect().Max().x;
    };
    EXPECT_NEAR(dragGripTo(screenWidth * 0.8f), screenWidth * 0.8f, 10);
    // Dragged to the far left, the window stops at half the screen.
    EXPECT_NEAR(dragGripTo(0), screenWidth / 2, 1);
    dragGripTo(screenWidth);
    // At full width the grip must still be within reach, or the window could not be narrowed
    // again.
    EXPECT_EQ(UiProbe::WhyNotTouchable(*UiProbe::Find("Grip")), "");

    Garage::Instance->Back();
    // The window is still on its way out, and its buttons must already refuse touches before
    // isOpen turns false.
    EXPECT_NE(UiProbe::WhyNotTouchable(*UiProbe::Find("PaintTab")), "");
    EXPECT_TRUE(RunUntil([] { return !Shop().isOpen; }));
}

TEST_F(WebPageTest, TheSideListNamesTheKindsOfTheShownCar) {
    OpenShop();
    EXPECT_EQ(LabelsIn(*Shop().buttonSpace),
              (Texts{"Performance",  "Brake",        "ECU",     "Engine",      "Exhaust",  "InterCooler", "Nos",
                     "Pistons",      "Suspension",   "Turbo",   "Radiator",    "Camshaft", "Fuel System", "Body",
                     "Front Bumper", "Front Fender", "Hood",    "Intake",      "Mirror",   "Rear Bumper", "Rear Fender",
                     "Rims",         "Skirt",        "Spoiler", "FlameThrower"}));

    Scenario::GiveCar(CarModel::Taycan);
    OpenShop();
    const Texts electric = LabelsIn(*Shop().buttonSpace);
    // Skips the heading and Brake, then compares the next five. The electric car has Inverter
    // where the other list has ECU, Motor for Engine, BCU for InterCooler and E Booster for Nos.
    EXPECT_EQ(Texts(electric.begin() + 2, electric.begin() + 7),
              (Texts{"Inverter", "Motor", "Exhaust", "BCU", "E Booster"}));
}

TEST_F(WebPageTest, SearchingAllListsEveryPartWithAFewTiles) {
    OpenShop();
    std::size_t onSale = 0;
    for (const auto& [model, record] : Data().collection.carData2) onSale += record.GetAllCustParts().size();
    PartTileGrid& list = *Shop().commonSpace;

    Shop().DisplaySearched("ALL");
    Frames(2);
    // The list holds each part of each model, while the nodes counted further down stay below 30.
    // Tiles therefore exist just for the stretch in view.
    ASSERT_EQ(list.Parts().size(), onSale);
    EXPECT_EQ(list.Parts().front(), Part(CarParts::Spoiler, 0));

    // Position 0 is the bottom of the list, where the last part must have received a tile that can
    // be touched.
    Shop().screct->SetNormalizedPosition(0);
    Frames(2);
    const auto tiles = list.GetNode().GetAllInChildren<WebPageCommonItem>(false);
    const auto last = std::ranges::find(tiles, list.Parts().back(), &WebPageCommonItem::Prt);
    ASSERT_NE(last, tiles.end());
    EXPECT_EQ(UiProbe::WhyNotTouchable((*last)->GetNode()), "");
    EXPECT_LT(list.GetNode().ChildCount(), 30);

    (*last)->SelectSelf();
    // A search without a match keeps the previous results, but it closes the card opened by
    // SelectSelf.
    Shop().DisplaySearched("hovercraft");
    EXPECT_EQ(list.Parts().size(), onSale);
    EXPECT_FALSE(Shows("PartCard"));
}

// A car's parts are found by its whole name and by each word of it, in any case; a word that names share finds all.
TEST_F(WebPageTest, TheSearchFindsACarsPartsByItsNameAndByItsWords) {
    using Found = std::map<std::string, std::size_t>;  // Parts by the name of their car.
    OpenShop();
    const auto carsFound = [](std::string_view text) {
        Shop().DisplaySearched(std::string(text));
        Found found;
        for (const PartPtr& part : Shop().commonSpace->Parts()) ++found[part->CarName];
        return found;
    };
    std::size_t raidenParts = 0;
    for (const auto& [model, record] : Data().collection.carData2) {
        const auto parts = record.GetAllCustParts();
        // Compares the full name, so the second model that shares these words is not counted by
        // mistake.
        if (!parts.empty() && parts.front()->CarName == "Hoshira Raiden") raidenParts = parts.size();
    }
    ASSERT_GT(raidenParts, 0u);
    EXPECT_EQ(carsFound("HOSHIRA RAIDEN"), (Found{{"Hoshira Raiden", raidenParts}}));
    // One shared word finds both models, which are expected to have equally many parts.
    EXPECT_EQ(carsFound("raiden"), (Found{{"Hoshira Raiden", raidenParts}, {"Hoshira Raiden II", raidenParts}}));
    const auto hoshira = carsFound("Hoshira");
    EXPECT_GT(hoshira.size(), 2u);
    EXPECT_TRUE(hoshira.contains("Hoshira Spiral"));
    // The space after the name makes sure it was matched as a whole word.
    for (const auto& [car, parts] : hoshira) EXPECT_TRUE(car.starts_with("Hoshira ")) << car;
}

TEST_F(WebPageTest, TheSearchKnowsThePlayersLanguage) {
    // Chosen before the shop opens. The Russian word for the turbo must then lead to the same
    // part, the starter car's own first.
    Locale::Select("ru");
    OpenShop();
    Shop().DisplaySearched("Турбина");
    EXPECT_EQ(Shop().commonSpace->Parts().front(), Part(CarParts::Turbo, 0));
}

TEST_F(WebPageTest, StagesAndSpecificationsReadAsSold) {
    // A nitrous kit numbered 0 is already stage 1, while engine 0 has no stage and engine 3 is
    // stage 3. Body parts such as the spoiler have none at any number tested.
    EXPECT_EQ(PartDisplay::Stage(*Part(CarParts::Nos, 0)), 1);
    EXPECT_EQ(PartDisplay::Stage(*Part(CarParts::Engine, 0)), std::nullopt);
    EXPECT_EQ(PartDisplay::Stage(*Part(CarParts::Engine, 3)), 3);
    EXPECT_EQ(PartDisplay::Stage(*Part(CarParts::Spoiler, 2)), std::nullopt);
    // The weight is cut after two decimals, not rounded, which would give 12.35.
    EXPECT_EQ(PartDisplay::WeightText(12.349f), "12.34");

    Brake brake;
    brake.BrakeForce = 2.5f;
    brake.torqueIncPercent = -5;
    EXPECT_EQ(PartDisplay::SpecLines(brake), (Texts{"BHP = 2.5", "Torque = -5%"}));
    EXPECT_EQ(PartDisplay::SpecLines(*Part(CarParts::Suspension, 1)), Texts{"Ground Clearance -0.03"});

    OpenShop();
    Press({"Kinds/Nos"});
    EXPECT_TRUE(UiProbe::IsShown(*UiProbe::Find("Nos0/Badge")));
    EXPECT_EQ(UiProbe::Find("Nos0/Badge/Stage")->Get<Label>()->Text(), "1");
    Press({"Kinds/Engine"});
    EXPECT_FALSE(UiProbe::IsShown(*UiProbe::Find("Engine0/Badge")));
    EXPECT_TRUE(UiProbe::IsShown(*UiProbe::Find("Engine3/Badge")));
}

TEST_F(WebPageTest, TheCardLeadsFromTryingToFitting) {
    OpenShop();
    Texts reported;
    MissionEvents::OnVehicleUpgrade.Add(&Shop(), [&] { reported.emplace_back("upgrade"); });
    MissionEvents::OnVehicleCustomized.Add(&Shop(), [&] { reported.emplace_back("customized"); });
    const PartPtr turbo = Part(CarParts::Turbo, 1);
    const int before = Coins();

    Press({"Kinds/Turbo", "Turbo1", "TryPart"});
    // Trying does not take the buy button away, and the part is on the stand but not on the saved
    // car.
    EXPECT_EQ(CardButtons(), (Texts{"TryPart", "BuyPart"}));
    EXPECT_TRUE(OnStand().DoHavePart(*turbo));
    EXPECT_FALSE(Owned().DoHavePart(*turbo));

    // The second and third tap on the spot fit the part and do nothing.
    const Vec2 spot = UiProbe::Center(*UiProbe::Find("BuyPart"));
    TapAt(spot);
    EXPECT_EQ(CardButtons(), (Texts{"TryPart", "EquipPart"}));
    TapAt(spot);
    TapAt(spot);
    EXPECT_EQ(Coins(), before - turbo->Price());
    EXPECT_TRUE(Owned().DoHavePart(*turbo));
    EXPECT_EQ(CardButtons(), (Texts{"UnequipPart", "EquippedBox"}));
    EXPECT_TRUE(UiProbe::Find("Turbo1/Fitted")->ActiveInHierarchy());
    EXPECT_FALSE(UiProbe::Find("Turbo0/Fitted")->ActiveInHierarchy());
    // A turbo is reported both as an upgrade and as a customization. The spoiler further down adds
    // a customization alone.
    EXPECT_EQ(reported, (Texts{"upgrade", "customized"}));

    Garage::Instance->RevertToStockParts();
    // Going back to stock unfits the turbo without selling it, so the card offers to equip it
    // rather than to buy it.
    EXPECT_EQ(CardButtons(), (Texts{"TryPart", "EquipPart"}));

    Press({"Kinds/Spoiler", "Spoiler1", "BuyPart", "EquipPart"});
    EXPECT_EQ(reported, (Texts{"upgrade", "customized", "customized"}));
    Press({"Kinds/Engine", "Engine0"});
    // The stock engine is fitted but has no button to take it off.
    EXPECT_EQ(CardButtons(), Texts{"EquippedBox"});
}

TEST_F(WebPageTest, AnotherModelsPartCanOnlyBeBought) {
    OpenShop();
    Press({"Models", "Kinds/Polo", "Kinds/Hood", "Hood1"});
    // A part for another model cannot be tried on the car on the stand, and once bought it has no
    // button left at all.
    EXPECT_EQ(CardButtons(), Texts{"BuyPart"});
    Run(0.3f);
    Press({"BuyPart"});
    EXPECT_EQ(CardButtons(), Texts{});
    EXPECT_TRUE(Data().purchased.DoHave(CarModel::Polo, Part(CarParts::Hood, 1, CarModel::Polo)));

    Press({"OwnedParts"});
    const auto& groups = Shop().partsGarrageScrollView->haveDict;
    // The Polo hood bought above is missing here, because this view groups the parts of the
    // current car. A kind with nothing in it gets no group.
    EXPECT_EQ(groups.at(CarParts::Hood)->partsContained, PartList{Part(CarParts::Hood, 0)});
    EXPECT_FALSE(groups.contains(CarParts::CoolingSystem));
}

TEST_F(WebPageTest, PaintCostsFiftyOnceAndStaysOnThatCar) {
    const CarPtr twin = Data().SelectedCar();
    // A second car of the same model, which becomes the selected one. Paint that leaked through a
    // shared part would show on its twin or in the catalogue.
    Scenario::GiveCar(Scenario::kStarterCar);
    const Color factory = Owned().body->color;
    Data().progress.SetCoins(49);
    OpenShop();
    ASSERT_TRUE(Garage::Instance->Equip(Part(CarParts::Hood, 0)));
    OpenPaint();
    Press({"Layers/all"});
    Shop().colorPicker->Select(kTeal);
    // Painted after the layer for the whole car, so the mirrors end up plum while the rest stays
    // teal.
    Press({"Layers/Mirror"});
    Shop().colorPicker->Select(kPlum);
    Shop().Paint();
    EXPECT_EQ(Owned().body->color, factory);
    EXPECT_EQ(Coins(), 49);

    Data().progress.SetCoins(100);
    Shop().Paint();
    // Nothing is unpaid after the first payment, so the second call is free and 50 of the 100
    // coins remain.
    Shop().Paint();
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(twin->Slot(CarParts::Hood)->color, factory);
    EXPECT_EQ(Part(CarParts::Hood, 0)->color, factory);

    Restart();
    // Compared with a small tolerance because a saved colour need not come back bit for bit.
    EXPECT_LT(std::abs(Owned().Slot(CarParts::Hood)->color.g - kTeal.g), 0.01f);
    EXPECT_LT(std::abs(Owned().Slot(CarParts::Mirror)->color.r - kPlum.r), 0.01f);
}

TEST_F(WebPageTest, SomeRimsAndCalipersTakePaintAndTheRimLightIsPaidFor) {
    Fit(Owned(), CarParts::Rims, 2);
    Fit(Owned(), CarParts::Brake, 4);
    OpenShop();
    OpenPaint();
    Press({"Layers/BackBrakeCaliper"});
    // The light slider belongs to the rims and stays hidden while the caliper is chosen.
    EXPECT_FALSE(Shows("RimLight"));
    Shop().colorPicker->Select(kPlum);
    Press({"Layers/FrontRim"});
    EXPECT_TRUE(Shows("RimLight"));
    Shop().colorPicker->Select(kTeal);
    Shop().rimLightSlider->SetValue(0.5f);
    // Moving the slider changes the preview; the saved value stays at 1 until the payment below.
    EXPECT_EQ(Owned()._rimLightValue, 1);

    Press({"PayPaint"});
    EXPECT_EQ(Owned().Slot(CarParts::Brake)->color, kPlum);
    EXPECT_EQ(Owned().Slot(CarParts::Rims)->color, kTeal);
    Restart();
    EXPECT_EQ(Owned()._rimLightValue, 0.5f);
}

// The body chosen before the rims is paid for with them, and both colours join the strip of recent ones.
TEST_F(WebPageTest, OnePaymentTakesEveryLayerPaintedSinceTheLast) {
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    };
    const Color factory = Owned().body->color;
    Fit(Owned(), CarParts::Rims, 2);
    Data().progress.SetCoins(49);
    OpenShop();
    OpenPaint();
    const RecentColors& strip = *UiProbe::Find("RecentPaint")->Get<RecentColors>();
    Press({"Layers/BodyLayer"});
    Shop().colorPicker->Select(kPlum);
    Press({"Layers/FrontRim"});
    Shop().colorPicker->Select(kTeal);
    Press({"PayPaint"});
    EXPECT_EQ(Coins(), 49);
    EXPECT_EQ(Owned().body->color, factory);
    // A refused payment leaves the strip at its five white places. Colours join it when they are
    // paid for, not when they are picked.
    EXPECT_EQ(strip.recentColors, std::vector<Color>(5, Color::white));

    Data().progress.SetCoins(100);
    Press({"PayPaint"});
    // Body and rims together cost a single 50.
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Owned().body->color, kPlum);
    EXPECT_EQ(Owned().Slot(CarParts::Rims)->color, kTeal);
    // The newest colour stands first: the rims were painted last, so teal precedes plum.
    EXPECT_EQ(strip.recentColors, (std::vector{kTeal, kPlum, Color::white, Color::white, Color::white}));

    Restart();
    EXPECT_TRUE(near(Owned().body->color, kPlum));
    EXPECT_TRUE(near(Owned().Slot(CarParts::Rims)->color, kTeal));
}

TEST_F(WebPageTest, UnpaidPaintAndTriedPartsAreLeftBehind) {
    const Color factory = Owned().body->color;
    // With the slot empty on the saved car, a spoiler found among the paint layers could come only
    // from the tried part.
    Owned().ClearSlot(CarParts::Spoiler);
    OpenShop();
    Press({"Spoiler1", "TryPart"});
    OpenPaint();
    EXPECT_EQ(Shop().buttonSpaceWarpZone->Find("Spoiler"), nullptr);

    Shop().colorPicker->Select(kTeal);
    EXPECT_EQ(OnStand().body->color, kTeal);
    // Leaving the shop puts the saved colour back on the stand, and the saved car was not touched
    // at all.
    Press({"Back"});
    EXPECT_EQ(OnStand().body->color, factory);
    EXPECT_EQ(Owned().body->color, factory);
}

TEST_F(WebPageTest, APrizeCarCannotBePainted) {
    Scenario::GiveCar(CarModel::R13_R35);
    OpenShop();
    OpenPaint();
    EXPECT_TRUE(Shows("PaintLock"));
    // The lock must also keep the swatches from being touched, not merely be visible.
    EXPECT_NE(UiProbe::WhyNotTouchable(*UiProbe::Find("Swatch0")), "");
}

TEST_F(WebPageTest, ChoosingADecalKeepsThePreviewAndItsPaint) {
    const DecalPtr flames = AddDecal("flames");
    const Color factory = Owned().body->color;
    OpenShop();
    OpenPaint();
    Shop().colorPicker->Select(kPlum);
    Press({"PaintOrDecals"});
    Run(0.4f);
    Press({"Decal0"});
    // A decal goes straight onto the saved car without payment, while the plum body stays an
    // unpaid preview on the stand.
    EXPECT_EQ(Owned().decal, flames);
    EXPECT_EQ(OnStand().decal, flames);
    EXPECT_EQ(OnStand().body->color, kPlum);

    Shop().colorPicker->Select(kTeal);
    EXPECT_EQ(Owned().body->color, factory);
    Shop().Paint();
    // Choosing the decal must not cut the link between the preview and the saved car, so a later
    // payment still reaches the body.
    EXPECT_EQ(Owned().body->color, kTeal);
}

TEST_F(WebPageTest, ADecalWaitsForTheLastOneToFade) {
    const DecalPtr flames = AddDecal("flames"), stripes = AddDecal("stripes");
    Owned().decal = flames;
    OpenShop();
    OpenPaint();
    Press({"PaintOrDecals"});
    Run(0.4f);

    Press({"Decal1"});
    // The old decal leaves the saved car at once and the new one arrives when the fade is over, so
    // there is none in between.
    EXPECT_EQ(Owned().decal, nullptr);
    Run(1);
    EXPECT_EQ(Owned().decal, stripes);

    Press({"Decal0", "Decal0"});  // Taken off again while it waits.
    Run(1);
    EXPECT_EQ(Owned().decal, nullptr);

    // From a bare car stripes go on directly, and flames then wait for them to fade. Closing the
    // shop must apply the waiting decal instead of losing it.
    Press({"Decal1", "Decal0", "Back"});  // The shop closes while it waits.
    EXPECT_EQ(Owned().decal, flames);
}

TEST_F(WebPageTest, ANewDecalCostsMoreWithEachSoundOne) {
    AddDecal("flames");
    AddDecal("torn")->correpted = true;
    OpenShop();
    // The torn decal gets no button and does not count towards the price either, so the price is
    // the entry for one decal.
    EXPECT_EQ(Shop().decalSelectionButtons.size(), 1u);

    Data().progress.SetCoins(Shop().decalBuyCoins[1] - 1);
    Shop().OpenNewDecalConformation();
    EXPECT_EQ(Toasts(), Texts{"You dont have enough coins"});

    // Enough for two at this price, which shows that the second call is held back by something
    // other than an empty purse.
    Data().progress.SetCoins(Shop().decalBuyCoins[1] * 2);
    Shop().BuyNewDecal();
    Shop().BuyNewDecal();
    EXPECT_EQ(Coins(), Shop().decalBuyCoins[1]);
}

}  // namespace
}  // namespace zv
