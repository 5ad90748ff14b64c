/*
 * Exercises the backend that runs on the player's own machine: accounts, the value tree,
 * documents, remote values and analytics, all through the interfaces the game uses. Calls return
 * futures, and the tests wait on them with Await, which turns a refused call into an exception.
 * Accounts and the tree share one session, so who is signed in decides which nodes a later call
 * may touch. Some tests go around the interfaces and look at the files on disk, their permissions
 * and their locks.
 */
#include "services/backend/local/LocalBackend.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>

#include "core/save/SaveFile.h"
#include "services/backend/Analytics.h"
#include "services/backend/local/Sql.h"

#include "online/config/FirebaseRemoteConfigHandler.h"
#include "services/identity/RandomNonce.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using testing::ElementsAre;

class LocalBackendTest : public GameTest {
protected:
    // The error's code, or 0.
    int Failure(Future<Account> attempt) {
        try {
            // Only an AuthError becomes a code; any other exception passes through and fails the
            // test.
            Await(std::move(attempt));
            return 0;
        } catch (const AuthError& error) {
            return static_cast<int>(error.code);
        }
    }

    Accounts& accounts = Server().GetAccounts();
    Database& tree = Server().GetDatabase();
};

TEST_F(LocalBackendTest, EmailAccountsFailWithTheirCodesAndKeepNoPassword) {
    // The apostrophe would break a statement that pasted the address into its SQL text.
    const std::string email = "o'hara@example.org", password = "correct horse";
    const Account account = Await(accounts.Register(email, password));
    accounts.SignOut();
    // The address differs only in case and still counts as taken.
    EXPECT_EQ(Failure(accounts.Register("O'Hara@example.org", "another one")), 8);
    EXPECT_EQ(Failure(accounts.Register("new@example.org", "short")), 23);
    EXPECT_EQ(Failure(accounts.SignInWithEmail("nobody", password)), 11);
    EXPECT_EQ(Failure(accounts.SignInWithEmail(email, "' OR 1=1 --")), 12);
    // The registration with the short password above left no account behind, so the address is
    // unknown here.
    EXPECT_EQ(Failure(accounts.SignInWithEmail("new@example.org", password)), 14);
    EXPECT_EQ(Failure(accounts.SignInWithEmail("", password)), 37);
    EXPECT_EQ(Failure(accounts.SignInWithEmail(email, "")), 38);
    // An email account cannot be entered through the token call, which asks for no password.
    EXPECT_EQ(Failure(accounts.SignInWithToken("email:" + email)), 4);
    EXPECT_FALSE(accounts.CurrentUser());

    EXPECT_EQ(Await(accounts.SignInWithEmail(email, password)), account);
    // Reads the raw bytes of the database: the Argon2id hash must be there and the password must
    // not appear anywhere.
    const std::string stored = ReadFile(dataFolder / "backend.sqlite").value();
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    EXPECT_EQ(stored.find(password), std::string::npos);

    Await(accounts.DeleteAccount());
    EXPECT_FALSE(accounts.CurrentUser());
    // The code for an unknown address and not the one for a wrong password: the account itself is
    // gone.
    EXPECT_EQ(Failure(accounts.SignInWithEmail(email, password)), 14);
}

TEST_F(LocalBackendTest, OnlyItsOwnerReachesAUsersNode) {
    const std::string owner = Await(accounts.SignInWithToken("local:Alex")).userId;
    Await(tree.Write({"User", owner}, "1"));
    const std::string other = Await(accounts.SignInWithToken("local:Kai")).userId;
    // Tried while the second user is signed in: the node itself, its parent, the root, a key with
    // a slash inside it, and a climb through "..". The wider paths matter because reading or
    // removing a parent would take the owner's node with it.
    const Database::Path refused[]{{"User", owner}, {"User"}, {}, {"User/" + owner}, {"User", other, "..", owner}};
    for (const Database::Path& path : refused) {
        EXPECT_ANY_THROW(Await(tree.Read(path)));
        EXPECT_ANY_THROW(Await(tree.Remove(path)));
    }
    Await(accounts.SignInWithToken("local:Alex"));
    // The value is unchanged, so the refused removals had no effect.
    EXPECT_EQ(Await(tree.Read({"User", owner})), "1");
}

TEST_F(LocalBackendTest, TheTreeReadsAndWritesAtAnyDepth) {
    Await(tree.Write({"Board", "Data", "a"}, R"({"time":9.5,"car":"R34"})"));
    Await(tree.Write({"Board", "Data", "b"}, "[1,2]"));
    // This name begins with the name of the other branch. Removing Board must not take it along,
    // as a match by prefix would.
    Await(tree.Write({"Board2"}, "true"));
    Await(tree.Write({"Board", "Data", "a", "time"}, "8"));
    EXPECT_EQ(Await(tree.Read({"Board", "Data", "a", "car"})), R"("R34")");
    EXPECT_EQ(Await(tree.Read({"Board"})), R"({"Data":{"a":{"time":8,"car":"R34"},"b":[1,2]}})");
    EXPECT_THAT(Await(tree.ChildKeys({"Board", "Data"})), ElementsAre("a", "b"));
    // Text that is not JSON is refused and the old value stays, as the last check shows.
    EXPECT_ANY_THROW(Await(tree.Write({"Board2"}, "{not json")));

    Await(tree.Remove({"Board"}));
    EXPECT_FALSE(Await(tree.Read({"Board", "Data", "b"})));
    EXPECT_EQ(Await(tree.Read({"Board2"})), "true");
}

