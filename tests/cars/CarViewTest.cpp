// Dressing, painting and rebuilding the view of a car.
#include "cars/CarSoundManager.h"
#include "decals/Decal.h"
#include "engine/audio/EngineSound.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "support/DrivingTest.h"

namespace zv {
namespace {

// Each test changes the car and then calls CreateCar, which rebuilds the layers from the parts now
// fitted. The checks read the sprites and materials of the named layers.
class CarView : public DrivingTest {
protected:
    SpriteRenderer& Picture(const std::string& layer) { return *view.Layer(layer).spriteRenderer; }
    // Reads the colour from the layer's material, not from its sprite renderer.
    Color Tint(const std::string& layer) { return view.Layer(layer).Paint().GetColor("_Color"); }
    void Show(CarPtr other) {
        view.car = std::move(other);
        view.CreateCar();
    }

    // Must stay above view, whose initialiser passes this car to Player; members are initialised
    // in the order of their declaration.
    const CarPtr car = Stock();
    CarManagement& view = *Player(car).manager;
};

TEST_F(CarView, ShowsFittedPartsAndPaintAndKeepsItsRideHeight) {
    Fit(*car, CarParts::Suspension, 4);
    // The last change is 9, and 9 % 4 = 1, hence spoiler-1 below. Ten rebuilds would also expose a
    // ride height that adds up instead of being set.
    for (int change = 0; change < 10; ++change) {
        Fit(*car, CarParts::Spoiler, change % 4);
        view.CreateCar();
    }
    EXPECT_FLOAT_EQ(view.Layer("carBody").trans->LocalPosition().y, car->suspension()->groundClearance);
    EXPECT_EQ(Picture("Spoiler").sprite->name, "cars/Civic_EK7/spoiler-1");

    view.ChangeAllColour(Color::blue);
    EXPECT_EQ(Tint("BodyLayer"), Color::blue);
    EXPECT_EQ(Tint("Spoiler"), Color::blue);
    // Paint reaches the body and the spoiler, while the shadow and the tyres keep their white
    // tint.
    EXPECT_EQ(Tint("ShadowLayer"), Color::white);
    EXPECT_EQ(Tint("FrontTyre"), Color::white);

    view.ChangeRimLight(0.3f);
    // The preview goes to the material; the car's own value is still 1.
    EXPECT_EQ(car->_rimLightValue, 1);
    view.ChangeRimLight(0.45f);
    EXPECT_EQ(view.Layer("BackRim").Paint().GetFloat("_Light"), 0.45f);

    car->ClearSlot(CarParts::Brake);
    view.CreateCar();
    EXPECT_FALSE(Picture("BackBrakeDisk").sprite || Picture("BackBrakeCaliper").sprite);
}

TEST_F(CarView, HasADriverUnlessParked) {
    view.ShowParked(car);
    EXPECT_FALSE(Picture("Driver").sprite);
    view.CreateCar();
    ASSERT_TRUE(Picture("Driver").sprite);
    EXPECT_EQ(Picture("Driver").sprite->name, "cars/Civic_EK7/driver");
}

TEST_F(CarView, AnImpoundedCarIsFaintUntilReleased) {
    for (const auto& [impounded, opacity] : {std::pair{true, 0.3f}, {false, 1.f}}) {
        car->isImpounded = impounded;
        view.CreateCar();
        const SpriteRenderer& body = Picture("BodyLayer");
        // Opacity may sit in the renderer's colour or in the material's tint, so the product is
        // compared. value() throws if the layer has no plain tint.
        EXPECT_FLOAT_EQ(body.color.a * body.material->PlainTint().value().a, opacity);
    }
}

TEST_F(CarView, ADecalWipesOutBeforeTheNextAndDoesNotPassToAnotherCar) {
    const auto next = std::make_shared<Decal>("next", car->type, dataFolder);
    car->decal = std::make_shared<Decal>("stripes", car->type, dataFolder);
    car->decal->isImagesLoaded = true;
    Bitmap dot(1, 1);
    dot.At(0, 0) = {255, 0, 0, 255};
    car->decal->decalLayers.emplace_back().layers[0].SetTex(Texture::Create(dot, Filter::Point));
    view.CreateCar();
    const Material& paint = view.Layer("BodyLayer").Paint();
    // An empty PlainTint is the sign that the decal has taken over the paint.
    ASSERT_TRUE(RunUntil([&] { return !paint.PlainTint(); }));

    view.nextActioinDecal = next;
    // Runs once the old decal has wiped out. It puts the new one on the car and starts the wipe
    // in, so the car keeps the old decal until then.
    view.afterAnimatorOutAction = [this](DecalPtr decal) {
        car->decal = std::move(decal);
        view.AnimateInDecal(true);
    };
    view.AnimateInDecal(false);
    Run(0.6f);
    EXPECT_NEAR(paint.GetFloat("_LoadDecal"), 0.2f, 0.05f);
    EXPECT_NE(car->decal, next);
    Run(1);
    EXPECT_EQ(car->decal, next);
    EXPECT_EQ(paint.GetFloat("_LoadDecal"), Decal::kShown);

    Show(Stock(CarModel::Polo));
    // The material reference taken before the swap is read again, so rebuilding must keep the same
    // material alive.
    EXPECT_TRUE(paint.PlainTint());
}

TEST_F(CarView, APoliceCarFlashesAndRepeatsItsRadioLines) {
    // Set before the siren light exists, so the light has to take over the layer when it is
    // created.
    view.ChangeSortingLayer("car3");
    Show(CarFactory::GetPoliceCar(0));
    const SpriteRenderer& blue = *view.SirenLightInstance()->Require("Blue").Get<SpriteRenderer>();
    EXPECT_EQ(blue.SortingLayer(), "car3");
    EXPECT_TRUE(RunUntil([&] { return blue.color.a > 0.8f; }, 1));

    const TextRenderer& radio = *view.GetNode().Require("RadioText").Get<TextRenderer>();
    view.EnableText({"cop-chase-1", "cop-boxing-2"});
    // Two lines are queued and three expected: the third shows that the list starts again from the
    // top.
    for (const char* line : {"Pull over!", "Engine off!", "Pull over!"}) {
        EXPECT_TRUE(RunUntil([&] { return radio.IsActiveAndEnabled() && radio.text == line; }));
    }
    view.DisableText();
    EXPECT_FALSE(RunUntil([&] { return radio.IsActiveAndEnabled(); }));

    Show(car);
    EXPECT_FALSE(view.SirenLightInstance());
}

TEST_F(CarView, TheEngineNoteFollowsTheRevsAndTheFinishLineStopsTheCar) {
    int finishes = 0;
    CarManagement::winAnnouncement.Add(&view, [&](const std::string&, bool isPlayer) { finishes += isPlayer; });
    Build(R"(<node tag="FinishLine" x="30"><Collider size="1 10"/></node>)");
    Hold("w");
    Run(1);
    EXPECT_GT(view.carSoundManager->engineSound->rpm, 2000);
    // The sound may trail the controller's revs by up to 40 rpm.
    EXPECT_NEAR(view.carSoundManager->engineSound->rpm, view.controller->engineRPM, 40);
    Run(10);
    // The throttle is still held, so it is the finish that stops the car, and the line counts
    // once.
    EXPECT_EQ(finishes, 1);
    EXPECT_LT(view.controller->carSpeedInKmph, 1);
}

}  // namespace
}  // namespace zv
