/*
 * Exercises the save from both ends: live state is written, restarted and compared, and hand-made
 * records or damaged file texts are fed back in. Data() is the hub, where GetDataForSavingClass
 * builds a record, SaveData writes one, and LoadDataFromLocal or SetLoadedData takes one in.
 * SaveFile translates between JSON and the digits kept on disk. The file helpers drain WorkQueue
 * first, so tests see finished writes. The tests that lower the file size limit change it for the
 * whole process and must put it back.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <limits>

#include "core/save/SaveFile.h"
#include "core/save/SavedGarage.h"
#include "core/shell/SaveWarning.h"
#include "engine/ui/UiProbe.h"
#include "decals/Decal.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// GivePlayer runs before each test body, and several tests read the save file at once without
// saving first, so they depend on it having left a file behind.
class SaveTest : public GameTest {
protected:
    SaveTest() { Scenario::GivePlayer(); }

    // Draining first lets queued work finish, so the text is the outcome of the last save and not
    // of one still under way.
    static std::optional<std::string> FileText() {
        WorkQueue::DrainAll();
        return ReadFile(Data().SaveFilePath());
    }
    // Drained before writing, or a save still queued could land afterwards and replace the planted
    // text.
    static void PutFile(const std::string& text) {
        WorkQueue::DrainAll();
        WriteFileAtomically(Data().SaveFilePath(), text);
    }
    // The contents of the files kept beside the save for that reason.
    std::vector<std::string> Kept(const std::string& reason) const {
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
            // The reason is matched as the start of the last extension, so more characters may
            // follow it. Directory order is unspecified, which is why callers expecting several
            // files compare them as permutations.
            if (entry.path().extension().string().starts_with("." + reason)) kept.push_back(*ReadFile(entry.path()));
        }
        return kept;
    }
};

// Without the number that every record built takes.
std::string Unnumbered(const std::string& json) {
    GameDataForSaving record = GameDataForSaving::Parse(json);
    record.saveSequence.reset();
    return record.ToJson();
}

// Joins the keys in the order Json hands them out, so a test can pin their order as well as their
// presence.
std::string KeysOf(const Json& object) {
    return fmt::format("{}", fmt::join(object.Keys(), " "));
}

TEST_F(SaveTest, ATunedAndPaintedGarageSurvivesARestart) {
    Scenario::FillGarage();
    // Used again after the restart, as the source of the expected values for the restored car.
    const CarPtr car = Data().garageSpaces[3];
    // An emptied slot has to come back empty and not be refilled with a stock part.
    car->ClearSlot(CarParts::Wheel);
    car->gearSet.gears[2].gearTweak = 0.37f;
    car->engineHealth = 41.5f;
    car->isImpounded = true;
    // topspeed is compared after the restart, so it must already reflect the slot and gear changed
    // above.
    car->CalculateAllSpecs();
    // The three scripts take two, three and four bytes a character in UTF-8, so a step that
    // handles text byte by byte would show here.
    Data().nickname = "Зоя 走り屋 🏁";
    Data().progress.onlineScore = 420;
    Data().rivals_3[1]->raceTypes[0].haveBeaten = true;
    Data().dailyRewardCloudData.dayMissionStates[4].state = DayMissionState::Missed;
    // The whole record is compared after the restart, which also covers fields that have no check
    // of their own below.
    const std::string before = Data().GetDataForSaving();

    Restart();

    EXPECT_EQ(Unnumbered(Data().GetDataForSaving()), Unnumbered(before));
    const Car& restored = *Data().garageSpaces[3];
    EXPECT_EQ(restored.Slot(CarParts::Wheel), nullptr);
    EXPECT_EQ(restored.Slot(CarParts::Hood)->color, car->Slot(CarParts::Hood)->color);
    EXPECT_EQ(restored.gearSet, car->gearSet);
    EXPECT_EQ(restored.topspeed, car->topspeed);
    EXPECT_EQ(restored.engineHealth, 41.5f);
    EXPECT_EQ(Data().nickname, "Зоя 走り屋 🏁");
    // Only onlineScore was set above; loading brings tempScore to the same 420.
    EXPECT_EQ(Data().tempScore, 420);
}

TEST_F(SaveTest, TheFileKeepsItsEncodingAndItsKeys) {
    Data().SaveDataToLocal("{\"coins\":1}");
    // A shorter text over a longer one: any leftover of the first would show in the exact
    // comparison.
    Data().SaveDataToLocal("{}");
    // Each byte becomes eight binary digits with a space between bytes: '{' is 123 or 01111011,
    // '}' is 125 or 01111101.
    EXPECT_EQ(FileText(), "01111011 01111101");

    Data().SaveData();
    const Json record = Json::Parse(SaveFile::FromBinary(*FileText()));
    // Keys are pinned with their odd spellings because a value is found by its key alone. Renaming
    // one would lose that value from existing saves, as the renamed keys in a later test show.
    EXPECT_THAT(KeysOf(record),
                testing::StartsWith("year month day coins diamonds selectedCar selectedAvathar nickname xp"));
    EXPECT_THAT(KeysOf(record), testing::EndsWith("carBlueprintEntries _saveGameVersion ownerUserId isGuest saveSequence repairs"));
    // The two checks above see just the ends of the list; the count notices a key added or dropped
    // in the middle.
    EXPECT_EQ(record.Size(), 56);
    const Json& car = record["ownedCars"][0];
    EXPECT_THAT(KeysOf(car), HasSubstr("rearFenderColour rims flameThrower flameThrowerColor rimLightValue rimsColour "
                                       "skirt skritColour spoiler"));
    EXPECT_EQ(KeysOf(car["gears"]["gears"][0]), "gear torque speed perfectshifted gearTweak");
    EXPECT_EQ(KeysOf(car["bodyColour"]), "r g b a");
    EXPECT_EQ(car["nos"].Int(), -1);
    EXPECT_EQ(record["ownerUserId"].String(), "GUEST");
}

TEST_F(SaveTest, TheLevelSpeedsOfAnEmptyGarageSurvive) {
    Data().SetDefault();
    Data().SetLevelSpeeds();
    Restart();
    // An empty garage leaves the lowest float, about -3.4e38, which must pass through JSON text
    // and back without changing.
    EXPECT_EQ(Data().levelSpeed, std::numeric_limits<float>::lowest());
}

TEST_F(SaveTest, AnOldRecordIsCompletedAndMigrated) {
    // The -1 in both numbers is taken as 0, and the null list becomes one of 14 entries with the
    // first set. The tutorial counts as played although the record does not mention it.
    Data().SetLoadedData(GameDataForSaving::Parse(
        R"({"_onlineScore":-1,"_launchNotShown":-1,"ownedSpaces":[true,false,true,false,false,false],"rankRewards":null})"));
    EXPECT_EQ(Data().progress.onlineScore, 0);
    EXPECT_EQ(Data().launchNotShown, 0);
    EXPECT_EQ(std::ranges::count(Data().ownedSpace, true), 2);
    EXPECT_EQ(Data().rankReward.size(), 14);
    EXPECT_TRUE(Data().rankReward[0]);
    EXPECT_TRUE(Data().gameInitialSettings.garageTutorialPlayed);
    ASSERT_TRUE(Data().SelectedCar()) << "a record without cars keeps the garage";

    Data().SelectedCar()->engineHealth = 30;
    // Taken while the health is 30 and reused in each pass, so what an earlier pass did to the car
    // has no influence on the next.
    GameDataForSaving record = Data().GetDataForSavingClass();
    // Version parts compare as numbers. As text, 3.4.85 and 3.10.0 would both sort before 3.4.9
    // and have their health reset to 100 instead of keeping 30.
    for (const auto& [version, health] : {std::pair{"", 100}, {"3.4.9", 100}, {"3.4.85", 30}, {"3.10.0", 30}}) {
        record._saveGameVersion = version;
        Data().SetLoadedData(record);
        EXPECT_EQ(Data().SelectedCar()->engineHealth, health) << version;
    }
}

TEST(SavedParts, ALoneElectricPartCountsAsTheStockOne) {
    PartList parts;
    for (int i = 0; i < 4; ++i) parts.push_back(CustPart::Create(CarParts::ECU));
    Collection::CarData::SetPartnum(parts);
    parts[3]->parttype = "BCU";
    // Asked for alone, index 3 comes back as 0. Next to index 0 it stays 3, while 9, past the end
    // of the four parts, is dropped. -1 passes through unchanged.
    EXPECT_THAT(GetIndOfParts(GetPartsOfInd(parts, {3})), ElementsAre(0));
    EXPECT_THAT(GetIndOfParts(GetPartsOfInd(parts, {0, 9, 3})), ElementsAre(0, 3));
    EXPECT_THAT(GetIndOfParts(GetPartsOfInd(parts, {-1})), ElementsAre(-1));
}

TEST_F(SaveTest, AdoptingARecordReplacesTheWholeGarage) {
    const GameDataForSaving oneCar = Data().GetDataForSavingClass();
    Scenario::GiveCar(CarModel::Supra);
    // Space 1 holds the Supra by now. A load that just filled the spaces named in the record would
    // leave it standing there.
    Data().SetLoadedData(oneCar);
    EXPECT_EQ(Data().garageSpaces[1], nullptr);
}

TEST_F(SaveTest, ACarBuildSurvivesRestarts) {
    Scenario::GiveCar(CarModel::Polo)->carBuildingInProgress = true;
    // The second restart begins from loaded state, so a flag that is read but not written again
    // would be lost there.
    Restart();
    Restart();
    EXPECT_FALSE(Data().garageSpaces[0]->carBuildingInProgress);
    EXPECT_TRUE(Data().garageSpaces[1]->carBuildingInProgress);
}

TEST_F(SaveTest, ADecalNeedsItsOwnImages) {
    const std::string image = "0f8fad5b-d9cb-469f-a165-70867728950e";
    WriteFileAtomically(Data().DecalFolder() / (image + ".png"), "");
    WriteFileAtomically(dataFolder / "outside.png", "");
    GameDataForSaving record = Data().GetDataForSavingClass();
    // The first name has a file in the decal folder, the second climbs out of it to a picture that
    // does exist, and the third is well formed but has no file.
    for (const std::string& name : {image, std::string("../outside"), Replace(image, "0", "1")}) {
        record.decals.decals.push_back(
            {Scenario::kStarterCar, {{CarParts::Body, {"none", "none", name, "none", "none"}}}, name});
    }
    record.ownedCars->front().decal = image;
    Data().SetLoadedData(GameDataForSaving::Parse(record.ToJson()));

    const auto& decals = Data().collection.carData2.Get(Scenario::kStarterCar).decals;
    // Decals with missing pictures are kept in their place and flagged, not dropped, so the
    // indices below match the order of the names.
    ASSERT_EQ(decals.size(), 3);
    EXPECT_EQ(Data().SelectedCar()->decal, decals[0]);
    EXPECT_FALSE(decals[0]->correpted);
    EXPECT_TRUE(decals[1]->correpted);
    EXPECT_TRUE(decals[2]->correpted);
}

TEST_F(SaveTest, AnUnreadableFileIsSetAsideAndCountsAsNone) {
    const std::string good = *FileText();
    // Each text must fail as a whole: cut short, wrong digits, a group of nine digits, a root that
    // is no object, fields of the wrong type, and nesting 200,000 deep, which could exhaust the
    // stack of a recursive parser. 01100011 is the letter c, which the key "coins" is sure to
    // contain.
    const std::string broken[]{
        "",
        good.substr(0, good.size() / 2),
        Replace(good, "01100011", "0110002x"),
        "100000000",
        SaveFile::ToBinary("[]"),
        SaveFile::ToBinary(R"({"coins":"many"})"),
        SaveFile::ToBinary(R"({"coins":12.5})"),
        SaveFile::ToBinary(R"({"ownedCars":[7]})"),
        SaveFile::ToBinary(R"({"ownedCars":{"GaragePos":0}})"),
        SaveFile::ToBinary(std::string(200'000, '[') + std::string(200'000, ']')),
    };
    for (const std::string& text : broken) {
        PutFile(text);
        EXPECT_FALSE(Data().LoadDataFromLocal()) << text.substr(0, 60);
    }
    // A permutation needs equal counts, so this also shows that no file set aside overwrote
    // another, although the loads follow each other quickly.
    EXPECT_TRUE(std::ranges::is_permutation(Kept("unreadable"), broken));
}

TEST_F(SaveTest, AReadableFileThatWouldLoseSomethingIsCopiedOnce) {
    // Negative zero equals zero but is written differently. The undamaged file must still count as
    // lossless, or its copy would turn up in the final comparison.
    Scenario::GiveCar(CarModel::Supra)->finalDriveValue = -0.0f;
    Data().SaveData();
    const std::string good = SaveFile::FromBinary(*FileText());
    EXPECT_EQ(Data().LoadDataFromLocal()->CarCount(), 2);

    // Damage costs just what it touches: without "ownedCars" no car is left, without "diamonds"
    // both stay, and a car in space 99 or a second one in space 0 is dropped, leaving one.
    const std::pair<std::string, int> damagedAndCarsLeft[]{
        {Replace(good, "ownedCars", "ownedCarr"), 0},
        {Replace(good, "diamonds", "diamondr"), 2},
        {Replace(good, R"("GaragePos":1)", R"("GaragePos":99)"), 1},
        {Replace(good, R"("GaragePos":1)", R"("GaragePos":0)"), 1},
    };
    std::vector<std::string> files;
    for (const auto& [json, cars] : damagedAndCarsLeft) {
        PutFile(files.emplace_back(SaveFile::ToBinary(json)));
        // The second read finds the same file again and must not copy it again: four files in,
        // four copies out.
        for (int read = 0; read < 2; ++read) EXPECT_EQ(Data().LoadDataFromLocal()->CarCount(), cars);
    }
    EXPECT_TRUE(std::ranges::is_permutation(Kept("original"), files));
}

TEST_F(SaveTest, ALossySaveIsReplacedOnlyOnceItsCopyIsWritten) {
    const std::string lossy = SaveFile::ToBinary(Replace(SaveFile::FromBinary(*FileText()), "diamonds", "diamondr"));
    PutFile(lossy);
    SimulateFullDisk(true);
    ASSERT_TRUE(Data().LoadDataFromLocal());
    // The copy cannot be written, so this save has to hold back. Replacing the file now would
    // destroy the last text that still holds the unread value.
    Data().SaveData();
    EXPECT_EQ(FileText(), lossy);
    SimulateFullDisk(false);
    Data().SaveData();
    EXPECT_NE(FileText(), lossy);
    // The copy must be the lossy text itself, not the save that has just replaced it.
    EXPECT_THAT(Kept("original"), ElementsAre(lossy));
}

// Every whole number of a save in turn becomes the same absurd one.
TEST_F(SaveTest, AbsurdNumbersLeaveAPlayableGame) {
    // Every number left in the text costs two full loads, so the long lists are cut down first.
    GameDataForSaving small = Data().GetDataForSavingClass();
    small.ownedParts->resize(1);
    small.rivalDetails = {};
    small.dailyRewardcloudData.reset();
    const std::string good = small.ToJson();
    int tried = 0;
    for (std::size_t at = good.find(':'); at != std::string::npos; at = good.find(':', at + 1)) {
        // A number begins right after the colon, or one character later inside an array, so of a
        // list of numbers the first is tried. In "xp":5, the range is just the 5.
        const std::size_t first = at + (good[at + 1] == '[' ? 2 : 1),
                          end = good.find_first_not_of("-0123456789", first);
        // end equals first when no digits follow, as before a text or an object. A dot marks a
        // fraction, and a quote three places before the colon means a key of one letter, as in
        // "r":.
        if (end == first || good[end] == '.' || good[at - 3] == '"')
            continue;  // Not colours: they are many and harmless.
        for (const char* absurd : {"2147483647", "-2147483648"}) {
            // The trace shows up to 20 characters before the colon; min keeps the unsigned start
            // from wrapping below zero near the beginning.
            SCOPED_TRACE(good.substr(at - std::min<std::size_t>(at, 20), 21) + absurd);
            // Works on a fresh copy of the good text, so one number is wrong at a time.
            Data().SetLoadedData(GameDataForSaving::Parse(std::string(good).replace(first, end - first, absurd)));
            const GameData& game = Data();
            ASSERT_NO_THROW(game.avatarPics.at(game.selectedAvathar));
            ASSERT_GT(game.progress.GetXpRange(), 0);
            ASSERT_GT(game.GetWinningCoinAmount(), 0);
            ASSERT_LE(game.musicVolume, Volume::HundredPersent);
            ASSERT_EQ(game.purchased.carData2.Count(), game.initialPurchased.carData2.Count());
            ASSERT_EQ(game.SelectedCar(), game.garageSpaces[0]);
            // An absurd garage position can cost the car itself, and then both sides above are
            // null; a car that does remain must have its essential parts.
            if (const CarPtr car = game.SelectedCar()) {
                ASSERT_TRUE(car->engine() && car->suspension() && car->brake() && car->HUD);
            }
            ++tried;
        }
    }
    // Guards against a scan that skips everything. Trials come in pairs, so this asks for at least
    // 76 numbers.
    EXPECT_GT(tried, 150);
}

// Whole numbers beyond an int and texts beyond any the game writes cost only themselves.
TEST_F(SaveTest, NumbersOutOfRangeAreClampedAndLongTextsCut) {
    const std::string nickname(50'000, 'n');
    // Coins and diamonds end at 0 and 2,000,000,000, xp at 0 and 100,000. 2147483648 is one more
    // than an int holds, so it has to be clamped before it is narrowed. The last case shows that
    // ordinary numbers pass unchanged.
    const struct {
        const char* json;
        int coins, diamonds, level;
    } cases[]{
        {R"({"coins":99999999999999999999,"diamonds":-7,"xp":1e30})", 2'000'000'000, 0, 100'000},
        {R"({"coins":-99999999999999999999,"diamonds":2147483648,"xp":-3})", 0, 2'000'000'000, 0},
        {R"({"coins":12,"diamonds":34,"xp":5})", 12, 34, 5},
    };
    for (const auto& [json, coins, diamonds, level] : cases) {
        SCOPED_TRACE(json);
        std::string text = json;
        // Position 1 is just behind the opening brace; the inserted pair brings its own comma.
        text.insert(1, fmt::format(R"("nickname":"{}",)", nickname));
        const std::optional<GameDataForSaving> record = GameDataForSaving::Parse(text);
        Data().SetLoadedData(*record);
        EXPECT_EQ(Data().progress.Coins(), coins);
        EXPECT_EQ(Data().progress.Diamonds(), diamonds);
        EXPECT_EQ(Data().progress.xp, level);
        EXPECT_EQ(Data().nickname, nickname.substr(0, 256));
    }
}

TEST_F(SaveTest, AGearListOfAnImpossibleLengthLeavesTheStockOne) {
    const Gears stock = Data().SelectedCar()->gearSet;
    GameDataForSaving record = Data().GetDataForSavingClass();
    for (const std::size_t length : {200, 1, 0}) {
        record.ownedCars->front().gears.gears.resize(length);
        Data().SetLoadedData(record);
        // The whole stock set must remain, not a list cut or padded to fit.
        EXPECT_EQ(Data().SelectedCar()->gearSet, stock) << length;
    }
}

TEST_F(SaveTest, AFullDiskLeavesTheOldSave) {
    const std::string before = *FileText();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half the old size cannot hold a new save of about the same length. Only the soft limit is
    // lowered, so it may be raised again afterwards.
    const rlimit full{before.size() / 2, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default; once ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Data().GiveMoney(1, 0);
    Data().SaveData();
    // Read before the limit is lifted, because FileText drains the queue and the save must meet
    // the limit while it is written.
    const std::optional<std::string> after = FileText();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_TRUE(after == before);
}

// Saves that fail are said so on screen and tried again; the last good save stays until one works.
TEST_F(SaveTest, FailingSavesShowAWarningAndLoseNothingOnceSpaceReturns) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);
    // Each entry switches its fault on with true and off with false, so one loop serves both.
    const std::pair<const char*, std::function<void(bool)>> failures[]{
        {"full disk", [](bool full) { SimulateFullDisk(full); }},
        {"file too large",
         [&](bool full) {
             // With nine characters to a byte of JSON, 1000 bytes hold about 111, far less than a
             // full record.
             const rlimit small{1000, usual.rlim_max};
             setrlimit(RLIMIT_FSIZE, full ? &small : &usual);
         }},
    };
    for (const auto& [name, fail] : failures) {
        SCOPED_TRACE(name);
        Data().SaveData();
        const std::string before = *FileText();
        fail(true);
        Data().GiveMoney(100, 0);
        Data().SaveData();
        Run(0.5f);
        EXPECT_TRUE(UiProbe::ShowsText("Saving fails"));
        EXPECT_EQ(FileText(), before);
        // The gift is still in memory although the file lacks it; this is the sum the restart must
        // bring back.
        const int coins = Data().progress.Coins();
        fail(false);
        // No save is asked for here. The retry has to come by itself, and the vanished warning
        // shows that it worked before the restart.
        Run(SaveWarning::kRetrySeconds + 0.5f);
        EXPECT_FALSE(UiProbe::ShowsText("Saving fails"));
        Restart();
        EXPECT_EQ(Data().progress.Coins(), coins);
    }
}

TEST_F(SaveTest, ADeletedSaveStaysDeleted) {
    const Path file = Data().SaveFilePath();
    Data().SaveData();
    Data().DeleteSavedDatas();
    // Neither a later save nor the engine's shutdown may bring the file back.
    Data().SaveData();
    RestartEngine();
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace zv
