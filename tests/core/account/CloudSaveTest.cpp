/*
 * Plays through the ways a game on the device and its copy in the account can disagree, and checks
 * which one survives. The tests sign in, plant a cloud record directly, change the local progress,
 * then save or reconcile and read the cloud back as a short text. Saving uploads by itself, while
 * SyncAfterLogin decides between the two games and may replace the local one. Devices are imitated
 * by separate data folders that share one backend file. Replaced games are looked for as files
 * beside the save.
 */
#include <gmock/gmock.h>

#include "core/account/CloudCopy.h"
#include "core/account/DataSelectionPopup.h"
#include "core/account/GoogleFirebaseAuth.h"
#include "core/save/SaveFile.h"
#include "engine/ui/UiProbe.h"
#include "services/ads/LocalConsent.h"
#include "services/backend/local/LocalBackend.h"
#include "support/GameTest.h"

namespace zv {
namespace {

class CloudSaveTest : public GameTest {
protected:
    CloudSaveTest() { Scenario::GivePlayer(); }

    static std::string UserId() { return GoogleFirebaseAuth::instance->user->userId; }
    static void SetProgress(int level, float experience) {
        Data().progress.xp = level;
        Data().progress.currentXP = experience;
    }

    // What another device would have left in the signed-in account.
    void PutInCloud(int level, float experience, std::optional<int> sequence = std::nullopt) {
        // Starts from the last record built for the current game, so the planted record differs
        // from it just in the fields set here. It is written past the game's own upload rules and
        // can therefore hold less progress than what it overwrites.
        GameDataForSaving record = *Data().savingData;
        record.nickname = "Cloud";
        record.xp = level;
        record.currentXP = experience;
        record.saveSequence = sequence;
        Await(CloudCopy::Write(UserId(), record.ToJson()));
    }
    // Its numbering aside, which grows with every record built.
    static std::string GameOf(const std::string& json) {
        GameDataForSaving record = GameDataForSaving::Parse(json);
        record.saveSequence.reset();
        return record.ToJson();
    }
    std::vector<std::string> Replaced() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("save.dat.replaced")) names.push_back(name);
        }
        // A directory is listed in no guaranteed order.
        std::ranges::sort(names);
        return names;
    }
    // "name level/experience"
    std::string InCloud() {
        // Lets an upload begun by SaveData finish, or a forbidden one show itself, before the
        // cloud is read.
        Run(0.2f);
        const auto record = Await(Data().GetDataFromFireBase());
        return record ? fmt::format("{} {}/{}", record->nickname, record->xp, record->currentXP) : "nothing";
    }
    // The order matters: the folder is chosen before the engine restarts, the backend is replaced
    // before the services start on it, and the game is continued last, once all of these are in
    // place.
    void StartDevice(const Path& folder, const Path& backendFile) {
        dataFolder = folder;
        RestartEngine();
        Backend::Use(std::make_unique<LocalBackend>(backendFile));
        LocalConsent::Remember(false);
        Scenario::StartServices();
        Scenario::ContinueGame();
    }
};

TEST_F(CloudSaveTest, AGameMovesToASecondDevice) {
    const Path home = dataFolder, shared = home / "shared.sqlite";
    StartDevice(home, shared);
    Scenario::FillGarage();
    SignIn();
    const SyncResult first = Await(Data().SyncAfterLogin());
    // The account is still empty, so there is nothing to take over and the result reports neither
    // success nor cloud data.
    EXPECT_FALSE(first.Success || first.CloudDataExists);
    Data().GiveMoney(123, 0);
    const std::string played = Data().GetDataForSaving();

    StartDevice(home / "second", shared);  // Quitting uploads once more.
    SignIn();
    const SyncResult second = Await(Data().SyncAfterLogin());
    EXPECT_TRUE(second.Success && second.UsedCloudData);
    // Checks the game in memory, and the next line the one written to the second device's folder.
    EXPECT_EQ(GameOf(Data().GetDataForSaving()), GameOf(played));
    EXPECT_EQ(GameOf(Data().LoadDataFromLocal()->ToJson()), GameOf(played));
}

