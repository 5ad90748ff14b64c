// A prototype of real online races: connect, meet one other player in a room, and keep the other's car in step.
// Nothing of the game leads here; the ranked races simulate their opponent on the device.
#pragma once

#include <map>
#include <string>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "services/rooms/Rooms.h"

namespace zv {

class Label;
class TextInput;
class ManualNetworkView;

class ConnectToNetwork : public Component {
public:
    static constexpr int kSendRate = 40, kSerializationRate = 20;

    void Bind(Binder& bind) override;
    void SetShareableData();

private:
    void Start() override;

    Ref<TextInput> nickname;
    Ref<Node> joinSelection;
    Json _myProperties = Json::Object();
};

class CreateOrJoinRoom : public Component {
public:
    static constexpr int kPlayersInARoom = 2;
    static constexpr int kRaceBuildIndex = 1;  // "Menu".

    void Bind(Binder& bind) override;
    void CreateRoom();
    void JoinRoom();
    void JoinRandom();
    void StartGame();

    std::map<int, Rooms::Player> playersInNetwork;
    int playerCount = 0;

private:
    void Awake() override;
    void UpdatePlayerDetails();

    Ref<TextInput> roomName;
};

class GetNetworkData : public Component {
public:
    void Bind(Binder& bind) override;
    void SetCustomNumber();

    Json _myCustomProperties = Json::Object();
    int car = 0;
};

class SpawnPlayerOverNet : public Component {
public:
    // Where each of the two players' cars starts, by actor number; none for anybody else.
    static std::optional<Vec3> SpawnPlace(int actorNumber);

    void Bind(Binder& bind) override;

    Ref<Node> playerTransform;

private:
    void Start() override;
    void OnObjectMade(const Rooms::NetworkObject& made);
    void SetPlayerThings(ManualNetworkView& view);

    PrefabPtr firstPlayer, secondPlayer;
    Ref<Node> vrcamera;
};

// On a networked car: the owner streams its position and speed at the service's serialisation rate; a copy moves
// towards what it received.
class ManualNetworkView : public Component {
public:
    // How far a copy moves along x in one physics step: faster while it lags behind the received position.
    static float Step(float speed, float distance, float speedCompansator);

    void Bind(Binder& bind) override;

    int viewId = 0;
    bool isMine = true;
    Vec3 nextPos{0};
    float speedCompansator = 1, speed = 0, currentvelocity = 0, distance = 0;
    float currentTime = 0, timeDifferance = 0;

private:
    void Start() override;
    void FixedUpdate() override;
    void OnStreamed(int view, const std::vector<float>& values);

    PrefabPtr ghostSten;
    Ref<Node> ghost;
    float lastX = 0;
    float lastSent = 0;  // When the owner last streamed, in game seconds.
    bool sentOnce = false;
};

}  // namespace zv
