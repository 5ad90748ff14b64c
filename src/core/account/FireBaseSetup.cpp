/*
 * Signs players in and registers them by e-mail. Both paths pass their attempt through `Outcome`,
 * which turns known errors into a message on the failure event and gives back an account or
 * nothing. A registration ends by starting an ordinary login, so the marking and reconciling of
 * the game happen in `Login` alone. `User` must be set before `SaveData` or `LoadPlayerData` is
 * called.
 */
#include "core/account/FireBaseSetup.h"

#include <span>

#include "core/account/CloudCopy.h"
#include "core/account/GoogleFirebaseAuth.h"
#include "core/shell/Persistent.h"
#include "core/state/GameData.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Scenes.h"
#include "services/backend/Backend.h"

namespace zv {
namespace {

using enum AuthError::Code;

struct Explanation {
    AuthError::Code code;
    const char* textKey;
};
// A code missing from the table raises no event. `EmailAlreadyInUse`, for instance, has a row for
// registering but none here.
constexpr Explanation kLoginErrors[]{
    {InvalidEmail, "account.invalid-email"},       {WrongPassword, "account.wrong-password"},
    {UserNotFound, "account.not-found"},           {MissingEmail, "account.missing-email"},
    {MissingPassword, "account.missing-password"},
};
constexpr Explanation kRegisterErrors[]{
    {InvalidEmail, "account.invalid-email"},
    {EmailAlreadyInUse, "account.email-in-use"},
    {WeakPassword, "account.weak-password"},
    {MissingEmail, "account.missing-email"},
    {MissingPassword, "account.missing-password"},
};

// Nothing when the attempt failed; `failed` then hears of the errors that have an explanation.
Async<std::optional<Account>> Outcome(Future<Account> attempt, std::span<const Explanation> explanations,
                                      const Event<const std::string&>& failed) {
    try {
        co_return co_await attempt;
    } catch (const AuthError& error) {
        for (const auto& [code, textKey] : explanations) {
            if (code == error.code) failed(Locale::Text(textKey));
        }
    } catch (const std::exception& error) {
        // Anything other than an `AuthError` is only logged, because the player has no input to
        // correct.
        Log::Warn("The e-mail sign-in failed: {}", error.what());
    }
    co_return std::nullopt;
}

Accounts& Auth() {
    return Backend::Current().GetAccounts();
}

}  // namespace

void FireBaseSetup::Awake() {
    // Only the component that `KeepFirst` accepts listens, so a duplicate does not react to
    // account changes.
    if (KeepFirst(instance, this)) Auth().StateChanged.Add(this, &FireBaseSetup::AuthStateChanged);
}

void FireBaseSetup::AuthStateChanged() {
    // This handler only ever lowers the status; `Login` raises it, once its own attempt has
    // succeeded.
    if (!Auth().CurrentUser()) status = AccessStatus::loggedout;
}

void FireBaseSetup::LoginStart(std::string email, std::string password) {
    StartTask(Login(std::move(email), std::move(password)));
}

void FireBaseSetup::RegisterStart(std::string nickname, std::string email, std::string password) {
    StartTask(Register(std::move(nickname), std::move(email), std::move(password)));
}

Task FireBaseSetup::Login(std::string email, std::string password) {
    const Future<Account> attempt = Auth().SignInWithEmail(email, password);
    const std::optional<Account> account = co_await Outcome(attempt, kLoginErrors, FailedLogin);
    // `User` and `status` are still untouched here, so a failed attempt leaves an earlier sign-in
    // as it was.
    if (!account) co_return;
    User = account;
    status = AccessStatus::loggedin;
    // The same marks and the same reconciliation as any other sign-in: the account's game and this one are weighed
    // by progress, another account's game is set aside, and the one replaced is kept. Marked first, so that whoever
    // hears of the success finds the player signed in.
    GoogleFirebaseAuth::instance->AdoptSignIn(*account);
    SuccessLogin();
    // A failure in here does not undo the sign-in: `SuccessLogin` has already run, and the player
    // stays signed in with `allGameData` unchanged.
    try {
        Async<SyncResult> syncing = GameData::gameData->SyncAfterLogin();
        const SyncResult result = co_await syncing;
        allGameData = result.FinalData;
        if (result.UsedCloudData) Scenes::Load(Scenes::ActiveName());  // Everything on screen shows the old game.
    } catch (const std::exception& error) {
        Log::Error("The cloud save could not be read: {}", error.what());
    }
}

Task FireBaseSetup::Register(std::string nickname, std::string email, std::string password) {
    const Future<Account> attempt = Auth().Register(email, password);
    const std::optional<Account> account = co_await Outcome(attempt, kRegisterErrors, FailedRegister);
    if (!account) co_return;
    User = account;
    try {
        const Future<> named = Auth().SetDisplayName(nickname);
        co_await named;
    } catch (const std::exception&) {
        FailedRegister(Locale::Text("account.name-failed"));
        // Stops before `SuccessRegister` and the login, so `status` is not raised, although `User`
        // already holds the new account.
        co_return;
    }
    SuccessRegister();
    LoginStart(email, password);  // Its reconciliation makes this game the new account's first.
}

Task FireBaseSetup::SaveData(GameDataForSaving record) {
    // `value()` throws when nobody has signed in. It stands outside the `try`, so that mistake is
    // not logged as a failed upload.
    const Future<> written = CloudCopy::Write(User.value().userId, record.ToJson());
    try {
        co_await written;
    } catch (const std::exception& error) {
        Log::Warn("Could not upload the save: {}", error.what());
    }
}

Async<bool> FireBaseSetup::LoadPlayerData() {
    const std::string userId = User.value().userId;
    try {
        const std::optional<GameDataForSaving> record = co_await CloudCopy::Read(userId);
        // An account without a save leaves the previous `allGameData` in place, so callers must
        // look at the result and not at whether the field is filled.
        if (record) allGameData = record;
        co_return record.has_value();
    } catch (const std::exception& error) {
        Log::Warn("Could not read the cloud save: {}", error.what());
        co_return false;
    }
}

}  // namespace zv
