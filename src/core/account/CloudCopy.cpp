#include "core/account/CloudCopy.h"

#include "services/backend/Backend.h"

namespace zv::CloudCopy {

Async<std::optional<GameDataForSaving>> Read(std::string userId) {
    const auto reading = Backend::Current().GetDatabase().Read({Database::kUsers, userId});
    const std::optional<std::string> json = co_await reading;
    if (!json) co_return std::nullopt;
    co_return GameDataForSaving::Parse(*json);
}

Future<> Write(const std::string& userId, std::string json) {
    return Backend::Current().GetDatabase().Write({Database::kUsers, userId}, std::move(json));
}

}  // namespace zv::CloudCopy
