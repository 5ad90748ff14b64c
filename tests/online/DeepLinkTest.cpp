/*
 * Follows links into the game along their whole way: which texts count as links, how a second copy
 * hands one to the running copy, and which scene a link opens. Inside the game HandleDeepLink only
 * stores the link, and OnAuthenticationCompleted acts on it, so both are needed before a scene
 * changes. The waiting link and the car to show are kept in static members of DeepLinkManager,
 * which the tests read and reset.
 */
#include <sys/stat.h>

#include "app/Options.h"
#include "core/shell/SceneLoader.h"
#include "engine/storage/LinkInbox.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/UiProbe.h"
#include "frontend/menu/MainMenu.h"
#include "garage/dealership/DealerShip.h"
#include "online/DeepLinkManager.h"
#include "support/GameTest.h"

namespace zv {
namespace {

class DeepLinks : public GameTest {
protected:
    DeepLinks() {
        Scenario::GivePlayer();
        // Static members keep their values from one test to the next, so they are cleared by hand.
        // The neutral scene "Empty" makes sure that a scene change comes from the link.
        DeepLinkManager::hasDeepLink = DeepLinkManager::hasCarIndex = false;
        Scenes::LoadNow("Empty");
        Frames();
    }
    static DeepLinkManager& Links() { return *DeepLinkManager::instance; }
    // The scene that the link leads to, once the sign-in has been reported.
    std::string Follow(const std::string& link) {
        Links().HandleDeepLink(link);
        Links().OnAuthenticationCompleted();
        // The scene change takes time, so the name is read a second later.
        Run(1);
        return Scenes::ActiveName();
    }
};

TEST_F(DeepLinks, FollowTheFirstKeywordInAnyCase) {
    struct Case {
        const char *link, *scene;
    };
    // In "garage-gamemodes" both keywords occur and the earlier one wins; a query behind the
    // keyword does no harm. The first entry names its type because the bare braces after it cannot
    // supply one for the loop.
    for (const Case& c : {Case{"zorvane://DealerShip", "DelearShip"}, {"zorvane://garage-gamemodes", "Garage"},
                          {"zorvane://GAMEMODES?x=1", "Menu"}, {"zorvane://garage", "Garage"}}) {
        EXPECT_EQ(Follow(c.link), c.scene) << c.link;
        EXPECT_FALSE(DeepLinkManager::hasDeepLink);
    }
}

TEST_F(DeepLinks, WaitForTheSignInAndKeepALinkWithoutAKeyword) {
    Links().HandleDeepLink("zorvane://garage");
    Run(1);
    EXPECT_EQ(Scenes::ActiveName(), "Empty") << "not before the sign-in";
    Links().OnAuthenticationCompleted();
    Run(1);
    EXPECT_EQ(Scenes::ActiveName(), "Garage");
    // A second sign-in report must not follow the same link again.
    Links().OnAuthenticationCompleted();
    Run(1);
    EXPECT_EQ(Scenes::ActiveName(), "Garage") << "nothing waits";

    // A text without a keyword opens nothing, so the scene is still the one from the step before,
    // and the link stays stored.
    EXPECT_EQ(Follow("zorvane://../../etc/passwd; rm -rf /"), "Garage");
    EXPECT_TRUE(DeepLinkManager::hasDeepLink);
}

TEST_F(DeepLinks, ArriveFromTheSystemAtTheStartOfAFrame) {
    runtime->ReceiveLink("zorvane://gamemodes");
    // A link from the system is held back until the next frame begins; here no frame has run since
    // it came in.
    EXPECT_FALSE(DeepLinkManager::hasDeepLink);
    Frames();
    EXPECT_EQ(DeepLinkManager::deeplinkURL, "zorvane://gamemodes");
    Links().OnAuthenticationCompleted();
    Run(2);
    ASSERT_EQ(Scenes::ActiveName(), "Menu");
    // The Menu scene normally has more than one page, so the scene's name alone would not show
    // that the link reached the race menu.
    EXPECT_TRUE(MainMenu::menu->RaceMenuObject->ActiveSelf());
    EXPECT_FALSE(MainMenu::menu->MainMenuObject->ActiveSelf());
}

TEST_F(DeepLinks, OpenTheDealershipOnItsSeventhCar) {
    const int coins = Data().progress.Coins();
    ASSERT_EQ(Follow("zorvane://dealership"), "DelearShip");
    EXPECT_EQ(DealerShip::instance->stagedCar, DeepLinkManager::CarIndex);
    // Both flags must be used up, or a later visit to the dealership would jump to this car again.
    // The unchanged coins show that staging a car buys nothing.
    EXPECT_FALSE(DeepLinkManager::hasCarIndex || DeepLinkManager::DealershipLoaded);
    EXPECT_EQ(Data().progress.Coins(), coins);
}

TEST(GameLinks, OnlyTheGamesOwnSchemeShortAndPlain) {
    // The scheme is matched in any case and needs neither slashes nor anything behind the colon. A
    // shorter name, another scheme, a line break and a command-line option are refused.
    for (const auto& [text, game] : {std::pair{"zorvane://dealership", true}, {"ZORVANE:garage", true}, {"zorvane:", true},
                                     {"https://zorvane.example", false}, {"zorvan:x", false}, {"", false},
                                     {"zorvane://a\nb", false}, {"--data-dir=/tmp", false}}) {
        EXPECT_EQ(IsGameLink(text), game) << text;
    }
    // The text is 3008 characters long, 8 of them the scheme and its colon.
    EXPECT_FALSE(IsGameLink("zorvane:" + std::string(3000, 'a')));
}

TEST(LinkHandOver, ReachesTheRunningCopyThroughAnOwnerOnlySocket) {
    const TemporaryFolder folder;
    EXPECT_FALSE(LinkInbox::Send(folder.path, "zorvane://garage")) << "nobody runs";
    EXPECT_TRUE(std::filesystem::is_empty(folder.path)) << "and the sender left nothing";
    {
        // The inner block ends the inbox's life before the folder's, so that the removal of the
        // socket can be checked afterwards.
        LinkInbox inbox(folder.path);
        struct stat status {};
        ASSERT_EQ(::stat((folder.path / LinkInbox::kSocketName).c_str(), &status), 0);
        // The mask drops the file type bits and leaves the permissions: read and write for the
        // owner, nothing for anyone else.
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        EXPECT_FALSE(inbox.Take());
        EXPECT_TRUE(LinkInbox::Send(folder.path, "zorvane://garage"));
        // One character over the limit is refused by the sender and never reaches the inbox: the
        // Take calls below find the first link and then nothing.
        EXPECT_FALSE(LinkInbox::Send(folder.path, std::string(LinkInbox::kLongestLink + 1, 'x')));
        EXPECT_EQ(inbox.Take(), "zorvane://garage");
        EXPECT_FALSE(inbox.Take());
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path)) << "the socket goes with the copy";
}

}  // namespace
}  // namespace zv
