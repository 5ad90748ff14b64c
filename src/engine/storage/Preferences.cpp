/*
 * Holds the preferences as one JSON object in memory, which getters and setters work on directly;
 * the disk is read when the store is built and written by Save. Save hands a finished text to a
 * work queue, so the caller goes on while the file is written, and Written gives the future of the
 * latest such write. The store comes from Runtime, so these functions need a runtime that can
 * supply it.
 */
#include "engine/storage/Preferences.h"

#include "engine/Runtime.h"
#include "engine/base/Json.h"
#include "engine/storage/Files.h"
#include "engine/time/Future.h"

namespace zv::Preferences {
namespace {

class Store : public System {
public:
    Store() {
        lastWrite.Resolve();
        Load();
        Application::FocusChanged().Add(this, &Store::Save);
    }
    ~Store() override { Save(); }

    void Save() {
        // `written` is what was last handed over, not what reached the disk, so a failed write is
        // tried again even when the values are unchanged.
        if (values == written && !lastWrite.Failed()) return;
        written = values;
        // The task owns copies of the path and the text, so later changes to the values don't
        // reach it.
        lastWrite = writer.Run([target = file, text = values.Dump()] {
            try {
                WriteFileAtomically(target, text);
            } catch (const std::exception& error) {
                Log::Error("The preferences could not be saved: {}", error.what());
                // Thrown on so that the future fails, which Save checks.
                throw;
            }
        });
    }

    Future<> Written() const { return lastWrite; }

    Json values = Json::Object();

private:
    void Load() {
        try {
            const Json stored = Json::Parse(ReadFile(file).value_or("{}"));
            if (!stored.IsObject()) stored.Fail("expected an object");
            // Setting both keeps the first Save from rewriting an unchanged file.
            written = values = stored;
        } catch (const std::exception& error) {
            Log::Warn("The preferences are unreadable and are set aside: {}", error.what());
            Guarded("setting the preferences aside", [&] { SetFileAside(file, "unreadable"); });
        }
    }

    Path file = Application::DataFolder() / "preferences.json";
    Json written = Json::Object();
    Future<> lastWrite;
    WorkQueue writer;
};

Json& Values() {
    return Runtime::Get<Store>().values;
}

template <class T>
T Read(const std::string& key, const T& fallback) {
    try {
        return Values().Get(key, fallback);
    } catch (const JsonError&) {
        return fallback;
    }
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    return Read(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Read(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Read(key, fallback);
}

bool HasKey(const std::string& key) {
    return Values().Has(key);
}

void SetInt(const std::string& key, int value) {
    Values().Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Values().Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Values().Set(key, value);
}

void DeleteKey(const std::string& key) {
    Values().Erase(key);
}

void DeleteAll() {
    Values() = Json::Object();
}

void Save() {
    Runtime::Get<Store>().Save();
}

Future<> Written() {
    return Runtime::Get<Store>().Written();
}

}  // namespace zv::Preferences
