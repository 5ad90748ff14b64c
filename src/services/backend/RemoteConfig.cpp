/*
 * Looks settings up by key and type, activated values before defaults, and puts fetched values in
 * force only on `Activate`.
 */
#include "services/backend/RemoteConfig.h"

namespace zv {

bool RemoteConfig::Activate() {
    if (!fetched) return false;
    active = std::move(*fetched);
    // Moving the value out leaves the optional filled; without the reset a second call would
    // activate the emptied value.
    fetched.reset();
    return true;
}

bool RemoteConfig::GetBool(std::string_view key) const {
    const Json* value = Find(key, &Json::IsBool);
    return value && value->Bool();
}

std::string RemoteConfig::GetString(std::string_view key) const {
    const Json* value = Find(key, &Json::IsString);
    return value ? value->String() : "";
}

double RemoteConfig::GetDouble(std::string_view key) const {
    const Json* value = Find(key, &Json::IsNumber);
    return value ? value->Double() : 0;
}

const Json* RemoteConfig::Find(std::string_view key, bool (Json::*hasType)() const) const {
    for (const Json* values : {&active, &defaults}) {
        const Json* value = values->Find(key);
        // An activated "5" in quotes does not hide a default of 5 from `GetDouble`.
        if (value && (value->*hasType)()) return value;
    }
    return nullptr;
}

}  // namespace zv
