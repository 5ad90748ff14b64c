// A real-time multiplayer service: a lobby, rooms of a few players with a master client, shared player properties,
// and networked objects whose owner streams their state. Every callback comes on the main thread, in a later frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace zv {

class Rooms : public Object {
public:
    struct Player {
        int actorNumber = 0;
        std::string nickname;
        Json customProperties = Json::Object();
    };
    // An object made for everybody in the room; the one that made it owns it.
    struct NetworkObject {
        int viewId = 0, owner = 0, group = 0;
        std::string prefabName;
        Vec3 position{0};
        float rotation = 0;
    };

    // The one in use for this run of the engine: unless told otherwise, a loopback inside this process.
    static Rooms& Current();
    static void Use(std::unique_ptr<Rooms> rooms);

    virtual ~Rooms() = default;

    // Messages a second, and of those how many carry objects' state.
    int sendRate = 30, serializationRate = 10;
    std::string nickname;
    bool automaticallySyncScene = false;  // Scene loads follow the master client's.

    virtual void ConnectUsingSettings() = 0;
    virtual bool IsConnected() const = 0;
    virtual void JoinLobby() = 0;
    virtual void SetCustomProperties(Json properties) = 0;
    virtual void CreateRoom(std::string name, int maxPlayers) = 0;
    virtual void JoinRoom(std::string name) = 0;
    virtual void JoinRandomRoom() = 0;
    virtual bool InRoom() const = 0;
    virtual std::map<int, Player> Players() const = 0;  // Of the room, by actor number.
    virtual int LocalActor() const = 0;                 // 0 outside a room.
    virtual bool IsMasterClient() const = 0;
    virtual void LoadLevel(int buildIndex) = 0;  // For everybody in the room; the master client's call.
    // Made by prefab name for everybody; gives the view id.
    virtual int Instantiate(std::string prefabName, Vec3 position, float rotation, int group) = 0;
    virtual void Stream(int viewId, std::vector<float> values) = 0;  // The owner's state, to the others.
    virtual void DeliverResults() = 0;                                // Called at the start of every frame.

    Event<> ConnectedToMaster, JoinedLobby, CreatedRoom, JoinedRoom, Disconnected;
    Event<const Player&> PlayerEnteredRoom;
    Event<const std::string&> CreateRoomFailed, JoinRoomFailed, JoinRandomFailed;
    Event<const NetworkObject&> ObjectMade;
    Event<int, const std::vector<float>&> Streamed;  // View id and values.
    Event<int> LevelLoaded;                          // The build index that the master client asked for.
};

}  // namespace zv
