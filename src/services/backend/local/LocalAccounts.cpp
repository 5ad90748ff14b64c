/*
 * Keeps accounts as rows of the local server's SQL database and signs them in by identity token or
 * by e-mail and password. Each operation hands the server a piece of SQL work, which reports a bad
 * request by throwing, and a second function that updates the signed-in account afterwards. That
 * account lives in the server object, and changes of it go through `SetCurrent`, except for a new
 * display name.
 */
#include "services/backend/local/LocalAccounts.h"

#include <sodium.h>

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "services/backend/local/LocalDatabase.h"
#include "services/backend/local/LocalServer.h"
#include "services/identity/LocalIdentity.h"
#include "services/identity/RandomNonce.h"

namespace zv {
namespace {

using enum AuthError::Code;

// In characters as `CharCount` counts them, not in bytes.
constexpr int kShortestPassword = 6;

// An account is found by its login: its identity token, or "email:" and its address, so neither kind reaches the other.
struct StoredAccount {
    Account account;
    std::string passwordHash;
};

std::optional<StoredAccount> FindAccount(Sql& sql, const std::string& login) {
    // The order of the columns matters: the rows are read by position below.
    const auto rows = sql.Run("SELECT id, email, name, password_hash FROM accounts WHERE login = ?", {login});
    if (rows.empty()) return std::nullopt;
    const Sql::Row& row = rows.front();
    return StoredAccount{{row[0], row[1], row[2]}, row[3]};
}

// Keeps an account that has the login already, and gives whichever has it afterwards.
Account AddAccount(Sql& sql, const std::string& login, const StoredAccount& stored) {
    const Account& account = stored.account;
    // A row that has the login already makes this insert do nothing, so the lookup below returns
    // the older account.
    sql.Run("INSERT OR IGNORE INTO accounts VALUES (?, ?, ?, ?, ?)",
            {account.userId, login, account.email, account.displayName, stored.passwordHash});
    return FindAccount(sql, login).value().account;
}

std::string EmailLogin(const std::string& email, const std::string& password) {
    const std::string address = ToLower(Trim(email));
    if (address.empty()) throw AuthError(MissingEmail, "the e-mail address is missing");
    if (password.empty()) throw AuthError(MissingPassword, "the password is missing");
    const std::size_t at = address.find('@');
    // Exactly one @ with something on both sides, and no space: "a@b" passes, while "@b", "a@" and
    // "a@b@c" do not.
    const bool wellFormed = at != std::string::npos && at > 0 && at + 1 < address.size() && at == address.rfind('@') &&
                            address.find(' ') == std::string::npos;
    if (!wellFormed) throw AuthError(InvalidEmail, "that is not an e-mail address");
    return "email:" + address;
}

std::string HashPassword(const std::string& password) {
    // The result is a terminated string that holds the salt and the cost settings too, so
    // verifying needs nothing else, and hashing the same password twice gives different strings.
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("not enough memory to hash the password");
    }
    return hash;
}

std::string IdOf(const std::optional<Account>& account) {
    // Called from within the SQL work, so that being signed out fails the request and not the call
    // that made it.
    if (!account) throw std::runtime_error("nobody is signed in");
    return account->userId;
}

}  // namespace

LocalAccounts::LocalAccounts(LocalServer& home) : server(home) {
    // Only a negative result is a failure; 1 means that the library was initialised before.
    if (sodium_init() < 0) throw std::runtime_error("the system has no source of randomness");
}

Future<Account> LocalAccounts::SignInWithToken(std::string identityToken) {
    return SignIn([token = std::move(identityToken)](Sql& sql) {
        const std::optional<std::string> name = LocalIdentity::NameIn(token);
        if (!name) throw AuthError(InvalidCredential, "the identity token is not valid");
        // The same in every backend file, or a change of file would make the player's own save another account's.
        const std::string userId = RandomNonce::GenerateSHA256NonceFromRawNonce(token);
        // Runs at every sign-in with a token. After the first, the stored row wins, so a name set
        // later with `SetDisplayName` is not overwritten by the one in the token.
        return AddAccount(sql, token, {{userId, ToLower(*name) + "@local.invalid", *name}});
    });
}

Future<Account> LocalAccounts::SignInWithEmail(std::string email, std::string password) {
    return SignIn([email = std::move(email), password = std::move(password)](Sql& sql) {
        const std::optional<StoredAccount> stored = FindAccount(sql, EmailLogin(email, password));
        if (!stored) throw AuthError(UserNotFound, "there is no such account");
        // Zero means that the password matches.
        if (crypto_pwhash_argon2id_str_verify(stored->passwordHash.c_str(), password.data(), password.size()) != 0) {
            throw AuthError(WrongPassword, "the password is wrong");
        }
        return stored->account;
    });
}

Future<Account> LocalAccounts::Register(std::string email, std::string password) {
    return SignIn([email = std::move(email), password = std::move(password)](Sql& sql) {
        const std::string login = EmailLogin(email, password);
        if (CharCount(password) < kShortestPassword) throw AuthError(WeakPassword, "the password is too short");
        // The address keeps its capitals here for display; only the login is in lower case.
        const Account fresh{Random::NewGuid(), std::string(Trim(email)), ""};
        // The new id is random, so getting back a different account means that the login was
        // taken, and the older account stays as it was.
        if (AddAccount(sql, login, {fresh, HashPassword(password)}) != fresh) {
            throw AuthError(EmailAlreadyInUse, "that e-mail address has an account");
        }
        return fresh;
    });
}

Future<Account> LocalAccounts::SignIn(std::function<Account(Sql&)> authenticate) {
    return server.Request(std::move(authenticate), [this](const Future<Account>& done) { SetCurrent(done.Get()); });
}

std::optional<Account> LocalAccounts::CurrentUser() const {
    return server.signedIn;
}

Future<> LocalAccounts::SetDisplayName(std::string name) {
    // Copied now, so the change goes to whoever was signed in at the time of the call.
    const std::optional<Account> account = server.signedIn;
    return server.Request(
        [account, name](Sql& sql) {
            sql.Run("UPDATE accounts SET name = ? WHERE id = ?", {name, IdOf(account)});
        },
        [this, account, name](const Future<>&) {
            // Another account may have signed in meanwhile, and it must not take on this name.
            if (server.signedIn && server.signedIn->userId == account->userId) server.signedIn->displayName = name;
        });
}

Future<> LocalAccounts::DeleteAccount() {
    return server.Request(
        [account = server.signedIn](Sql& sql) {
            // One transaction, so that an account does not vanish while its saved data stays, or
            // the reverse.
            sql.Transact([&] {
                sql.Run("DELETE FROM accounts WHERE id = ?", {IdOf(account)});
                LocalDatabase::Erase(sql, {Database::kUsers, IdOf(account)});  // Nobody could read it again.
            });
        },
        [this](const Future<>&) { SignOut(); });
}

void LocalAccounts::SignOut() {
    SetCurrent(std::nullopt);
}

void LocalAccounts::SetCurrent(std::optional<Account> account) {
    // Compares all the fields, so signing in again to an unchanged account raises no event.
    if (account == server.signedIn) return;
    // Set before the event, so that listeners who ask for `CurrentUser` get the new account.
    server.signedIn = std::move(account);
    StateChanged();
}

}  // namespace zv
