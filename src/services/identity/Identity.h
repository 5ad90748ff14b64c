// The provider that asks the player who they are, and vouches for the answer with a token for the backend.
#pragma once

#include <string>

#include "engine/time/Future.h"
#include "services/Cancelled.h"

namespace zv {

struct IdentityRequest {
    std::string webClientId;  // Who is asking.
    bool requestEmail = false;
};

class Identity {
public:
    static Identity& Current();

    virtual ~Identity() = default;

    // Each gives the token. Closing the prompt fails with `Cancelled`.
    virtual Future<std::string> SignIn(const IdentityRequest& request) = 0;
    virtual Future<std::string> SignInSilently(const IdentityRequest& request) = 0;  // The account chosen last.
    virtual void SignOut() = 0;
};

}  // namespace zv
