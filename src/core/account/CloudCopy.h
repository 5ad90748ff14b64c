// An account's save in the backend's database.
#pragma once

#include <optional>
#include <string>

#include "core/save/SaveRecord.h"
#include "engine/time/Task.h"

namespace zv::CloudCopy {

// Nothing when the account has no save; throws when the backend does not answer. A text that is no record is kept
// beside the local save and counts as none, since it would otherwise block the account for good.
Async<std::optional<GameDataForSaving>> Read(std::string userId);
Future<> Write(const std::string& userId, std::string json);

}  // namespace zv::CloudCopy
