/*
 * Signs a player in under a profile name along one of two paths. A name stored in Preferences
 * gives its token at once; otherwise the chooser prefab is instantiated and the caller waits on
 * its future. The chooser settles that future once, through Choose or, failing that, on its
 * destruction.
 */
#include "services/identity/LocalIdentity.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/Preferences.h"

namespace zv {
namespace {

constexpr std::string_view kTokenPrefix = "local:";
constexpr char kChooserPrefab[] = "core/AccountChooser";
constexpr char kLastProfileKey[] = "LocalProfile";

template <class Error>
Future<std::string> Failure(const char* reason) {
    Future<std::string> result;
    result.Reject(std::make_exception_ptr(Error(reason)));
    return result;
}

}  // namespace

void AccountChooser::Bind(Binder& bind) {
    bind.Action("Choose", this, &AccountChooser::Choose);
    bind.Action("Cancel", this, &AccountChooser::Cancel);
}

void AccountChooser::Choose(const std::string& profile) {
    // A second choice changes neither the stored profile nor the settled token.
    if (token.IsReady()) return;
    Preferences::SetString(kLastProfileKey, profile);
    // Resolved before the node goes, because OnDestroy rejects a token that is still open.
    token.Resolve(LocalIdentity::TokenFor(profile));
    GetNode().Destroy();
}

void AccountChooser::Cancel() {
    // The rejection is left to OnDestroy, so cancelling and losing the prompt in another way end
    // alike.
    GetNode().Destroy();
}

void AccountChooser::OnDestroy() {
    if (!token.IsReady()) token.Reject(std::make_exception_ptr(Cancelled("the prompt was closed")));
}

Identity& Identity::Current() {
    return Runtime::Get<LocalIdentity>();
}

std::string LocalIdentity::TokenFor(const std::string& profile) {
    return std::string(kTokenPrefix) + profile;
}

std::optional<std::string> LocalIdentity::NameIn(const std::string& token) {
    // A bare prefix names nobody: "local:" gives nothing, "local:blue" gives "blue".
    if (!token.starts_with(kTokenPrefix) || token == kTokenPrefix) return std::nullopt;
    return token.substr(kTokenPrefix.size());
}

// As a phone's account does, the profile last chosen on this device signs in without a question; signing out forgets it,
// so the next sign-in asks again.
Future<std::string> LocalIdentity::SignIn(const IdentityRequest& request) {
    if (!Preferences::GetString(kLastProfileKey).empty()) return SignInSilently(request);
    // One prompt at a time: a second caller fails at once and the first keeps waiting.
    if (chooser) return Failure<Cancelled>("the prompt is open already");
    chooser = LoadPrefab(kChooserPrefab)->Instantiate().Get<AccountChooser>();
    return chooser->token;
}

Future<std::string> LocalIdentity::SignInSilently(const IdentityRequest&) {
    const std::string profile = Preferences::GetString(kLastProfileKey);
    // Opens no prompt, and fails with a runtime_error rather than `Cancelled`, so callers can tell
    // the two apart.
    if (profile.empty()) return Failure<std::runtime_error>("no profile has been chosen");
    Future<std::string> token;
    token.Resolve(TokenFor(profile));
    return token;
}

void LocalIdentity::SignOut() {
    Preferences::DeleteKey(kLastProfileKey);
}

}  // namespace zv
