// Identity without a provider: the player picks a local profile, whose name is the token. It proves nothing. The pick is
// remembered on the device until sign-out.
#pragma once

#include <optional>
#include <string>

#include "engine/Runtime.h"
#include "engine/scene/Component.h"
#include "services/identity/Identity.h"

namespace zv {

// The prompt; its prefab lists the profiles. Destroying it cancels the sign-in.
class AccountChooser : public Component {
public:
    void Bind(Binder& bind) override;
    void Choose(const std::string& profile);
    void Cancel();

    Future<std::string> token;

private:
    void OnDestroy() override;
};

class LocalIdentity : public Identity, public System {
public:
    static std::string TokenFor(const std::string& profile);
    static std::optional<std::string> NameIn(const std::string& token);  // Nothing for anything but such a token.

    Future<std::string> SignIn(const IdentityRequest& request) override;
    Future<std::string> SignInSilently(const IdentityRequest& request) override;
    void SignOut() override;

private:
    Ref<AccountChooser> chooser;
};

}  // namespace zv
