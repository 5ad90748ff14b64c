/*
 * Checks how versions are compared, then launches the game with chosen settings and looks at what
 * the menu shows or what the settings return. Two sources are involved: the values published on
 * the server, which drive the update prompt and the prices, and RemoteSettings, which drives the
 * store panel and the typed reads. A settings file, when a test names one, is given to both.
 * Launch publishes, restarts and opens the menu in that order, while OpenMenu alone stands for a
 * later scene load in the same run.
 */
#include "core/model/GameEconomy.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/base/Json.h"
#include "engine/storage/Files.h"
#include "engine/ui/UiProbe.h"
#include "online/config/FirebaseRemoteConfigHandler.h"
#include "online/config/RemoteConfigManager.h"
#include "services/backend/local/LocalBackend.h"
#include "services/config/LocalRemoteSettings.h"
#include "support/GameTest.h"

namespace zv {
namespace {

TEST(VersionComparison, ReadsWholePartsAndCountsOtherTextsAsNewerWhenTheyDiffer) {
    struct Case {
        const char *remote, *local;
        bool newer;
    };
    // Parts compare as numbers, so 3.10 is newer than 3.9, and an extra part makes 3.4.0 newer
    // than 3.4. Texts with an empty part, a sign or a space are not versions and count as newer
    // unless both sides are equal.
    for (const Case& c : {Case{"3.4.85", "3.4.23", true}, {"3.4.23", "3.4.85", false}, {"3.4.85", "3.4.85", false},
                          {"3.10", "3.9", true}, {"3.9", "3.10", false}, {"3.4.0", "3.4", true}, {"3.4", "3.4.0", false},
                          {"4.0.0.1", "4.0.0", true}, {"next", "3.4.23", true}, {"", "3.4.23", true}, {"3..4", "3.4", true},
                          {"3", "3", false}, {"1.2.3.4.5", "1.2.3.4.5", false}, {"-1.0", "1.0", true}, {"3.4 ", "3.4", true}}) {
        EXPECT_EQ(FirebaseRemoteConfigHandler::IsNewerVersion(c.remote, c.local), c.newer) << c.remote << " against " << c.local;
    }
}

class RemoteConfiguration : public GameTest {
protected:
    RemoteConfiguration() { Scenario::GivePlayer(); }

    // The server's values, then a new run of the game on this version and platform, in the menu.
    void Launch(const std::string& installed, std::vector<std::pair<std::string, Json>> published = {},
                const std::string& onPlatform = "desktop") {
        // Waits for each value to be stored, so that the new run's fetch finds it. Values stay
        // published for later launches in the same test, which need to pass only what changes.
        for (auto& [key, value] : published) Await(Server().PublishConfig(key, value));
        version = installed;
        platform = onPlatform;
        Restart();
        if (!settingsFile.empty()) {
            Server().ReadConfigFrom(settingsFile);  // Before the start's fetch has come back.
            RemoteSettings::Use(std::make_unique<LocalRemoteSettings>(settingsFile));
        }
        OpenMenu();
    }
    void OpenMenu() {
        Scenes::LoadNow(SceneNames::kMenu);
        Frames();
        LoadingAndUnloading::instance->Load();
        Run(1.5f);
    }
    static bool Shown(const std::string& name) { return UiProbe::IsShown(*UiProbe::Find(name)); }

