// Accounts in the local backend's file. Passwords are kept only as Argon2id hashes.
#pragma once

#include "services/backend/Accounts.h"

namespace zv {

class LocalServer;
class Sql;

class LocalAccounts : public Accounts {
public:
    explicit LocalAccounts(LocalServer& home);

    Future<Account> SignInWithToken(std::string identityToken) override;
    Future<Account> SignInWithEmail(std::string email, std::string password) override;
    Future<Account> Register(std::string email, std::string password) override;
    std::optional<Account> CurrentUser() const override;
    Future<> SetDisplayName(std::string name) override;
    Future<> DeleteAccount() override;
    void SignOut() override;

private:
    // `authenticate` gets the Sql connection, which belongs to the server's thread, so it must not
    // touch `signedIn`, which belongs to the main thread.
    Future<Account> SignIn(std::function<Account(Sql&)> authenticate);
    void SetCurrent(std::optional<Account> account);

    // Not owned. LocalBackend::Parts declares its server before its accounts, so the reference
    // stays valid for as long as they live.
    LocalServer& server;
};

}  // namespace zv
