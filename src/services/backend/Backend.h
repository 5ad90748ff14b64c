// The server that the game talks to. Call it on the main thread; every result arrives in a later frame.
#pragma once

#include <memory>

#include "services/Cancelled.h"
#include "services/backend/Accounts.h"
#include "services/backend/Analytics.h"
#include "services/backend/Database.h"
#include "services/backend/Documents.h"
#include "services/backend/RemoteConfig.h"

namespace zv {

class Backend {
public:
    // The one in use for this run of the engine: unless told otherwise, a local one in the data folder.
    static Backend& Current();
    static void Use(std::unique_ptr<Backend> backend);  // Before the first scene.

    virtual ~Backend() = default;

    virtual Future<> Start() = 0;       // Fails when the backend cannot work on this device; needs no network.
    virtual void DeliverResults() = 0;  // Called at the start of every frame.

    virtual Accounts& GetAccounts() = 0;
    virtual Database& GetDatabase() = 0;
    virtual Documents& GetDocuments() = 0;
    virtual RemoteConfig& GetRemoteConfig() = 0;
    virtual Analytics& GetAnalytics() = 0;
};

}  // namespace zv