// Each device plays a little, then the other signs in: whatever replaces a device's game, that game is kept beside.
TEST_F(CloudSaveTest, TwoDevicesOfOneAccountNeverLoseAGameWithoutATrace) {
    const Path shared = dataFolder / "shared.sqlite";
    const Path devices[]{dataFolder / "phone", dataFolder / "tablet"};
    // Collects the current save and its replaced copies as comparable JSON. Date, numbering and
    // account fields are cleared because signing in or saving again may change them while the game
    // itself stays the same.
    const auto gamesOn = [](const Path& folder) {
        std::vector<std::string> games;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name != "save.dat" && !name.starts_with("save.dat.replaced")) continue;
            GameDataForSaving record = GameDataForSaving::Parse(SaveFile::FromBinary(*ReadFile(entry.path())));
            record.year = record.month = record.day = 0;
            record.saveSequence.reset();
            record.loginType = LoginType::none;
            record.mainId = record.userId = record.ownerUserId = {};
            record.isGuest = false;
            games.push_back(record.ToJson());
        }
        return games;
    };
    for (int turn = 0; turn < 6; ++turn) {
        SCOPED_TRACE(turn);
        const Path& device = devices[turn % 2];
        StartDevice(device, shared);
        // Turns 0 and 1 are the first starts of phone and tablet, which need a player and have no
        // earlier game to preserve. From turn 2 on a device returns to its own folder.
        if (turn < 2) Scenario::GivePlayer();
        const std::vector<std::string> before = turn < 2 ? std::vector<std::string>() : gamesOn(device);
        SignIn();
        Await(Data().SyncAfterLogin());
        const std::vector<std::string> after = gamesOn(device);
        // Signing in may change which game is current, but each one present before must still be
        // in the save or in a replaced copy.
        for (const std::string& game : before) EXPECT_THAT(after, testing::Contains(game));
        // Set after the sync, so in turn 3 the reconciliation succeeds and just the save that
        // follows it meets a failing server.
        Server().SetConditions({.failing = turn == 3});  // An upload fails now and then.
        // The amount differs by turn, so no two turns add the same sum.
        Data().GiveMoney(100 + turn, 0);
        Data().SaveData();
        Run(0.2f);
        Server().SetConditions({});
    }
}

TEST_F(CloudSaveTest, AProfileKeepsItsGameWithAnotherBackendFile) {
    SignIn();
    // No SaveData follows, so level 7 has to reach the device's save through the restart in
    // StartDevice.
    SetProgress(7, 0);
    StartDevice(dataFolder, dataFolder / "another.sqlite");
    SignIn();
    Await(Data().SyncAfterLogin());
    EXPECT_EQ(InCloud(), "Tester 7/0");
}

TEST_F(CloudSaveTest, AnUploadNeverReplacesMoreProgress) {
    SignIn();
    PutInCloud(10, 500);
    // The cases build on each other. 10/499 is below the cloud's 10/500 and stays out, an equal
    // 10/500 is uploaded, and 11/0 wins because the level counts before the experience. For the
    // same reason 9/900 leaves 11/0 in place.
    const struct {
        int level;
        float experience;
        const char* cloud;
    } saves[]{{10, 499, "Cloud 10/500"}, {10, 500, "Tester 10/500"}, {11, 0, "Tester 11/0"}, {9, 900, "Tester 11/0"}};
    for (const auto& save : saves) {
        SetProgress(save.level, save.experience);
        Data().SaveData();
        EXPECT_EQ(InCloud(), save.cloud);
    }
}

TEST_F(CloudSaveTest, NothingIsUploadedWhenTheCloudCopyCannotBeRead) {
    SignIn();
    PutInCloud(10, 0);
    Server().SetConditions({.failing = true});
    EXPECT_THROW(Await(Data().SyncAfterLogin()), std::runtime_error);
    // Saved while the server still fails. Once it recovers, InCloud waits a moment, so an upload
    // tried again later would be noticed too.
    Data().SaveData();
    Server().SetConditions({});
    EXPECT_EQ(InCloud(), "Cloud 10/0");
    EXPECT_EQ(Data().LoadDataFromLocal()->nickname, "Tester");
}

TEST_F(CloudSaveTest, ACloudCopyThatIsNoRecordIsKeptOnTheDeviceAndReplaced) {
    SignIn();
    // Valid JSON whose level is text, so it can be read from the cloud but not parsed as a record.
    const std::string damaged = R"({"xp":"forty"})";
    Await(CloudCopy::Write(UserId(), damaged));
    EXPECT_TRUE(Await(Data().SyncAfterLogin()).UsedLocalData);
    EXPECT_EQ(InCloud(), "Tester 0/0");
    EXPECT_EQ(ReadFile(Data().SaveFilePath().string() + ".unreadable-cloud"), SaveFile::ToBinary(damaged));
}