    // Left empty, it means that only published values count. A test that uses it sets it before
    // calling Launch.
    std::filesystem::path settingsFile;
};

TEST_F(RemoteConfiguration, PromptsForANewerVersionWhenTheServerForcesIt) {
    Launch("3.4.23", {{"force_update", true}, {"Version", "3.4.85"}});
    ASSERT_TRUE(Shown("UpdatePrompt"));
    EXPECT_TRUE(UiProbe::ShowsText("A new version of the game is available!"));
    Tap("UpdateLater");
    Run(0.5f);
    EXPECT_FALSE(Shown("UpdatePrompt"));
    OpenMenu();
    EXPECT_TRUE(Shown("UpdatePrompt")) << "back after the next scene load";

    // The forced update and the 3.4.85 published above still hold. The mandatory flag only takes
    // away the button for later.
    Launch("3.4.23", {{"mandatory_update", true}});
    EXPECT_TRUE(Shown("UpdatePrompt"));
    EXPECT_FALSE(Shown("UpdateLater"));

    Launch("3.4.23", {{"Version", "next"}});
    EXPECT_TRUE(Shown("UpdatePrompt"));
    // Both flags are still on, so it is the older server version alone that keeps the prompt away.
    Launch("3.4.85", {{"Version", "3.4.23"}});
    EXPECT_FALSE(Shown("UpdatePrompt"));
    Launch("3.4.85", {{"Version", "3.4.85"}});
    EXPECT_FALSE(Shown("UpdatePrompt"));
    // The version is newer and the mandatory flag is still set, but without force_update there is
    // no prompt.
    Launch("3.4.23", {{"force_update", false}, {"Version", "3.4.85"}});
    EXPECT_FALSE(Shown("UpdatePrompt"));
}

// The prompt comes back in whichever scene the player goes to next, so each one holds it.
TEST(UpdatePrompt, EverySceneHasOne) {
    for (const Json& scene : Json::LoadAsset(AssetPath("scenes/index.json"))) {
        const std::string file = ReadAsset(AssetPath("scenes/" + scene.String() + ".xml"));
        // This is a search for the exact text, so the same tag with other spacing or quotes would
        // fail.
        EXPECT_NE(file.find("<prefab use=\"online/update-prompt\"/>"), std::string::npos) << scene.String();
    }
}

TEST_F(RemoteConfiguration, ScalesPricesWithinTheEconomysBounds) {
    // The multiplier is held between 0.1 and 5: 7.5 turns 1000 into 5000, and 0.05 turns 10000
    // into 1000.
    Launch("3.4.23", {{"price_multiplier", 7.5}});
    EXPECT_EQ(GameEconomy::ApplyPriceMultiplier(1000), 5000);
    Launch("3.4.23", {{"price_multiplier", 0.05}});
    EXPECT_EQ(GameEconomy::ApplyPriceMultiplier(10000), 1000);
}

TEST_F(RemoteConfiguration, ADesignersFileLiesOverThePublishedValuesAndABrokenOneIsLeftOut) {
    settingsFile = dataFolder / "remote-config.json";
    WriteFileAtomically(settingsFile, R"({"force_update": true, "Version": "3.9.0"})");
    Launch("3.4.23", {{"force_update", false}});
    EXPECT_TRUE(Shown("UpdatePrompt"));
    // The unquoted 3.9.0 is not valid JSON. The whole file is dropped, including its readable
    // force_update, and the published false applies again.
    WriteFileAtomically(settingsFile, "{\n  \"force_update\": true,\n  \"Version\": 3.9.0\n}");
    Launch("3.4.23");
    EXPECT_FALSE(Shown("UpdatePrompt")) << "only what was published";
}

// The store's version texts reach only phones; a cached answer is no news.
TEST_F(RemoteConfiguration, ShowsTheStoreUpdateOnAPhoneWithAnOlderVersion) {
    settingsFile = dataFolder / "remote-config.json";
    // The testing entry holds a higher version than any installed here, so reading the wrong
    // environment would bring up the panel where it must stay hidden. The doubled braces are fmt's
    // escape for single ones.
    const auto publish = [&](const std::string& android) {
        WriteFileAtomically(settingsFile, fmt::format(R"({{"environments": {{"zorvane-production": {{"androidVersionString": "{}"}},
                                                         "zorvane-testing": {{"androidVersionString": "9.9"}}}}}})", android));
    };
    publish("3.5.0");
    Launch("3.4.23", {}, "android");
    EXPECT_TRUE(Shown("AppUpdatePanel"));
    Tap("AppUpdateLater");
    EXPECT_FALSE(Shown("AppUpdatePanel"));
    OpenMenu();
    EXPECT_TRUE(Shown("AppUpdatePanel")) << "a later scene's panel is wired as well";
    Tap("AppUpdateLater");
    EXPECT_FALSE(Shown("AppUpdatePanel"));

    // An empty text means no store version here, although IsNewerVersion would count it as newer.
    publish("");
    OpenMenu();
    EXPECT_FALSE(Shown("AppUpdatePanel"));
    publish("3.9");
    Launch("3.10", {}, "android");
    EXPECT_FALSE(Shown("AppUpdatePanel"));
    // The 3.9 in the file is newer than 3.4.23, so only the platform keeps the panel hidden.
    Launch("3.4.23", {}, "desktop");
    EXPECT_FALSE(Shown("AppUpdatePanel"));

    publish("3.5.0");
    runtime->SetOnline(false);
    Launch("3.4.23", {}, "android");
    // Set again after Launch, so that the next menu opens offline even if the restart changed the
    // connection.
    runtime->SetOnline(false);
    OpenMenu();
    EXPECT_FALSE(Shown("AppUpdatePanel")) << "nothing came from the server";
    WriteFileAtomically(settingsFile, "{\n  \"environments\": oops\n}");
    runtime->SetOnline(true);
    OpenMenu();
    EXPECT_FALSE(Shown("AppUpdatePanel")) << "a broken file keeps the defaults";
}

