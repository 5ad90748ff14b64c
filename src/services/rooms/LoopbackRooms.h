// Rooms inside one process: every client of one hub sees the others, as if through a server. For tests and fixtures.
#pragma once

#include <deque>
#include <functional>

#include "services/rooms/Rooms.h"

namespace zv {

class LoopbackRooms : public Rooms {
public:
    struct Hub;  // What the server would hold: the rooms and their players.

    explicit LoopbackRooms(std::shared_ptr<Hub> hub = NewHub());
    ~LoopbackRooms() override;
    static std::shared_ptr<Hub> NewHub();

    void ConnectUsingSettings() override;
    bool IsConnected() const override { return connected; }
    void JoinLobby() override;
    void SetCustomProperties(Json properties) override;
    void CreateRoom(std::string name, int maxPlayers) override;
    void JoinRoom(std::string name) override;
    void JoinRandomRoom() override;
    bool InRoom() const override { return !room.empty(); }
    std::map<int, Player> Players() const override;
    int LocalActor() const override { return actor; }
    bool IsMasterClient() const override;
    void LoadLevel(int buildIndex) override;
    int Instantiate(std::string prefabName, Vec3 position, float rotation, int group) override;
    void Stream(int viewId, std::vector<float> values) override;
    void DeliverResults() override;

private:
    friend struct Hub;
    void Later(std::function<void()> callback) { pending.push_back(std::move(callback)); }
    bool Enter(const std::string& name, bool created);

    std::shared_ptr<Hub> hub;
    std::deque<std::function<void()>> pending;
    bool connected = false;
    std::string room;
    int actor = 0;
    Json properties = Json::Object();
};

}  // namespace zv
