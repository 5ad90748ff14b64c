/*
 * Ties the local services to one LocalServer and hands them out through the backend's interface.
 * Calls on the database file are queued for the server's thread, and their answers come back only
 * while DeliverResults is being called. Remote configuration is read from a table and then
 * overlaid with an optional file, while analytics skip the request path and are just appended to a
 * log on the same thread.
 */
#include "services/backend/local/LocalBackend.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "services/config/LocalRemoteSettings.h"
#include "services/backend/local/LocalAccounts.h"
#include "services/backend/local/LocalDatabase.h"
#include "services/backend/local/LocalDocuments.h"
#include "services/backend/local/LocalServer.h"

namespace zv {
namespace {

constexpr std::chrono::milliseconds kLongestWaitAtQuit{5000};
// The size is checked after a line is appended, so a log can pass 1,048,576 bytes by its last line
// before it is moved away.
constexpr std::uintmax_t kLongestAnalyticsLog = 1 << 20;  // Bytes; then it becomes the one old log that is kept.

class LocalRemoteConfig : public RemoteConfig {
public:
    explicit LocalRemoteConfig(LocalServer& home) : server(home) {}

    Future<> Fetch() override {
        // Shared by both steps: the server's thread fills it, and the main thread reads it only
        // after that work has finished, so it needs no lock.
        const auto values = std::make_shared<Json>(Json::Object());
        return server.Request(
            [values](Sql& sql) {
                for (const Sql::Row& row : sql.Run("SELECT key, json FROM remote_config")) {
                    values->Set(row[0], Json::Parse(row[1]));
                }
            },
            [this, values](const Future<>&) {
                // Reached only when the request succeeded, since a failure is thrown before this
                // step. A failed fetch therefore leaves the earlier values in place.
                fetched = *values;
                if (!file.empty()) LayFileOver(*fetched);
            });
    }

    Path file;

private:
    // The designer's file wins over what was published; a broken one is logged and left out.
    void LayFileOver(Json& published) const {
        try {
            const Json edited = Json::LoadAsset(std::filesystem::absolute(file));
            for (const std::string& key : edited.Keys()) {
                // That key holds the sections of LocalRemoteSettings, so one file can serve both
                // services without its sections showing up as a configuration value.
                if (key != LocalRemoteSettings::kEnvironments) published.Set(key, edited[key]);
            }
        } catch (const std::exception& error) {
            Log::Error("The remote configuration file is left out: {}", error.what());
        }
    }

    LocalServer& server;
};

class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(WorkQueue& thread) : writer(thread) {}

    void Record(const std::string& name, const Parameters& parameters) override {
        // The time and text are fixed on the calling thread, so the log shows when the event
        // happened and not when the queue got to it.
        std::string line = WallClock::ToText(WallClock::Now()) + " " + name;
        for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
        writer.Run([file = Application::DataFolder() / LocalBackend::kAnalyticsFile, line = line + "\n"] {
            AppendToFile(file, line);
            // symlink_status does not follow a link, so only a regular file is measured and
            // renamed. The rename replaces an earlier ".old".
            if (std::filesystem::symlink_status(file).type() == std::filesystem::file_type::regular &&
                file_size(file) > kLongestAnalyticsLog) std::filesystem::rename(file, file.string() + ".old");
        });
    }

private:
    WorkQueue& writer;
};

}  // namespace

// The order matters: members are destroyed from last to first, so the server, to which all the
// others hold references, must stay at the top.
struct LocalBackend::Parts {
    explicit Parts(Path file) : server(std::move(file)) {}

    LocalServer server;
    LocalAccounts accounts{server};
    LocalDatabase database{server};
    LocalDocuments documents{server};
    LocalRemoteConfig remoteConfig{server};
    LocalAnalytics analytics{server.Thread()};
};

LocalBackend::LocalBackend(Path file) : parts(std::make_unique<Parts>(std::move(file))) {}

// Quitting while another copy holds the file waits for it once, not once per pending call.
LocalBackend::~LocalBackend() {
    // This must come before `parts` is destroyed, because the server's queue finishes its work
    // then and each wait for the file looks at this deadline.
    parts->server.FinishWithin(kLongestWaitAtQuit);
}

void LocalBackend::SetConditions(Conditions conditions) {
    // Refusal and due time are worked out when a request is made, so requests already queued keep
    // the conditions they started with.
    parts->server.conditions = conditions;
}

Future<> LocalBackend::PublishConfig(std::string key, Json value) {
    // The lambda copies key and value because it runs later on another thread. Publishing a key
    // again replaces its row, and players see it at their next fetch.
    return parts->server.Request(
        [=](Sql& sql) { sql.Run("INSERT OR REPLACE INTO remote_config VALUES (?, ?)", {key, value.Dump()}); });
}

void LocalBackend::ReadConfigFrom(Path file) {
    // An empty path turns the overlay off.
    parts->remoteConfig.file = std::move(file);
}

Future<> LocalBackend::Start() {
    return parts->server.Open();
}

void LocalBackend::DeliverResults() {
    parts->server.DeliverAnswers();
}

Accounts& LocalBackend::GetAccounts() {
    return parts->accounts;
}

Database& LocalBackend::GetDatabase() {
    return parts->database;
}

Documents& LocalBackend::GetDocuments() {
    return parts->documents;
}

RemoteConfig& LocalBackend::GetRemoteConfig() {
    return parts->remoteConfig;
}

Analytics& LocalBackend::GetAnalytics() {
    return parts->analytics;
}

}  // namespace zv