TEST_F(LocalBackendTest, DocumentsMergeAndPageThroughEqualValues) {
    Documents& documents = Server().GetDocuments();
    const Database::Path entries{"leaderboard", "F", "entries"};
    for (const auto& [id, time] : {std::pair{"d", 9.1f}, {"c", 12.3f}, {"b", 12.3f}, {"a", 14.0f}}) {
        documents.Merge(entries, id, Json().Set("time", time));
    }
    documents.Merge(entries, "d", Json().Set("tagIndex", 3));
    // Has no time, so a query ordered by time leaves it out of both the pages and the count.
    documents.Merge(entries, "timeless", Json().Set("tagIndex", 1));
    EXPECT_EQ(Await(documents.Get(entries, "d"))->fields.Dump(), R"({"time":9.1,"tagIndex":3})");

    // Pages of two put the break between b and c, which share the time 12.3. The order inside the
    // tie comes from the id, and the cursor takes the whole document: by time alone c would be
    // skipped or b repeated.
    DocumentQuery query{.collection = entries, .orderBy = "time", .limit = 2};
    std::string pages;
    for (int page = 0; page < 3; ++page) {
        for (const Document& document : Await(documents.Query(query))) {
            pages += document.id;
            query.startAfter = document;
        }
        pages += '|';
    }
    EXPECT_EQ(pages, "db|ca||");
    // The bound is exclusive: 9.1 and the two 12.3 count, the entry at exactly 14 does not.
    EXPECT_EQ(Await(documents.Count({.collection = entries, .orderBy = "time", .below = 14})), 3);
}

TEST_F(LocalBackendTest, RemoteValuesReplaceDefaultsOnlyOnceActivated) {
    RemoteConfig& config = Server().GetRemoteConfig();
    // The game's own reader sets its defaults once the backend has started: that comes first.
    ASSERT_TRUE(RunUntil([] { return FirebaseRemoteConfigHandler::instance->remoteConfigInitialized; }));
    config.SetDefaults(Json().Set("price", 1.0).Set("Version", "3.5.0"));
    Server().PublishConfig("price", 2.5);
    // Published as a boolean where a string is read; the reader keeps the default instead of
    // converting it.
    Server().PublishConfig("Version", false);
    Await(config.Fetch());
    // Fetching alone changes nothing the game can see; the new price counts from Activate on.
    EXPECT_EQ(config.GetDouble("price"), 1);
    EXPECT_TRUE(config.Activate());
    EXPECT_EQ(config.GetDouble("price"), 2.5);
    EXPECT_EQ(config.GetString("Version"), "3.5.0");
}

TEST_F(LocalBackendTest, CallsAnswerLaterAndFailWithoutANetwork) {
    Server().SetConditions({.delaySeconds = 2});
    // Started while the network is up and still under way when it goes. The last line finds its
    // value, and not the one from the call refused offline.
    const Future<> slow = tree.Write({"a"}, "1");
    Run(1.9f);
    EXPECT_FALSE(slow.IsReady());
    runtime->SetOnline(false);
    EXPECT_ANY_THROW(Await(tree.Write({"a"}, "2")));
    runtime->SetOnline(true);
    EXPECT_EQ(Await(tree.Read({"a"})), "1");
}

// The backend file holds every account's password hash, the data folder the player's saves.
TEST_F(LocalBackendTest, ItsFilesAreTheOwnersAloneAndALinkInTheFolderLeadsNowhere) {
    Await(tree.Write({"a"}, "1"));
    Data().SaveData();
    // The save is written in the background and has to be on disk before its mode is read.
    WorkQueue::DrainAll();
    for (const Path& file : {dataFolder / "backend.sqlite", Data().SaveFilePath()}) {
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0) << file;
        EXPECT_EQ(status.st_mode & 0777, 0600u) << file;
    }

    const Path outside = dataFolder / "outside", log = dataFolder / LocalBackend::kAnalyticsFile;
    WriteFileAtomically(outside, "mine\n");
    // The log must go first, since a link cannot be created over an existing name.
    std::filesystem::remove(log);
    std::filesystem::create_symlink(outside, log);
    Analytics::LogEvent("Planted");
    Await(tree.Read({"a"}));  // After the analytics line, on the same thread.
    EXPECT_EQ(ReadFile(outside), "mine\n");
}

// Quitting while another copy of the game holds the file waits for it once, not once for every pending call.
TEST_F(LocalBackendTest, QuittingWaitsForABusyFileOnceInAll) {
    const Path file = dataFolder / "busy.sqlite";
    Sql other(file);
    // A second connection takes the exclusive lock, so the backend cannot write until the rollback
    // at the end.
    other.Run("BEGIN EXCLUSIVE");
    auto backend = std::make_unique<LocalBackend>(file);
    backend->Start();
    for (int call = 0; call < 4; ++call) backend->GetDatabase().Write({"a"}, std::to_string(call));
    // Real time and not the game's, because the destructor blocks the thread while it waits for
    // the lock. One wait fits into nine seconds; the four pending calls must not each add their
    // own.
    const auto began = std::chrono::steady_clock::now();
    backend.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(9));
    other.Run("ROLLBACK");
}

TEST(RandomNonce, MakesAndDigestsNonces) {
    // The pattern must match the whole text, so it fixes the length as well as the characters. W
    // is not among the capitals.
    EXPECT_THAT(RandomNonce::GenerateRandomString(200), testing::MatchesRegex("[0-9A-VX-Za-z._-]{200}"));
    EXPECT_THROW(RandomNonce::GenerateRandomString(0), std::invalid_argument);
    // The published SHA-256 test value for "abc", written as lowercase hex.
    EXPECT_EQ(RandomNonce::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace zv
