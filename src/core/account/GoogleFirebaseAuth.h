// The sign-in service: who is signed in, signing in and out, and the server's clock.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Time.h"
#include "services/backend/Accounts.h"

namespace zv {

class Animator;
class Database;
struct IdentityRequest;

class GoogleFirebaseAuth : public Component {
public:
    enum class LoginStats { loggedIn, loggedOut };

    static inline Ref<GoogleFirebaseAuth> instance;
    static inline bool IsReady = false;  // The backend has started.

    static bool IsSignedIn();       // The service exists and its `status` is `loggedIn`.
    static bool IsAuthenticated();  // The backend has a current account; signing out here leaves that as it is.

    void Bind(Binder& bind) override;

    // Asks the player for an account and signs it in; true when that worked. The sign-in goes on by itself, so the
    // result need not be awaited. Closing the prompt gives false, with no toast and neither event.
    Future<bool> GoogleSignInClick();
    Future<bool> OnSignInSilently();  // The same with the account chosen last, and no prompt.
    // An account that signed in another way, by e-mail, counts as signed in here, so that its game is marked and
    // reconciled as after any sign-in. No toast and no event: the e-mail panel tells the player itself.
    void AdoptSignIn(const Account& account);
    void SignOut();                   // Uploads the game once more.
    void SignOutWithoutSaving();

    // Nothing when it cannot be read.
    Async<std::optional<WallClock::Instant>> GetServerTime();
    std::string CheckImageUrl(const std::string& link) const { return link.empty() ? imageUrl : link; }

    LoginStats status = LoginStats::loggedOut;
    std::optional<Account> user;  // Stays after a sign-out.
    Accounts* auth = nullptr;     // These two belong to the backend, and are set once it has started.
    Database* database = nullptr;
    std::optional<WallClock::Instant> cachedServerTime;
    // One of them runs after the backend has answered a sign-in; both then forget their handlers.
    Event<> AfterSuccessfullLogin, AfterFailedLogin;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Task StartBackend();
    IdentityRequest Configuration() const;
    Task SignInByPrompt(Future<bool> result);
    Task SignInSilently(Future<bool> result);
    Task SignInToBackend(std::string identityToken);
    void ShowOverlay(bool open);
    void Conclude(LoginStats outcome, std::string text);

    Ref<Animator> animator;
    std::string GoogleWebAPI;  // This game's client identifier at the identity provider.
    std::string imageUrl;
    std::string message;
    bool updatedAuth = false;  // `message` waits to be applied.
};

}  // namespace zv
