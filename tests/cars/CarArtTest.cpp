// The baked car art against what the car view, saved decals and the memory budget rely on.
#include <gtest/gtest.h>

#include <array>

#include "core/model/CarLayout.h"
#include "engine/base/Json.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

// Turns the pixels of a sheet into the units in which the layout places its markers.
constexpr float kPixelsPerUnit = 100;

// The folder is a model's name, or "wheels" for the art that the cars share.
Json SheetOf(std::string_view folder) {
    return Json::LoadAsset(BakedPath(Path("art/cars") / folder / "sheet.json"));
}

TEST(CarArt, EveryModelStandsOnTheRoadFacingLeftWithAllItsLayersPlaced) {
    for (int index = 0; index < kCarModelCount; ++index) {
        const auto model = static_cast<CarModel>(index);
        SCOPED_TRACE(ToString(model));
        const CarLayout& layout = CarLayout::Of(model);
        for (const char* name : {"carBody",
                                 "BodyLayer",
                                 "ShadowLayer",
                                 "Driver",
                                 "FrontBumber",
                                 "BackBumber",
                                 "FrontFender",
                                 "BackFender",
                                 "Hood",
                                 "Intake",
                                 "Mirror",
                                 "Skirt",
                                 "Spoiler",
                                 "FrontRim",
                                 "BackRim",
                                 "FrontTyre",
                                 "BackTyre",
                                 "FrontBrakeCaliper",
                                 "BackBrakeCaliper",
                                 "FrontBrakeDisk",
                                 "BackBrakeDisk",
                                 "CarRoadShadow",
                                 "FrontTyreShapeShadow",
                                 "BackTyreShapeShadow",
                                 "Exhaust",
                                 "Siren",
                                 "Headlamp",
                                 "Taillamp"}) {
            // Stops the test at a missing layer, because the checks below dereference what Find
            // returns. Models after the failing one are then not looked at.
            ASSERT_NE(layout.Find(name), nullptr) << name;
        }

        const CarLayout::Marker& body = *layout.Find("BodyLayer");
        // Half the body's width and height in units. A body 400 pixels wide at scale 1 gives 400 /
        // 200 = 2, so it reaches 2 units to either side of its centre.
        const Vec2 half =
            SheetOf(ToString(model))["sprites"]["body"]["size"].AsVec2() * body.scale / (2 * kPixelsPerUnit);
        for (const char* name : {"FrontTyre", "BackTyre"}) {
            const CarLayout::Marker& tyre = *layout.Find(name);  // Its scale is its radius.
            // The road is y = 0, so a wheel rests on it when its centre is as high as its radius:
            // 0.3 up for a radius of 0.3.
            EXPECT_NEAR(tyre.position.y, tyre.scale.y, 1e-3) << name << " touches the road";
            // The tyre's far edge, measured from the body's centre, must stay inside half the
            // width. With an offset of 1.3 and a radius of 0.3 it reaches 1.6, which fits a half
            // width of 2.
            EXPECT_LT(std::abs(tyre.position.x - body.position.x) + tyre.scale.x, half.x)
                << name << " is under the body";
        }
        EXPECT_GT(body.position.y - half.y, 0.1f) << "the sill clears the road";
        // Facing left means that the headlamp has a smaller x than the front tyre, and the exhaust
        // a larger one than the back tyre.
        EXPECT_LT(layout.Find("Headlamp")->position.x, layout.Find("FrontTyre")->position.x);
        EXPECT_GT(layout.Find("Exhaust")->position.x, layout.Find("BackTyre")->position.x);
        // A negative x scale flips the car, so art drawn facing left drives to the right.
        EXPECT_LT(layout.scale.x, 0) << "the race mirrors the art";
    }
}

// Saved decals are placed by the body's rectangle: redrawing an outline to another size would shift them.
TEST(CarArt, BodiesKeepTheirRectangles) {
    // One height in pixels for each model, in the order of the CarModel values. A list that is too
    // short still compiles, since the array fills up with zeros, and then fails at the height
    // check.
    constexpr std::array<int, kCarModelCount> kHeights = {
        250, 244, 241, 247, 231, 235, 217, 232, 253, 255, 251, 240, 270, 283, 261, 185, 232, 302, 261,
        309, 217, 310, 174, 241, 309, 182, 261, 217, 241, 277, 288, 231, 245, 280, 281, 233, 272, 315,
        269, 258, 280, 288, 124, 190, 115, 140, 195, 142, 178, 264, 261, 278, 114, 127, 101};
    for (int index = 0; index < kCarModelCount; ++index) {
        const std::string_view model = ToString(static_cast<CarModel>(index));
        const Json body = SheetOf(model)["sprites"]["body"];
        // The rectangle's width on the page must equal the sprite's full width; trimmed empty
        // columns would make it smaller.
        EXPECT_EQ(body["rect"][2].Int(), body["size"][0].Int()) << model << " is trimmed";
        EXPECT_EQ(body["rect"][3].Int(), kHeights[index]) << model;
    }
}

// A second page would cost a draw call for every car on the road.
TEST(CarArt, ACarNeedsOnlyItsOwnPageAndTheWheelsPage) {
    // The wheels are checked once, since every car draws from the same page.
    EXPECT_EQ(SheetOf("wheels")["pages"].Size(), 1U);
    for (int index = 0; index < kCarModelCount; ++index) {
        const std::string_view model = ToString(static_cast<CarModel>(index));
        EXPECT_EQ(SheetOf(model)["pages"].Size(), 1U) << model;
    }
}

}  // namespace
}  // namespace zv
