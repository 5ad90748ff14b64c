// The older leaderboard's records in the realtime database: each registered player's best times by class and distance.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zv {

class Json;

class LeaderBoardData {
public:
    static constexpr float kNoTime = std::numeric_limits<float>::max();  // A distance never driven.
    static constexpr int kClassCount = 8, kDistanceCount = 3;
    static const std::array<const char*, kClassCount> kClassFields, kClassLabels;

    // "LeaderBoard" / "AllPlayers" / "Players"
    struct Players {
        std::vector<std::string> players;

        std::string ToJson() const;
        static std::optional<Players> Parse(const std::optional<std::string>& json);  // Nothing unless in that form.
    };

    struct PlayerData {
        struct Miles {
            float selectedFloat = 0;
            float quaterMile = kNoTime, halfMile = kNoTime, oneMile = kNoTime;

            float& Distance(int index) { return index == 0 ? quaterMile : index == 1 ? halfMile : oneMile; }
        };

        std::string name, country;
        int xp = 0;
        std::string gmailId, userId;
        Miles selectedclass;
        std::string className;
        std::array<Miles, kClassCount> classes;  // F to SS.

        std::string ToJson() const;
        // Another player's record; nothing when a field is missing or of another type.
        static std::optional<PlayerData> Parse(const std::string& json);
        // Shows this class and distance (dropdown values; others leave it as it is).
        void Select(int carClass, int distance);
    };

    // Adds the id to the stored list's text, in its form; nothing when that text is in another form.
    static std::optional<std::string> WithPlayer(const std::optional<std::string>& stored, const std::string& id);

    const std::optional<PlayerData>& OurData() const { return ourdata; }
    PlayerData* MutableOurData() { return ourdata ? &*ourdata : nullptr; }
    // Throws when a record of that player is held already.
    void SetOurData(PlayerData record);

    std::vector<std::string> players;
    std::map<std::string, PlayerData> playerData;
    std::vector<PlayerData> sortingData;
    int loadedPointer = 0;

private:
    std::optional<PlayerData> ourdata;
};

}  // namespace zv
