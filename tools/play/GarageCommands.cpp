// The selected car's condition and equipment, and whether tuning has made it quicker.
#include "StateCommands.h"
#include "cars/CarManagement.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "race/GamePlayManager.h"

namespace zv::play {
namespace {

const Car& Selected() {
    return *GameData::gameData->SelectedCar();
}

const Given health("health", [](GameData& game, Words& words) { game.SelectedCar()->engineHealth = words.Number(); });

// engine-worn N: the selected car's engine has lost at least N of its 100 points of health.
const Condition engineWorn("engine-worn", [](Words& words) {
    return [points = words.Number()] { return Selected().engineHealth <= Car::kFullHealth - points; };
});

const Given impounded("impounded", [](GameData& game, Words& words) {
    game.SelectedCar()->isImpounded = true;
    game.SelectedCar()->policeFine = words.Int();
});

// given blueprint N: the blueprint of magazine N is claimed.
const Given blueprint("blueprint", [](GameData& game, Words& words) {
    const int magazine = words.Int();
    for (CarBlueprintEntry& entry : game.carBlueprintEntries) {
        if (entry.carType == GameData::carBluePrintsList.at(magazine)) entry.blueprintAcquired = true;
    }
});

// decal-images N: the decal folder holds N pictures.
const Condition decalImages("decal-images", [](Words& words) {
    return [count = words.Int()] {
        std::error_code missing;
        int found = 0;
        for (const auto& entry : std::filesystem::directory_iterator(GameData::gameData->DecalFolder(), missing)) {
            found += entry.path().extension() == ".png";
        }
        return found == count;
    };
});

// given part KIND NUMBER
const Given part("part", [](GameData& game, Words& words) {
    Car& car = *game.SelectedCar();
    const auto kind = ReadEnum<CarParts>(words, kCarPartsCount);
    car.AddPart(game.collection.carData2.Get(car.type).PartAt(kind, words.Int())->Clone());
});

// fitted KIND NUMBER
const Condition fitted("fitted", [](Words& words) {
    const auto kind = ReadEnum<CarParts>(words, kCarPartsCount);
    return [kind, number = words.Int()] { return Selected().Slot(kind) && Selected().Slot(kind)->partnum == number; };
});

// The paint of the selected car differs from the factory's; in a race, also on the car that the player drives.
const Condition repainted("repainted", [](Words&) {
    return [] {
        const Color paint = Selected().body->color;
        if (paint == GameData::gameData->stockCarCondition.Get(Selected().type)->body->color) return false;
        const Ref<GamePlayManager>& race = GamePlayManager::instance;
        if (!race || !race->playerCar) return true;
        return race->playerCar->h_manager->Layer("BodyLayer").Paint().GetColor("_Color") == paint;
    };
});

// paint KIND RRGGBB: the selected car's body (KIND Body), or its part of that kind, wears this colour.
const Condition paint("paint", [](Words& words) {
    const auto kind = ReadEnum<CarParts>(words, kCarPartsCount);
    const std::string hex = words.Text();
    const std::optional<Color> wanted = Color::Parse("#" + hex);
    if (!wanted) throw std::runtime_error("'" + hex + "' is no colour");
    return [kind, wanted = *wanted] {
        const PartPtr part = Selected().Slot(kind);
        if (kind != CarParts::Body && !part) return false;
        const Color worn = kind == CarParts::Body ? Selected().body->color : part->color;
        return std::abs(worn.r - wanted.r) < 0.01f && std::abs(worn.g - wanted.g) < 0.01f &&
               std::abs(worn.b - wanted.b) < 0.01f;
    };
});

const Condition finalDrive("final-drive", [](Words& words) {
    return [wanted = words.Number()] { return Selected().finalDriveValue == wanted; };
});

// The seconds that the result pop-up shows for the player.
float ResultTime() {
    return std::stof(Scenes::Root().Require("MyTime").Get<Label>()->VisibleText());
}

constexpr char kNotedTime[] = "PlayNotedTime";  // A preference, so that it outlives a restart.

const Command noteTime("note-time", [](Session&, Words&) { Preferences::SetFloat(kNotedTime, ResultTime()); });

const Condition quickerBy("quicker-by", [](Words& words) {
    return [seconds = words.Number()] { return ResultTime() <= Preferences::GetFloat(kNotedTime) - seconds; };
});

}  // namespace
}  // namespace zv::play
