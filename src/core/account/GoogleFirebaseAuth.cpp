/*
 * Signs the player in in two stages: the identity provider gives a token, by prompt or silently,
 * and the backend exchanges it for an account. `Conclude` records the outcome at once in `status`,
 * while the toast, the marks on `GameData` and the events wait for the next `Update`. The futures
 * given to callers resolve without waiting for that. The same class reads the server's clock
 * through a scratch value in the database.
 */
#include "core/account/GoogleFirebaseAuth.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/shell/GamePlayLog.h"
#include "core/shell/Persistent.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "services/backend/Backend.h"
#include "services/identity/Identity.h"

namespace zv {
namespace {

constexpr float kToastSeconds = 2;

// Accepts a JSON number, or a string that is a whole number from end to end: "1700" gives 1700,
// while "17x" stops at the x and gives nothing, as do an empty string and a number too large for
// 64 bits.
std::optional<std::int64_t> MillisecondsOf(const Json& value) {
    if (value.IsNumber()) return std::llrint(value.Double());
    if (!value.IsString()) return std::nullopt;
    const std::string& digits = value.String();
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || stop != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// Swallows its errors because the caller already has its answer by then, and a failed clean-up
// must not cost it.
Task RemoveQuietly(Database& database, Database::Path path) {
    try {
        const Future<> removed = database.Remove(path);
        co_await removed;
    } catch (const std::exception& error) {
        Log::Info("A scratch value stays in the database: {}", error.what());
    }
}

}  // namespace

bool GoogleFirebaseAuth::IsSignedIn() {
    return instance && instance->status == LoginStats::loggedIn;
}

bool GoogleFirebaseAuth::IsAuthenticated() {
    return instance && instance->auth && instance->auth->CurrentUser();
}

void GoogleFirebaseAuth::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Field("GoogleWebAPI", GoogleWebAPI);
    bind.Field("imageUrl", imageUrl);
    bind.Action("GoogleSignInClick", this, &GoogleFirebaseAuth::GoogleSignInClick);
}

void GoogleFirebaseAuth::Awake() {
    // Keeps the overlay still until `ShowOverlay` first enables the animator.
    animator->SetEnabled(false);
    KeepFirst(instance, this);
}

void GoogleFirebaseAuth::Start() {
    StartTask(StartBackend());
}

Task GoogleFirebaseAuth::StartBackend() {
    IsReady = false;
    try {
        const Future<> started = Backend::Current().Start();
        co_await started;
        auth = &Backend::Current().GetAccounts();
        // Set last, after the awaited start, so a failed start leaves it false and `auth` as it
        // was.
        IsReady = true;
    } catch (const std::exception& error) {
        Log::Error("The backend could not start: {}", error.what());
    }
    database = &Backend::Current().GetDatabase();
}

IdentityRequest GoogleFirebaseAuth::Configuration() const {
    return {.webClientId = GoogleWebAPI, .requestEmail = true};
}

Future<bool> GoogleFirebaseAuth::GoogleSignInClick() {
    Future<bool> result;
    // The task gets a copy that shares its outcome with the one returned, so resolving either
    // resolves both.
    StartTask(SignInByPrompt(result));
    return result;
}

Future<bool> GoogleFirebaseAuth::OnSignInSilently() {
    Future<bool> result;
    StartTask(SignInSilently(result));
    return result;
}

Task GoogleFirebaseAuth::SignInByPrompt(Future<bool> result) {
    try {
        const Future<std::string> prompt = Identity::Current().SignIn(Configuration());
        const std::string token = co_await prompt;
        // Comes after the token, so a closed prompt throws past it and past `SignInToBackend`: the
        // overlay never opens and `status` keeps its value.
        ShowOverlay(true);
        co_await SignInToBackend(token);
        // `SignInToBackend` handles its own exceptions, so a refusal shows only in `status`.
        result.Resolve(IsSignedIn());
    } catch (const std::exception& error) {
        Log::Info("[GSI] Sign-In cancelled or failed: {0}", error.what());
        result.Resolve(false);
    }
    // Outside the `try`, so the overlay closes after a success and a failure alike.
    ShowOverlay(false);
}

Task GoogleFirebaseAuth::SignInSilently(Future<bool> result) {
    try {
        const Future<std::string> remembered = Identity::Current().SignInSilently(Configuration());
        const std::string token = co_await remembered;
        co_await SignInToBackend(token);
    } catch (const Cancelled&) {
        // Unlike a closed prompt, a silent attempt that is cancelled is concluded, and so ends in
        // a toast and `AfterFailedLogin`.
        Conclude(LoginStats::loggedOut, Locale::Text("account.silent-canceled"));
    } catch (const std::exception&) {
        Conclude(LoginStats::loggedOut, Locale::Text("account.silent-failed"));
    }
    result.Resolve(IsSignedIn());
}

Task GoogleFirebaseAuth::SignInToBackend(std::string identityToken) {
    // Until the backend answers, the player counts as signed out, even if an earlier sign-in had
    // succeeded.
    status = LoginStats::loggedOut;
    try {
        const Future<Account> signingIn = Backend::Current().GetAccounts().SignInWithToken(std::move(identityToken));
        // Must be set before `Conclude`, since `Update` reads the user's id as soon as it finds
        // the status `loggedIn`.
        user = co_await signingIn;
        Conclude(LoginStats::loggedIn, Locale::Text("account.logged-in-as") + user->displayName);
    } catch (const Cancelled&) {
        Conclude(LoginStats::loggedOut, Locale::Text("account.canceled"));
    } catch (const std::exception& error) {
        Log::Warn("The backend refused the sign-in: {}", error.what());  // Its words are for us, not the player.
        Conclude(LoginStats::loggedOut, Locale::Text("account.error"));
    }
}

void GoogleFirebaseAuth::ShowOverlay(bool open) {
    animator->SetEnabled(true);
    animator->SetBool("open", open);
}

void GoogleFirebaseAuth::Conclude(LoginStats outcome, std::string text) {
    status = outcome;
    message = std::move(text);
    updatedAuth = true;
}

void GoogleFirebaseAuth::Update() {
    // Clears the flag before the handlers run, so that a sign-in concluded from within one is
    // still applied by the next `Update`.
    if (!std::exchange(updatedAuth, false)) return;
    GamePlayLog::instance->LogMessage(message, kToastSeconds);
    if (IsSignedIn()) {
        // The marks come before the event, so its handlers already find the game owned by this
        // account.
        GameData& game = *GameData::gameData;
        game.isGuest = false;
        game.loginType = LoginType::google;
        game.ownerUserID = user->userId;
        AfterSuccessfullLogin();
    } else {
        AfterFailedLogin();
    }
    // Handlers serve one attempt: whoever wants to hear of the next sign-in must add them again.
    AfterSuccessfullLogin.Clear();
    AfterFailedLogin.Clear();
}

void GoogleFirebaseAuth::AdoptSignIn(const Account& account) {
    user = account;
    status = LoginStats::loggedIn;
    // These marks match the ones in `Update`; a change to either belongs in both.
    GameData& game = *GameData::gameData;
    game.isGuest = false;
    game.loginType = LoginType::google;
    game.ownerUserID = account.userId;
}

void GoogleFirebaseAuth::SignOut() {
    GameData& game = *GameData::gameData;
    const bool isTheirGame = user && game.MayBelongTo(user->userId);
    SignOutWithoutSaving();
    // Runs after the sign-out, so the record is built from the game as the sign-out leaves it. A
    // game that cannot be this user's is not uploaded, which keeps it out of their save.
    if (isTheirGame) game.SaveDataToFirebase(game.GetDataForSavingClass());
}

void GoogleFirebaseAuth::SignOutWithoutSaving() {
    status = LoginStats::loggedOut;
    GameData::gameData->loginType = LoginType::gust;
    Identity::Current().SignOut();
}

// The server stamps a scratch value with its clock, which is then read back.
Async<std::optional<WallClock::Instant>> GoogleFirebaseAuth::GetServerTime() {
    try {
        Database& tree = Backend::Current().GetDatabase();
        // A new key for each call keeps simultaneous readings from overwriting each other's stamp.
        const Database::Path scratch{"serverTimeTemp", tree.NewKey()};
        const Future<> written = tree.Write(scratch, Database::kServerTimestamp);
        co_await written;
        const auto reading = tree.Read(scratch);
        const std::optional<std::string> value = co_await reading;
        const auto milliseconds = value ? MillisecondsOf(Json::Parse(*value)) : std::nullopt;
        if (!milliseconds) co_return std::nullopt;
        co_await RemoveQuietly(tree, scratch);
        // Changes only on success; a later failure returns nothing but leaves the last good time
        // here.
        cachedServerTime = WallClock::Instant(std::chrono::milliseconds(*milliseconds));
        co_return cachedServerTime;
    } catch (const std::exception& error) {
        Log::Warn("Failed to get server time: {0}", error.what());
        co_return std::nullopt;
    }
}

}  // namespace zv