// Each read gives the fetched value of its type, and the default for a missing key, another type or a number too big.
TEST_F(RemoteConfiguration, TypedReadsFallBackToTheirDefaults) {
    settingsFile = dataFolder / "remote-config.json";
    // The value of big is above 2147483647, the largest 32-bit int, so GetInt gives its default
    // while GetLong reads it. The quoted 7 is text and is not converted to a number.
    WriteFileAtomically(settingsFile, R"({"environments": {"zorvane-production": {"text": "hi", "flag": true, "ratio": 0.5,
        "count": 7, "big": 9000000000, "nested": {"a": 1}, "digits": "7"}}})");
    Launch("3.4.23");
    const RemoteSettings& read = RemoteSettings::Current();
    EXPECT_EQ(read.GetString("text"), "hi");
    EXPECT_EQ(read.GetString("flag"), "");
    EXPECT_TRUE(read.GetBool("flag"));
    EXPECT_FALSE(read.GetBool("text"));
    EXPECT_FLOAT_EQ(read.GetFloat("ratio"), 0.5f);
    EXPECT_FLOAT_EQ(read.GetFloat("digits"), 0);
    EXPECT_EQ(read.GetInt("count"), 7);
    EXPECT_EQ(read.GetInt("big"), 0);
    EXPECT_EQ(read.GetInt("missing", 3), 3);
    EXPECT_EQ(read.GetLong("big"), 9000000000);
    EXPECT_EQ(read.GetJson("nested"), R"({"a":1})");
    EXPECT_EQ(read.GetJson("text"), "{}");

    // The manager hands each listener a way to read keys of its own type.
    struct Listener : Object {} listener;
    // Starts at -1 so that a callback that never ran cannot be mistaken for one that read the
    // default 0.
    int count = -1;
    std::string nested;
    RemoteConfigManager::IntCallback.Add(&listener, [&](const RemoteConfigManager::Lookup<int>& lookup) { count = lookup("count"); });
    RemoteConfigManager::JsonCallback.Add(&listener, [&](const RemoteConfigManager::Lookup<std::string>& lookup) {
        nested = lookup("nested");
    });
    Scenes::FindComponent<RemoteConfigManager>()->GetDatas();
    EXPECT_EQ(count, 7);
    EXPECT_EQ(nested, R"({"a":1})");
}

TEST_F(RemoteConfiguration, OffersTheSeasonalGiftUntilItIsClaimed) {
    for (const auto& [level, early] : {std::pair{10, true}, {11, false}}) {
        Data().progress.xp = level;
        OpenMenu();
        Node& gift = *UiProbe::Find("SeasonalNotice");
        EXPECT_FALSE(gift.ActiveSelf());
        RemoteConfigManager::boolUpdate(false);
        EXPECT_FALSE(gift.ActiveSelf());
        RemoteConfigManager::boolUpdate(true);
        EXPECT_TRUE(Shown("SeasonalNotice"));
        EXPECT_EQ(Shown("SeasonalEarly"), early);
        EXPECT_EQ(Shown("SeasonalLate"), !early);
        // Only the level 10 pass goes on to claim the gift. Level 11 checks just the choice of
        // text.
        if (!early) continue;
        const int coins = Data().progress.Coins();
        Tap("ClaimSeasonal");
        Run(0.5f);
        EXPECT_TRUE(Data().christmasRewardRecieved);
        EXPECT_GT(Data().progress.Coins(), coins);
        EXPECT_FALSE(Shown("SeasonalNotice"));
        RemoteConfigManager::boolUpdate(true);
        EXPECT_FALSE(Shown("SeasonalNotice")) << "claimed once";
        // Clears the claim, or the next pass would not be offered the gift.
        Data().christmasRewardRecieved = false;
    }
}

}  // namespace
}  // namespace zv
