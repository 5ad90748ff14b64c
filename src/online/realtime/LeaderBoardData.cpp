/*
 * Converts the leaderboard's records to and from JSON text and holds the local player's record.
 * Writing and reading go by the same key names, so a change on one side needs its counterpart on
 * the other. The parsers turn exceptions into an empty result, which callers test for instead of
 * catching.
 */
#include "online/realtime/LeaderBoardData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Json.h"

namespace zv {
namespace {

Json MilesJson(const LeaderBoardData::PlayerData::Miles& miles) {
    Json json = Json::Object();
    json.Set("selectedFloat", miles.selectedFloat).Set("quaterMile", miles.quaterMile);
    json.Set("halfMile", miles.halfMile).Set("oneMile", miles.oneMile);
    return json;
}

LeaderBoardData::PlayerData::Miles ReadMiles(const Json& json) {
    // The order is that of the members of Miles; all four are floats, so a swapped pair would
    // compile and mix up the distances.
    return {json["selectedFloat"].Float(), json["quaterMile"].Float(), json["halfMile"].Float(), json["oneMile"].Float()};
}

}  // namespace

// The index is the class number that Select takes: 0 is F and 7 is SS, in the labels below as
// well.
const std::array<const char*, LeaderBoardData::kClassCount> LeaderBoardData::kClassFields{
    "class_F", "class_E", "class_D", "class_C", "class_B", "class_A", "class_S", "class_SS"};
const std::array<const char*, LeaderBoardData::kClassCount> LeaderBoardData::kClassLabels{
    "F class", "E class", "D class", "C class", "B class", "A class", "S class", "SS class"};

std::string LeaderBoardData::Players::ToJson() const {
    Json list = Json::Array();
    for (const std::string& id : players) list.Push(id);
    return Json::Object().Set("players", std::move(list)).Dump();
}

std::optional<LeaderBoardData::Players> LeaderBoardData::Players::Parse(const std::optional<std::string>& json) {
    if (!json) return std::nullopt;
    try {
        const Json stored = Json::Parse(*json);
        if (!stored.IsObject() || stored.Size() != 1 || !stored["players"].IsArray()) return std::nullopt;
        Players read;
        for (const Json& id : stored["players"]) read.players.push_back(id.String());
        return read;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// No stored text starts a new list, but text that does not parse gives nothing, so that it is not
// taken for an empty list. An id already listed is not added again.
std::optional<std::string> LeaderBoardData::WithPlayer(const std::optional<std::string>& stored, const std::string& id) {
    std::optional<Players> list = stored ? Players::Parse(stored) : Players{};
    if (!list) return std::nullopt;
    if (std::ranges::count(list->players, id) == 0) list->players.push_back(id);
    return list->ToJson();
}

std::string LeaderBoardData::PlayerData::ToJson() const {
    Json json = Json::Object();
    json.Set("name", name).Set("country", country).Set("xp", xp).Set("gmailId", gmailId).Set("userId", userId);
    json.Set("selectedclass", MilesJson(selectedclass)).Set("className", className);
    for (int i = 0; i < kClassCount; ++i) json.Set(kClassFields[i], MilesJson(classes[i]));
    return json.Dump();
}

std::optional<LeaderBoardData::PlayerData> LeaderBoardData::PlayerData::Parse(const std::string& text) {
    try {
        const Json json = Json::Parse(text);
        PlayerData record;
        record.name = json["name"].String();
        record.country = json["country"].String();
        record.xp = json["xp"].Int();
        record.gmailId = json["gmailId"].String();
        record.userId = json["userId"].String();
        record.selectedclass = ReadMiles(json["selectedclass"]);
        record.className = json["className"].String();
        for (int i = 0; i < kClassCount; ++i) record.classes[i] = ReadMiles(json[kClassFields[i]]);
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The class is copied first, since the copy also brings that class's selectedFloat, which the
// distance then replaces. Select(1, 0) with a quaterMile of 12.5 in class_E gives "E class" and
// 12.5; Select(1, -1) keeps the selectedFloat stored with the class.
void LeaderBoardData::PlayerData::Select(int carClass, int distance) {
    if (carClass >= 0 && carClass < kClassCount) {
        selectedclass = classes[carClass];
        className = kClassLabels[carClass];
    }
    if (distance >= 0 && distance < kDistanceCount) selectedclass.selectedFloat = selectedclass.Distance(distance);
}

// The check comes before any change, so its throw leaves all three stores as they were. The record
// is moved last because the lines before still read it; later changes through MutableOurData do
// not reach the other two copies.
void LeaderBoardData::SetOurData(PlayerData record) {
    if (playerData.contains(record.userId)) throw std::runtime_error("the player's record is held already");
    playerData.emplace(record.userId, record);
    sortingData.push_back(record);
    ourdata = std::move(record);
}

}  // namespace zv
