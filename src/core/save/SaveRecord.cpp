// The save format: every record's keys, in writing order. Old saves must stay readable, so keys are only ever added.
#include "core/save/SaveRecord.h"

#include <bitset>

#include "core/save/RecordIo.h"

namespace zv {
namespace {

// Ties a part kind to the two keys its slot has in a car record, one for the index and one for the
// colour. The `slot` helper in the car's `Keys` uses both in a row, index first. The strings are
// the format itself, so the spelling of a key has to stay as it is.
struct SlotKeys {
    CarParts kind;
    std::string_view index, colour;
};

using enum CarParts;

// A car's slots come in two runs; the keys of the rims and the flame thrower stand between them.
constexpr SlotKeys kLeadingSlots[]{
    {Front_Bumber, "frontBumber", "frontBumberColour"},
    {Front_Fender, "frontFender", "frontFenderColour"},
    {Hood, "hood", "hoodColour"},
    {Intake, "intake", "intakeColour"},
    {Mirror, "mirror", "mirrorColour"},
    {Rear_Bumber, "rearBumber", "rearBumberColour"},
    {Rear_Fender, "rearFender", "rearFenderColour"},
};
constexpr SlotKeys kTrailingSlots[]{
    {Skirt, "skirt", "skritColour"},
    {Spoiler, "spoiler", "spoilerColour"},
    {Brake, "brake", "brakeColour"},
    {ECU, "ecu", "ecuColour"},
    {Engine, "engine", "engineColour"},
    {Exhaust, "exhaust", "exhaustColour"},
    {InterCooler, "interCooler", "interCoolerColour"},
    {Nos, "nos", "nosColour"},
    {Pistons, "pistons", "pistonsColour"},
    {Suspension, "suspension", "suspensionColour"},
    {Turbo, "turbo", "turboColour"},
    {Wheel, "wheel", "wheelColour"},
    {CoolingSystem, "coolingSystem", "coolingSystemColour"},
    {Camshaft, "camshaft", "camshaftColour"},
    {FuelSystem, "fuelSystem", "fuelSystemColour"},
};

// These keys are apart from the slot keys because the same kind can go by another name here:
// `Brake` is "brake" in a car but "brakes" in the owned lists, and `InterCooler` is "interCooler"
// there and "intercoolers" here. Swapping one table for the other would lose those lists in old
// saves.
constexpr std::pair<CarParts, std::string_view> kOwnedLists[]{
    {Front_Bumber, "frontBumber"},
    {Front_Fender, "frontFender"},
    {Hood, "hood"},
    {Intake, "intake"},
    {Mirror, "mirror"},
    {Rear_Bumber, "rearBumber"},
    {Rear_Fender, "rearFender"},
    {Rims, "rims"},
    {Skirt, "skirt"},
    {Spoiler, "spoiler"},
    {FlameThrower, "flameThrower"},
    {Brake, "brakes"},
    {ECU, "ecus"},
    {Engine, "engines"},
    {Exhaust, "exhausts"},
    {InterCooler, "intercoolers"},
    {Nos, "noses"},
    {Pistons, "pistons"},
    {Suspension, "suspensions"},
    {Turbo, "turbos"},
    {Wheel, "wheels"},
    {CoolingSystem, "coolingSystem"},
    {Camshaft, "camshaft"},
    {FuelSystem, "fuelSystem"},
};

// Needs at least as many names as `DecalData::layers` has entries, five now, because the loop over
// the layers uses one index for both and checks only the size of `layers`.
constexpr std::string_view kLayerKeys[]{"layer1", "layer2", "layer3", "layer4", "layer5"};

}  // namespace

// The same template serves both directions: with a `RecordWriter` the calls put the fields into
// the text, with a `RecordReader` they fill them, which is why the record comes as a non-const
// reference. One list of keys for both means that writing and reading cannot drift apart.
template <class Io>
void Keys(Io& io, Color& r) {
    io("r", r.r);
    io("g", r.g);
    io("b", r.b);
    io("a", r.a);
}

template <class Io>
void Keys(Io& io, Gears::Gear& r) {
    io("gear", r.gear);
    io("torque", r.torque);
    io("speed", r.speed);
    io("perfectshifted", r.perfectshifted);
    // Also held in the car's `gearTweaks` list. Restoring copies the gears first and then lays
    // that list over them, so where both have a value the list's wins.
    io("gearTweak", r.gearTweak);
}

template <class Io>
void Keys(Io& io, Gears& r) {
    io("gears", r.gears);
}

// Names its keys by hand instead of looping over `parts`, because the text has its own order, and
// index and colour of the rims are not neighbours in it. A kind that is in neither table nor named
// here is not stored.
template <class Io>
void Keys(Io& io, SavedCar& r) {
    const auto part = [&r](CarParts kind) -> SavedCar::Part& { return r.parts[static_cast<std::size_t>(kind)]; };
    const auto slot = [&](const SlotKeys& keys) {
        io(keys.index, part(keys.kind).index);
        io(keys.colour, part(keys.kind).colour);
    };
    io("GaragePos", r.GaragePos);
    io.Unused("carPosInCollection", 0);
    io("carType", r.carType);
    io("carname", r.carname);
    io("bodyColour", r.bodyColour);
    std::ranges::for_each(kLeadingSlots, slot);
    // The rims cannot go through `slot`, which puts the colour right after the index: here the
    // flame thrower's two keys and the rim light come in between.
    io("rims", part(Rims).index);
    slot({FlameThrower, "flameThrower", "flameThrowerColor"});
    io("rimLightValue", r.rimLightValue);
    io("rimsColour", part(Rims).colour);
    std::ranges::for_each(kTrailingSlots, slot);
    io("hud", r.hud);
    io.Unused("hudColour", Color::clear);
    io("decal", r.decal);
    io("gears", r.gears);
    io("isImpounded", r.isImpounded);
    io("policeFine", r.policeFine);
    io("gearTweaks", r.gearTweaks);
    io("finalDriveValue", r.finalDriveValue);
    io("gearShiftDelayValue", r.gearShiftDelayValue);
    io("_engineHealth", r._engineHealth);
}

// The header only declares this template, so other source files link against these two
// instantiations. A further kind of `Io` used elsewhere would need its own line here.
template void Keys(RecordWriter&, SavedCar&);
template void Keys(RecordReader&, SavedCar&);

template <class Io>
void Keys(Io& io, OwnedCarParts& r) {
    io("carType", r.carType);
    io.Unused("carPosInCollection", std::vector<int>());
    for (const auto& [kind, key] : kOwnedLists) io(key, r.parts[static_cast<std::size_t>(kind)]);
    io.Unused("hud", std::vector<int>());
}

template <class Io>
void Keys(Io& io, GameInitialSettings& r) {
    io("mainmenuTutorialPlayed", r.mainmenuTutorialPlayed);
    io("dragRaceTutorialPlayed", r.dragRaceTutorialPlayed);
    io("tougeRaceTutorialPlayed", r.tougeRaceTutorialPlayed);
    io("garageTutorialPlayed", r.garageTutorialPlayed);
    io("dealerShipTutorialPlayed", r.dealerShipTutorialPlayed);
    io("timeattackTutorialPlayed", r.timeattackTutorialPlayed);
    io("swipeTutorial", r.swipeTutorial);
    io("policeNotificationPlayed", r.policeNotificationPlayed);
    io("gearShiftTutorialPlayed", r.gearShiftTutorialPlayed);
}

template <class Io>
void Keys(Io& io, DayMissionData& r) {
    io("state", r.state);
}

template <class Io>
void Keys(Io& io, DailyRewardCloudData& r) {
    io("currentWeek", r.currentWeek);
    io("currentDay", r.currentDay);
    io("missionProgress", r.missionProgress);
    io("rewardClaimed", r.rewardClaimed);
    io("weeklyBonusClaimed", r.weeklyBonusClaimed);
    io("missionCompleted", r.missionCompleted);
    io("lastLoginDate", r.lastLoginDate);
    io("usedVehicleTypes", r.usedVehicleTypes);
    io("dayMissionStates", r.dayMissionStates);
    io("isRecoveringMission", r.isRecoveringMission);
    io("recoveryDayNumber", r.recoveryDayNumber);
    io("suspendedDayNumber", r.suspendedDayNumber);
    io("suspendedDayPreviousState", r.suspendedDayPreviousState);
    io("dailyGameplaySeconds", r.dailyGameplaySeconds);
    io("monthResetByMissedStreak", r.monthResetByMissedStreak);
    io("consecutiveWinCount", r.consecutiveWinCount);
    io("missionRaceCount", r.missionRaceCount);
    io("missionWinCount", r.missionWinCount);
    io("previousMissionProgress", r.previousMissionProgress);
    io("keepShowingRecoveryWeek", r.keepShowingRecoveryWeek);
    io("missionOrder", r.missionOrder);
}

template <class Io>
void Keys(Io& io, RivalRace& r) {
    io("haveBeaten", r.haveBeaten);
}

template <class Io>
void Keys(Io& io, SingleRival& r) {
    io("haveBeaten", r.haveBeaten);
    io("islocked", r.islocked);
    io("carSpeed", r.carSpeed);
    io("carClaimed", r.carClaimed);
    io("storyPlayed", r.storyPlayed);
    io("races", r.races);
}

// `RestoreRivals` pairs saved rivals with the game's by position, so the order within each list is
// what tells whose progress it is.
template <class Io>
void Keys(Io& io, RivalDetails& r) {
    io("rivals", r.rivals);
    io("rivals2", r.rivals2);
    io("rivals3", r.rivals3);
}

template <class Io>
void Keys(Io& io, SavedDecals::OneDecal::DecalData& r) {
    io("carPart", r.carPart);
    // Each layer gets a key of its own instead of a place in a list: `layers[0]` goes under
    // "layer1" and `layers[4]` under "layer5".
    for (std::size_t i = 0; i < r.layers.size(); ++i) io(kLayerKeys[i], r.layers[i]);
}

template <class Io>
void Keys(Io& io, SavedDecals::OneDecal& r) {
    io("cartype", r.cartype);
    io("decalData", r.decalData);
    io("decalName", r.decalName);
}

template <class Io>
void Keys(Io& io, SavedDecals& r) {
    io("decals", r.decals);
}

template <class Io>
void Keys(Io& io, CarBlueprintEntry& r) {
    io("carType", r.carType);
    io("blueprintAcquired", r.blueprintAcquired);
    io("carBuilded", r.carBuilded);
}

template <class Io>
void Keys(Io& io, SavedRepair& r) {
    io("GaragePos", r.GaragePos);
    io("start", r.start);
    io("duration", r.duration);
    io("startHealth", r.startHealth);
}

// Fields such as `ownedCars` and `saveSequence` are optional to keep a missing key apart from an
// empty list or a zero. The plain ones cannot show that difference, so a new key whose absence
// matters in old saves needs an optional field.
template <class Io>
void Keys(Io& io, GameDataForSaving& r) {
    io("year", r.year);
    io("month", r.month);
    io("day", r.day);
    io("coins", r.coins);
    io("diamonds", r.diamonds);
    io("selectedCar", r.selectedCar);
    io("selectedAvathar", r.selectedAvathar);
    io("nickname", r.nickname);
    io("xp", r.xp);
    io("currentXP", r.currentXP);
    io("xpIncringRate", r.xpIncringRate);
    io("coinIncringRate", r.coinIncringRate);
    io("xpLevel", r.xpLevel);
    io("coinLevel", r.coinLevel);
    io("playerWins", r.playerWins);
    io("playerLosses", r.playerLosses);
    io("_onlineScore", r._onlineScore);
    io("statPoints", r.statPoints);
    io("numberOfDragRaceWon", r.numberOfDragRaceWon);
    io("numberOfTougeRaceWon", r.numberOfTougeRaceWon);
    io("ownedSpaces", r.ownedSpaces);
    io("rankRewards", r.rankRewards);
    io("ownedCars", r.ownedCars);
    io("ownedParts", r.ownedParts);
    io("adUserConsent", r.adUserConsent);
    io("loginType", r.loginType);
    io("mainId", r.mainId);
    io("userId", r.userId);
    io("dragCarLevelInc", r.dragCarLevelInc);
    io("dragCarLevelIncmultiplayer", r.dragCarLevelIncmultiplayer);
    io("levelSpeed", r.levelSpeed);
    io("levelTopSpeed", r.levelTopSpeed);
    io("musicVolume", r.musicVolume);
    io("sfxVolume", r.sfxVolume);
    io("vibration", r.vibration);
    io("kmphMph", r.kmphMph);
    io("christmasReward", r.christmasReward);
    io("endCreditsSeen", r.endCreditsSeen);
    io("discountGive", r.discountGive);
    io("rivalButton", r.rivalButton);
    io("gameinitialsettings", r.gameinitialsettings);
    io("dailyRewardcloudData", r.dailyRewardcloudData);
    io("rivalDetails", r.rivalDetails);
    io("decals", r.decals);
    io("_inAppReviewOpened", r._inAppReviewOpened);
    io("_launchNotShown", r._launchNotShown);
    io("_switchLayout", r._switchLayout);
    io("_layoutNotification", r._layoutNotification);
    io("_localizationNotification", r._localizationNotification);
    io("_carNotification", r._carNotification);
    io("carBlueprintEntries", r.carBlueprintEntries);
    io("_saveGameVersion", r._saveGameVersion);
    io("ownerUserId", r.ownerUserId);
    io("isGuest", r.isGuest);
    io("saveSequence", r.saveSequence);
    io("repairs", r.repairs);
}

GameDataForSaving GameDataForSaving::Parse(std::string_view json) {
    const Json root = Json::Parse(json);
    if (!root.IsObject()) throw JsonError("a save record is a JSON object");
    GameDataForSaving record;
    RecordReader::Read(root, record);
    return record;
}

// Counts the garage places that restoring would fill, not the entries. Cars at places 0, 3, 3 and
// 18, all of known models, give 2: both cars at 3 set the same bit, and 18 is past the last place,
// 17. A text without the list counts as 0.
int GameDataForSaving::CarCount() const {
    if (!ownedCars) return 0;
    std::bitset<kGarageSlotCount> taken;
    for (const SavedCar& car : *ownedCars) {
        // The check has to come first, since `std::bitset::set` throws for a position outside the
        // set, and a negative place would turn into a huge one.
        if (car.IsRestorable()) taken.set(car.GaragePos);
    }
    return static_cast<int>(taken.count());
}

std::string GameDataForSaving::ToJson() const {
    RecordWriter writer;
    writer.Write(*this);
    // `text` is a member of the local writer, not a local itself, so without `std::move` the whole
    // string would be copied.
    return std::move(writer.text);
}

}  // namespace zv
