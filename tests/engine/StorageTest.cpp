/*
 * Checks what the engine keeps on disk or takes in from outside: preferences, the lock on the data
 * folder, JSON, string tables, links, times and versions. Tests write damaged or half-finished
 * files into the fixture's data folder and then look at what survives, what is refused and whether
 * the error names the file, line and field. Where a file must be read afresh, the engine is taken
 * down or restarted in between, so the order of writing and restarting matters.
 */
#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/locale/Locale.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesOutliveARunAndATornFileIsSetAside) {
    Preferences::SetFloat("volume", 0.1f);
    RestartEngine();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("volume", "fallback"), "fallback");

    // Ending the engine first puts the torn text in place after the old run is over and before the
    // next one reads it.
    runtime.reset();
    WriteFileAtomically(dataFolder / "preferences.json", R"({"volume": 0.)");
    RestartEngine();
    EXPECT_FALSE(Preferences::HasKey("volume"));
    // The damaged text is kept under another name instead of being lost.
    EXPECT_EQ(ReadFile(dataFolder / "preferences.json.unreadable"), R"({"volume": 0.)");
}

TEST_F(StorageTest, ADataFolderServesOneGameWhichClearsAwayUnfinishedWrites) {
    const Path unfinished = dataFolder / "decals" / (std::string("a.png.7") + kUnfinishedExtension);
    // Looks much like an unfinished write but lacks the engine's own extension, so clearing must
    // leave it alone.
    const Path stranger = dataFolder / "notes.7.tmp";
    // Optional, so that the lock can be released in the middle of the test. The files are written
    // after it is taken, otherwise its own clearing could remove them.
    std::optional<DataFolderLock> first(dataFolder);
    for (const Path& file : {unfinished, stranger}) WriteFileAtomically(file, "half");
    // The refused lock must fail before it clears anything.
    EXPECT_THROW(DataFolderLock{dataFolder}, std::runtime_error);
    EXPECT_TRUE(exists(unfinished)) << "the running game may still be writing it";

    first.reset();
    const DataFolderLock next(dataFolder);
    EXPECT_FALSE(exists(unfinished));
    EXPECT_TRUE(exists(stranger));
}

TEST_F(StorageTest, JsonKeepsOrderShortFloatsAndAsciiAndRefusesAbuse) {
    Json record;
    record.Set("z", 0.1f).Set("a", "é😀\n").Set("speed", INFINITY);
    const std::string text = record.Dump();
    // Keys stay in the order they were set, 0.1f is written in its shortest form, and the emoji,
    // which lies beyond 16 bits, becomes a surrogate pair. JSON has no number for infinity, so it
    // travels as a string that Float turns back.
    EXPECT_EQ(text, R"({"z":0.1,"a":"\u00e9\ud83d\ude00\n","speed":"Infinity"})");
    EXPECT_EQ(Json::Parse(text)["a"], record["a"]);
    EXPECT_EQ(Json::Parse(text)["speed"].Float(), INFINITY);

    // Deep nesting must end in an error and not in an exhausted stack.
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), JsonError);
    // Valid JSON, but above 2147483647, the largest 32-bit int.
    EXPECT_THROW(Json::Parse("4000000000").Int(), JsonError);
}

TEST_F(StorageTest, ABadDataFileNamesFileLineAndField) {
    WriteFileAtomically(dataFolder / "cars.json", "{\"cars\": [\n{},\n{\"price\": 1.5\n}]}");
    const Json data = Json::LoadAsset(dataFolder / "cars.json");
    // Loading succeeds; the error comes when the value is read, so the value has to remember its
    // file, line and path. Index 1 is the second car, on the third line.
    EXPECT_THAT([&] { data["cars"][1]["price"].Int(); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("cars.json:3: cars[1].price: expected a whole")));
}

TEST_F(StorageTest, ATopLevelReadKeepsTheTopValuesAndStillChecksTheRest) {
    WriteFileAtomically(dataFolder / "look.json", "{\"nodes\": {\"a\": [1, {\"b\": 2}]},\n\"rim\": 3, \"paint\": \"#ff0000\"}");
    const Json top = Json::LoadAssetTop(dataFolder / "look.json");
    EXPECT_EQ(top.Keys(), (std::vector<std::string>{"rim", "paint"}));
    EXPECT_THAT([&] { top["paint"].Int(); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("look.json:2: paint")));

    // The double comma sits inside the part that isn't kept, and must still be reported.
    WriteFileAtomically(dataFolder / "look.json", "{\"nodes\": {\"a\":\n [1,, 2]}, \"rim\": 3}");
    EXPECT_THAT([&] { Json::LoadAssetTop(dataFolder / "look.json"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("look.json:2:")));
}

TEST_F(StorageTest, EveryLanguageHasEveryString) {
    Locale::ReadAhead();  // As a launch does: the fallback language's table comes from a thread of its own.
    const auto keysOf = [](const Locale::Language& language) {
        std::vector<std::string> keys;
        for (const Path& file : ListFiles(AssetPath("strings") / language.code, ".json")) {
            const Json table = Json::LoadAsset(file);
            keys.insert(keys.end(), table.Keys().begin(), table.Keys().end());
        }
        // The set difference below needs sorted input.
        std::ranges::sort(keys);
        return keys;
    };
    for (const Locale::Language& language : Locale::Available()) {
        Locale::Select(language.code);
        std::vector<std::string> odd;
        // Holds keys that only one side has, so both missing and surplus strings show up. A key
        // repeated in one language's files shows up too, as the difference counts repeats.
        std::ranges::set_symmetric_difference(keysOf(language), keysOf(Locale::Available().front()),
                                              std::back_inserter(odd));
        EXPECT_THAT(odd, testing::IsEmpty()) << language.code;
        EXPECT_TRUE(std::ranges::all_of(keysOf(language), Locale::Has)) << language.code;
    }
}

TEST_F(StorageTest, OutsideTextIsCheckedBeforeUse) {
    EXPECT_TRUE(Application::OpenLink("https://example.org/policy"));
    for (const char* link : {"file:///etc/passwd", "--help", "http://a b"}) EXPECT_FALSE(Application::OpenLink(link));

    // Now is called twice, so this also relies on the clock standing still between frames.
    EXPECT_EQ(WallClock::FromText(WallClock::ToText(WallClock::Now())), WallClock::Now());
    EXPECT_FALSE(WallClock::FromText("9999-01-01T00:00:00.000Z"));
    // Parts compare as numbers: 10 is above 9, though as text "3.10" would sort first.
    EXPECT_GT(CompareVersions("3.10", "3.9.5"), 0);
    // Two bytes of a three-byte character are left, and each becomes a replacement mark of its
    // own.
    EXPECT_EQ(DecodeUtf8("a\xE2\x82"), U"a\uFFFD\uFFFD");
}

}  // namespace
}  // namespace zv
