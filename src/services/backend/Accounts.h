// The backend's accounts, and which of them is signed in on this device.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Event.h"
#include "engine/time/Future.h"

namespace zv {

struct Account {
    std::string userId, email, displayName;

    bool operator==(const Account&) const = default;
};

// How a call of `Accounts` fails when the fault lies in what was asked.
struct AuthError : std::runtime_error {
    enum class Code {
        InvalidCredential = 4,
        EmailAlreadyInUse = 8,
        InvalidEmail = 11,
        WrongPassword = 12,
        UserNotFound = 14,
        WeakPassword = 23,
        MissingEmail = 37,
        MissingPassword = 38,
    };

    AuthError(Code why, const std::string& text) : std::runtime_error(text), code(why) {}
    Code code;
};

class Accounts {
public:
    virtual ~Accounts() = default;

    // Each of these signs the account in.
    virtual Future<Account> SignInWithToken(std::string identityToken) = 0;
    virtual Future<Account> SignInWithEmail(std::string email, std::string password) = 0;
    virtual Future<Account> Register(std::string email, std::string password) = 0;

    // The signed-in account.
    virtual std::optional<Account> CurrentUser() const = 0;
    virtual Future<> SetDisplayName(std::string name) = 0;
    virtual Future<> DeleteAccount() = 0;  // Signs out too.
    virtual void SignOut() = 0;

    Event<> StateChanged;  // `CurrentUser` is another one; raised on the main thread.
};

}  // namespace zv
