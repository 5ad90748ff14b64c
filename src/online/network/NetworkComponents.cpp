/*
 * Takes a client from connection to a shared race through the Rooms object. Connecting leads to
 * the lobby, the room calls fill a room, and the master client's start loads the level. The local
 * car is announced to the service and made on the device, while cars announced by others arrive as
 * events and become copies. On each car, a view id ties it to its messages, and a flag makes it
 * either send its own position or follow a received one.
 */
#include "online/network/NetworkComponents.h"

#include "engine/base/Math.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/TextInput.h"
#include "race/camera/CameraMovement.h"

namespace zv {
namespace {

constexpr float kSpeedBase = 0.5f;  // A copy ahead of its received place still moves at half the speed.

}  // namespace

void ConnectToNetwork::Bind(Binder& bind) {
    bind.Field("nickname", nickname);
    bind.Field("joinSelection", joinSelection);
}

void ConnectToNetwork::Start() {
    Rooms& rooms = Rooms::Current();
    rooms.sendRate = kSendRate;
    rooms.serializationRate = kSerializationRate;
    rooms.nickname = nickname->Text();
    rooms.automaticallySyncScene = true;
    // Both handlers are in place before the connection is asked for, so neither answer can arrive
    // unheard. They form a chain: the connection joins the lobby, and the lobby publishes the
    // player's data and swaps this panel for joinSelection.
    rooms.ConnectedToMaster.Add(this, [&rooms] { rooms.JoinLobby(); });
    rooms.JoinedLobby.Add(this, [this] {
        SetShareableData();
        GetNode().SetActive(false);
        joinSelection->SetActive(true);
    });
    rooms.ConnectUsingSettings();
}

void ConnectToNetwork::SetShareableData() {
    _myProperties.Set("CarData", nickname->Text() + " this is nickname");
    Rooms::Current().SetCustomProperties(_myProperties);
}

void CreateOrJoinRoom::Bind(Binder& bind) {
    bind.Field("roomName", roomName);
    bind.Action("CreateRoom", this, &CreateOrJoinRoom::CreateRoom);
    bind.Action("JoinRoom", this, &CreateOrJoinRoom::JoinRoom);
    bind.Action("JoinRandom", this, &CreateOrJoinRoom::JoinRandom);
    bind.Action("StartGame", this, &CreateOrJoinRoom::StartGame);
}

void CreateOrJoinRoom::Awake() {
    Rooms& rooms = Rooms::Current();
    rooms.JoinedRoom.Add(this, &CreateOrJoinRoom::UpdatePlayerDetails);
    rooms.PlayerEnteredRoom.Add(this, [this] { UpdatePlayerDetails(); });
    rooms.LevelLoaded.Add(this, [](int index) { Scenes::Load(Scenes::NameAt(index)); });
}

void CreateOrJoinRoom::CreateRoom() {
    if (Rooms::Current().IsConnected()) Rooms::Current().CreateRoom(roomName->Text(), kPlayersInARoom);
}

void CreateOrJoinRoom::JoinRoom() {
    Rooms::Current().JoinRoom(roomName->Text());
}

void CreateOrJoinRoom::JoinRandom() {
    Rooms::Current().JoinRandomRoom();
}

void CreateOrJoinRoom::StartGame() {
    if (Rooms::Current().IsMasterClient()) Rooms::Current().LoadLevel(kRaceBuildIndex);
}

void CreateOrJoinRoom::UpdatePlayerDetails() {
    playersInNetwork = Rooms::Current().Players();
    playerCount = int(playersInNetwork.size());
}

void GetNetworkData::Bind(Binder& bind) {
    bind.Optional("car", car);
}

// Kept in the table only: nothing sends it.
void GetNetworkData::SetCustomNumber() {
    _myCustomProperties.Set("", car);
}

std::optional<Vec3> SpawnPlayerOverNet::SpawnPlace(int actorNumber) {
    if (actorNumber == 1) return Vec3{2.58f, -3.5f, 0};
    if (actorNumber == 2) return Vec3{2.58f, -6.31f, 0};
    return std::nullopt;
}

void SpawnPlayerOverNet::Bind(Binder& bind) {
    bind.Field("firstPlayer", firstPlayer);
    bind.Field("secondPlayer", secondPlayer);
    bind.Field("vrcamera", vrcamera);
}

void SpawnPlayerOverNet::Start() {
    Rooms& rooms = Rooms::Current();
    // Listening starts before the search below, which can return without a car, so a client with
    // no starting place still listens for the others' cars.
    rooms.ObjectMade.Add(this, &SpawnPlayerOverNet::OnObjectMade);
    for (const auto& [number, player] : rooms.Players()) {
        if (player.nickname != rooms.nickname) continue;
        const std::optional<Vec3> place = SpawnPlace(number);
        if (!place) return;
        const PrefabPtr& car = number == 1 ? firstPlayer : secondPlayer;
        // The service gets the prefab's name and place and gives back a view id; the visible car
        // is made separately and tied to it by that id. OnObjectMade compares the same name.
        const int view = rooms.Instantiate(car->Name(), *place, 0, 0);
        Node& made = car->Instantiate(nullptr);
        made.SetPosition(*place);
        playerTransform = &made;
        ManualNetworkView& sync = *made.GetInChildren<ManualNetworkView>();
        sync.viewId = view;
        sync.isMine = true;
        SetPlayerThings(sync);
        return;
    }
}

void SpawnPlayerOverNet::OnObjectMade(const Rooms::NetworkObject& made) {
    const PrefabPtr& car = made.prefabName == firstPlayer->Name() ? firstPlayer : secondPlayer;
    Node& copy = car->Instantiate(nullptr, [&](Node& node) {
        if (const Ref<ManualNetworkView> sync = node.GetInChildren<ManualNetworkView>()) {
            sync->viewId = made.viewId;
            // The flag starts as true, so without this the copy would stream its own position
            // under the owner's id instead of following it.
            sync->isMine = false;
        }
    });
    copy.SetPosition(made.position);
}

// The camera and its rig follow the local player's own car.
void SpawnPlayerOverNet::SetPlayerThings(ManualNetworkView& view) {
    if (!view.isMine) return;
    if (vrcamera) vrcamera->SetParent(playerTransform.Get());
    if (const Ref<CameraMovement> camera = Scenes::FindComponent<CameraMovement>()) camera->player = playerTransform;
}

// Maps the gap from -compensator to +compensator onto a share of 0 to 1. With compensator 1 and
// moving 0.2, a gap of 0 gives share 0.5 and a step of 0.2, a gap of 1 or more gives 0.3, and a
// gap of -1 or less gives 0.1. A zero compensator skips the division and gives half the speed.
float ManualNetworkView::Step(float moving, float ahead, float compensator) {
    const float share = compensator == 0 ? 0 : Clamp01((compensator + ahead) / (2 * compensator));
    return moving * (share + kSpeedBase);
}

void ManualNetworkView::Bind(Binder& bind) {
    bind.Optional("speedCompansator", speedCompansator);
    bind.Optional("ghostSten", ghostSten);
}

void ManualNetworkView::Start() {
    distance = 0;
    currentTime = Time::Now();
    lastX = GetNode().Position().x;
    if (!isMine && ghostSten) ghost = &ghostSten->Instantiate(nullptr);
    if (ghost) ghost->SetPosition(GetNode().Position());
    Rooms::Current().Streamed.Add(this, &ManualNetworkView::OnStreamed);
}

void ManualNetworkView::OnStreamed(int view, const std::vector<float>& values) {
    // The values are x, y, z and the owner's step; a shorter message is dropped before the fourth
    // is read.
    if (view != viewId || isMine || values.size() < 4) return;
    nextPos = {values[0], values[1], values[2]};
    speed = values[3];
    timeDifferance = Time::Now() - currentTime;
    currentTime = Time::Now();
}

void ManualNetworkView::FixedUpdate() {
    Node& node = GetNode();
    if (isMine) {
        const Vec3 at = node.Position();
        const float step = at.x - lastX;  // The speed, as the distance of one physics step.
        // Updated before the rate check below, so the step stays one physics step long even after
        // steps that sent nothing.
        lastX = at.x;
        Rooms& rooms = Rooms::Current();
        const float now = Time::Now();
        // A rate of 20 leaves at least 0.05 s between messages; a rate of 0 skips the division and
        // streams in every physics step. sentOnce lets the first message out whatever the clock
        // says.
        if (sentOnce && rooms.serializationRate > 0 && now - lastSent < 1.0f / float(rooms.serializationRate)) return;
        rooms.Stream(viewId, {at.x, at.y, at.z, step});
        lastSent = now;
        sentOnce = true;
        return;
    }
    distance = nextPos.x - node.Position().x;
    if (ghost) ghost->SetPosition(nextPos);
    node.Translate({Step(speed, distance, speedCompansator), 0, 0});
}

}  // namespace zv
