// The older account service, by e-mail address and password. `LoginSignPage` is its panel.
#pragma once

#include <optional>
#include <string>

#include "core/save/SaveRecord.h"
#include "engine/scene/Component.h"
#include "services/backend/Accounts.h"

namespace zv {

class FireBaseSetup : public Component {
public:
    enum class AccessStatus { loggedin, loggedout };

    static inline Ref<FireBaseSetup> instance;
    static inline std::optional<GameDataForSaving> allGameData;  // The account's record, once signed in.

    // Each ends in one of its events, unless it fails for a reason that the player cannot mend.
    void LoginStart(std::string email, std::string password);
    void RegisterStart(std::string nickname, std::string email, std::string password);

    Task SaveData(GameDataForSaving record);  // Uploads it.
    Async<bool> LoadPlayerData();             // Into `allGameData`; false when there is none or it cannot be read.

    AccessStatus status = AccessStatus::loggedout;
    std::optional<Account> User;
    Event<const std::string&> FailedLogin, FailedRegister;  // The message for the player.
    Event<> SuccessLogin, SuccessRegister;

private:
    void Awake() override;
    void AuthStateChanged();
    Task Login(std::string email, std::string password);
    Task Register(std::string nickname, std::string email, std::string password);
};

}  // namespace zv