// More progress wins; the same progress goes to the game saved last, or to the cloud's when neither record tells.
// The game on the device is kept aside whenever the cloud's replaces it.
TEST_F(CloudSaveTest, MoreProgressWinsAReconciliationAndTheLaterSaveATie) {
    SignIn();
    const struct {
        int experience;
        std::optional<int> localSequence, cloudSequence;
        const char* winner;
        // Counts the copies since the test began, so it rises by one in each case the cloud wins:
        // the third, fourth and sixth.
        std::size_t replacedCopies;
    } cases[]{
        {301, 1, 1000, "Tester 8/301", 0},
        {300, 1000, 999, "Tester 8/300", 0},
        {300, 1000, 1001, "Cloud 8/300", 1},
        {300, std::nullopt, std::nullopt, "Cloud 8/300", 2},
        {300, 5, std::nullopt, "Tester 8/300", 2},
        {299, 5000, 1, "Cloud 8/300", 3},
    };
    for (const auto& [experience, localSequence, cloudSequence, winner, replacedCopies] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", winner, experience, localSequence.value_or(-1), cloudSequence.value_or(-1)));
        PutInCloud(8, 300, cloudSequence);
        SetProgress(8, static_cast<float>(experience));
        Data().nickname = "Tester";  // The cloud's game may have won the case before.
        GameDataForSaving local = Data().GetDataForSavingClass();
        local.ownerUserId = "GUEST";
        // The three games that get replaced hold 1300, 300 and 5299 coins, so their copies differ
        // in content.
        local.coins = experience + (localSequence ? *localSequence : 0);  // Each a game of its own.
        local.saveSequence = localSequence;
        EXPECT_TRUE(Await(Data().SyncAfterLogin(local)).Success);
        EXPECT_EQ(InCloud(), winner);
        EXPECT_EQ(Data().nickname, Await(Data().GetDataFromFireBase())->nickname);
        EXPECT_EQ(Data().LoadDataFromLocal()->ownerUserId, UserId());
        EXPECT_EQ(Replaced().size(), replacedCopies);
    }
}

TEST_F(CloudSaveTest, AnotherAccountsGameNeverWinsAndIsKeptAside) {
    SignIn("Alex");
    SetProgress(30, 0);
    const std::string alexsGame = Data().GetDataForSaving();
    const auto openAlexsGameAs = [&](const std::string& profile) {
        // Alex's game is written after the restart, so that quitting cannot overwrite it, and
        // before ContinueGame, which loads it. Signing in then meets a save owned by someone else.
        Restart();
        Data().SaveDataToLocal(alexsGame);
        Scenario::ContinueGame();
        SignIn(profile);
    };

    openAlexsGameAs("Kai");
    PutInCloud(2, 0);
    Data().SaveData();
    // Level 30 beats level 2 on progress, yet it is not uploaded, because the game belongs to
    // Alex.
    EXPECT_EQ(InCloud(), "Cloud 2/0");
    EXPECT_TRUE(Await(Data().SyncAfterLogin()).UsedCloudData);
    EXPECT_EQ(Data().progress.xp, 2);
    EXPECT_EQ(Runtime::Get<SaveFile>().Read(Data().SaveFilePath().string() + ".other-account")->xp, 30);

    openAlexsGameAs("Mika");  // An account without a save begins a new game.
    Await(Data().SyncAfterLogin());
    EXPECT_EQ(Data().progress.xp, 0);
    EXPECT_EQ(InCloud(), "Tester 0/0");
}

TEST_F(CloudSaveTest, ThePlayersChoiceHoldsAndNothingIsUploadedBeforeIt) {
    const Node& canvas = Build(R"(<canvas><prefab use="core/DataSelectionPopup"/></canvas>)");
    SignIn();
    PutInCloud(12, 0);
    // Begun without waiting, since the result arrives only after a button is tapped.
    const Future<SyncResult> result = Begin(canvas.GetInChildren<DataSelectionPopup>()->Reconcile());
    Run(0.5f);
    EXPECT_TRUE(UiProbe::ShowsText("XP Level : 12"));
    EXPECT_TRUE(UiProbe::ShowsText("No of cars : 1"));
    // Level 40 would outrank the cloud's 12 in a plain save, so an unchanged cloud shows that
    // uploads are held back while the choice is open.
    SetProgress(40, 0);
    Data().SaveData();
    EXPECT_EQ(InCloud(), "Cloud 12/0");

    Tap("Guest/Keep");
    EXPECT_TRUE(Await(result).Success);
    // Keeping the device's game replaces a higher level, because the player chose it. What arrives
    // is the game as it stood when the popup opened, not the level 40 set meanwhile.
    EXPECT_EQ(InCloud(), "Tester 0/0");
}

TEST_F(CloudSaveTest, SigningOutUploadsTheGameAsAGuests) {
    SignIn();
    GoogleFirebaseAuth::instance->SignOut();
    EXPECT_EQ(InCloud(), "Tester 0/0");
    EXPECT_EQ(Await(Data().GetDataFromFireBase())->ownerUserId, "GUEST");

    // The upload made on signing out was the last: more progress saved afterwards stays on the
    // device.
    SetProgress(3, 0);
    Data().SaveData();
    EXPECT_EQ(InCloud(), "Tester 0/0");
}

}  // namespace
}  // namespace zv
