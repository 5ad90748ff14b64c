/*
 * Drives signing in through the same prompts and panels a player uses, and checks the messages,
 * events and stored data that result. The fixture records the service's success and failure events
 * in one string, so a test can see their order and notice a repeated one. Futures are kept while
 * the test taps buttons, and awaited once the input they wait for has been given.
 */
#include <gmock/gmock.h>

#include "core/account/CloudCopy.h"
#include "core/account/FireBaseSetup.h"
#include "core/account/GoogleFirebaseAuth.h"
#include "core/account/LoginSignPage.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiProbe.h"
#include "services/backend/local/LocalBackend.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using testing::ElementsAre;

class SignInTest : public GameTest {
protected:
    // The service must exist by now: the reference below is bound after the GameTest base is built
    // and before this body runs.
    SignInTest() {
        service.AfterSuccessfullLogin.Add(&service, [this] { heard += "in "; });
        service.AfterFailedLogin.Add(&service, [this] { heard += "failed "; });
    }

    GoogleFirebaseAuth& service = *GoogleFirebaseAuth::instance;
    std::string heard;
};

TEST_F(SignInTest, ASignInIsAnnouncedOnce) {
    SignIn("Kai");
    EXPECT_THAT(Toasts(), ElementsAre("You are logged in as Kai"));
    EXPECT_EQ(Data().loginType, LoginType::google);
    EXPECT_EQ(Data().ownerUserID, service.user->userId);

    // Signing in again silently succeeds and keeps the owner, but raises no second event, so heard
    // still holds a single entry.
    EXPECT_TRUE(Await(service.OnSignInSilently()));
    Frames(2);
    EXPECT_EQ(Data().ownerUserID, service.user->userId);
    EXPECT_EQ(heard, "in ");
}

TEST_F(SignInTest, ClosingThePromptIsSilent) {
    // The future stays open until the prompt is answered. Cancelling completes it with false and
    // counts as neither success nor failure, so no event or toast follows.
    const Future<bool> signedIn = service.GoogleSignInClick();
    Tap("CancelSignIn");
    EXPECT_FALSE(Await(signedIn));
    Frames(2);
    EXPECT_THAT(Toasts(), ElementsAre());
    EXPECT_EQ(heard, "");
}

TEST_F(SignInTest, AFailureIsShownAndTheOverlayLeaves) {
    // The delay of one second keeps the request pending at the half second mark, where the overlay
    // is looked for.
    Server().SetConditions({.delaySeconds = 1, .failing = true});
    const Future<bool> signedIn = service.GoogleSignInClick();
    Tap("Profiles/Alex");
    Run(0.5f);
    EXPECT_TRUE(UiProbe::ShowsText("Connecting"));
    EXPECT_FALSE(Await(signedIn));
    Run(0.5f);
    EXPECT_FALSE(UiProbe::ShowsText("Connecting"));
    EXPECT_THAT(Toasts(), ElementsAre("Could not sign in. Your game is kept on this device."));
    EXPECT_EQ(heard, "failed ");
}

TEST_F(SignInTest, TheServerClockIsReadThroughAScratchValue) {
    const auto time = Await(service.GetServerTime());
    ASSERT_TRUE(time);
    EXPECT_NEAR(WallClock::SecondsSince(*time), 0, 1);
    // The value written to obtain the time has been removed again, so the node has no children.
    EXPECT_THAT(Await(service.database->ChildKeys({"serverTimeTemp"})), ElementsAre());

    runtime->SetOnline(false);
    EXPECT_FALSE(Await(service.GetServerTime()));
    // Being offline yields no time, but the value from the earlier read stays cached.
    EXPECT_EQ(service.cachedServerTime, time);
}

// Signing up makes the game on the device the new account's, as any sign-in does.
TEST_F(SignInTest, TheEmailPanelSignsUpAndExplainsAWrongPassword) {
    Build("<node><FireBaseSetup/></node>");
    const Node& canvas = Build(R"(<canvas><prefab use="core/LoginSignPage"/></canvas>)");
    // Fills in and submits one page, then lets the reply arrive. The address defaults to a valid
    // one, so both pages use the same account unless a call passes another.
    const auto submit = [&](const std::string& page, const std::string& password,
                            const std::string& email = "zoe@example.org") {
        canvas.Require(page + "/Email").Get<TextInput>()->SetText(email);
        canvas.Require(page + "/Password").Get<TextInput>()->SetText(password);
        Tap(page + "/Buttons/Submit");
        Run(0.3f);
    };
    canvas.GetInChildren<LoginSignPage>()->Open();
    Tap("Switch");
    // An address without an at sign is refused, and the account is created by the second attempt.
    submit("SignUpPage", "long enough", "zoe.example.org");
    EXPECT_TRUE(UiProbe::ShowsText("Invalid Email"));
    submit("SignUpPage", "long enough");
    EXPECT_THAT(Toasts(), ElementsAre("signed up", "logged in"));
    Run(0.5f);
    const std::string account = FireBaseSetup::instance->User->userId;
    // Calling value throws if nothing was uploaded, which ends the test before the fields are
    // compared.
    const GameDataForSaving uploaded = Await(CloudCopy::Read(account)).value();
    EXPECT_EQ(uploaded.coins, 5000);
    EXPECT_EQ(uploaded.ownerUserId, account);
    EXPECT_EQ(uploaded.loginType, LoginType::google);
    EXPECT_EQ(Data().LoadDataFromLocal()->ownerUserId, account);

    // Opening the panel again brings back the login page, so no tap on Switch is needed here.
    canvas.GetInChildren<LoginSignPage>()->Open();
    submit("LoginPage", "a wrong one");
    EXPECT_TRUE(UiProbe::ShowsText("Wrong Password"));
}

}  // namespace
}  // namespace zv
