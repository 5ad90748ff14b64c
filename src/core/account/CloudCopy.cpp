/*
 * Stores each account's save as one JSON text under its user id, so a write replaces the whole
 * record.
 */
#include "core/account/CloudCopy.h"

#include "core/save/SaveFile.h"
#include "core/state/GameData.h"
#include "engine/base/Json.h"
#include "services/backend/Database.h"

namespace zv::CloudCopy {
namespace {

// The next upload replaces it, so this must work before it may count as none.
void KeepUnreadable(const std::string& json, const char* reason) {
    const Path copy = KeepBeside(GameData::gameData->SaveFilePath(), "unreadable-cloud", SaveFile::ToBinary(json));
    Log::Error("The cloud save is unreadable and is kept as {}: {}", copy.string(), reason);
}

}  // namespace

Async<std::optional<GameDataForSaving>> Read(std::string userId) {
    const auto reading = GameData::DatabaseReferance().Read({Database::kUsers, userId});
    const std::optional<std::string> json = co_await reading;
    if (!json) co_return std::nullopt;
    // Only parsing is guarded. An error from the awaited read passes to the caller, so a backend
    // that does not answer is never mistaken for an account without a save, which a caller could
    // go on to overwrite.
    try {
        co_return GameDataForSaving::Parse(*json);
    } catch (const JsonError& error) {
        KeepUnreadable(*json, error.what());
        co_return std::nullopt;
    }
}

Future<> Write(const std::string& userId, std::string json) {
    return GameData::DatabaseReferance().Write({Database::kUsers, userId}, std::move(json));
}

}  // namespace zv::CloudCopy
