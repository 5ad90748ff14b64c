/*
 * Keeps one settings object for the engine run and turns its fetched JSON into typed values. The
 * object lives in an engine system, which lets it deliver its results on each OnInput. The scalar
 * getters go through `Read`, which looks a key up in `values` and falls back when the key is
 * absent or holds another type.
 */
#include "services/config/RemoteSettings.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "services/config/LocalRemoteSettings.h"

namespace zv {
namespace {

struct SettingsInUse : System {
    void OnInput() override {
        // The pointer stays null until the first Current() or Use(), so a run without remote
        // settings delivers nothing.
        if (settings) settings->DeliverResults();
    }

    std::unique_ptr<RemoteSettings> settings;
};

template <class T>
T Read(const Json& values, std::string_view key, T fallback, bool (Json::*hasType)() const, T (*get)(const Json&)) {
    const Json* value = values.Find(key);
    if (!value || !(value->*hasType)()) return fallback;
    try {
        // A number can pass the type check and still not fit T, as 3000000000 does not fit an int.
        // The getter's exception then becomes the fallback.
        return get(*value);
    } catch (const std::exception&) {
        return fallback;  // Out of range.
    }
}

}  // namespace

RemoteSettings& RemoteSettings::Current() {
    std::unique_ptr<RemoteSettings>& settings = Runtime::Get<SettingsInUse>().settings;
    // Built on first need, so a Use() before that spares the local one.
    if (!settings) settings = std::make_unique<LocalRemoteSettings>();
    return *settings;
}

void RemoteSettings::Use(std::unique_ptr<RemoteSettings> settings) {
    // Destroys the former object, so references taken from Current() before this call must not be
    // kept.
    Runtime::Get<SettingsInUse>().settings = std::move(settings);
}

std::string RemoteSettings::GetString(std::string_view key, std::string fallback) const {
    return Read<std::string>(values, key, std::move(fallback), &Json::IsString, [](const Json& v) { return v.String(); });
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) const {
    return Read<bool>(values, key, fallback, &Json::IsBool, [](const Json& v) { return v.Bool(); });
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) const {
    return Read<float>(values, key, fallback, &Json::IsNumber, [](const Json& v) { return v.Float(); });
}

int RemoteSettings::GetInt(std::string_view key, int fallback) const {
    return Read<int>(values, key, fallback, &Json::IsNumber, [](const Json& v) { return v.Int(); });
}

std::int64_t RemoteSettings::GetLong(std::string_view key, std::int64_t fallback) const {
    return Read<std::int64_t>(values, key, fallback, &Json::IsNumber, [](const Json& v) { return v.Int64(); });
}

std::string RemoteSettings::GetJson(std::string_view key, std::string fallback) const {
    const Json* value = values.Find(key);
    // A plain string or number gives the fallback, which is returned as it stands and not parsed.
    return value && (value->IsObject() || value->IsArray()) ? value->Dump() : fallback;
}

}  // namespace zv
