/*
 * Plays the room server inside the process. Clients that share a Hub change its rooms directly and
 * at once, but their events wait in the queue of the client they concern until its DeliverResults
 * runs. Membership is held twice, as `room` and `actor` in the client and as an entry in the hub;
 * Enter and the destructor keep the two in step. A connection must have been delivered before a
 * room can be made or joined.
 */
#include "services/rooms/LoopbackRooms.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace zv {

struct LoopbackRooms::Hub {
    struct Room {
        // Actor numbers only grow while a room lasts: when player 2 leaves, the next to enter is
        // still 3. Starting at 1 keeps 0 for "outside a room".
        int maxPlayers = 0, nextActor = 1, master = 0;
        // Plain pointers without ownership; the client's destructor takes its own out.
        std::map<int, LoopbackRooms*> members;
    };

    std::map<std::string, Room> rooms;
    // Counted across the whole hub, so two rooms never share a view id.
    int nextView = 1;

    // A null `except` gives the whole room, in order of actor number. The room must exist, as at()
    // throws otherwise.
    std::vector<LoopbackRooms*> Others(const std::string& name, const LoopbackRooms* except) {
        std::vector<LoopbackRooms*> found;
        for (const auto& [number, member] : rooms.at(name).members) {
            if (member != except) found.push_back(member);
        }
        return found;
    }
};

namespace {

struct RoomsInUse : System {
    void OnInput() override {
        if (rooms) rooms->DeliverResults();
    }

    std::unique_ptr<Rooms> rooms;
};

}  // namespace

Rooms& Rooms::Current() {
    std::unique_ptr<Rooms>& rooms = Runtime::Get<RoomsInUse>().rooms;
    if (!rooms) rooms = std::make_unique<LoopbackRooms>();
    return *rooms;
}

void Rooms::Use(std::unique_ptr<Rooms> rooms) {
    Runtime::Get<RoomsInUse>().rooms = std::move(rooms);
}

LoopbackRooms::LoopbackRooms(std::shared_ptr<Hub> shared) : hub(std::move(shared)) {}

LoopbackRooms::~LoopbackRooms() {
    if (room.empty()) return;
    Hub::Room& left = hub->rooms.at(room);
    left.members.erase(actor);
    // An empty room is erased, which frees its name for CreateRoom.
    if (left.members.empty()) {
        hub->rooms.erase(room);
    } else if (left.master == actor) {
        // The lowest number left takes over: when master 1 leaves 2 and 4 behind, it is 2.
        left.master = left.members.begin()->first;
    }
}

std::shared_ptr<LoopbackRooms::Hub> LoopbackRooms::NewHub() {
    return std::make_shared<Hub>();
}

void LoopbackRooms::ConnectUsingSettings() {
    Later([this] {
        connected = true;
        ConnectedToMaster();
    });
}

void LoopbackRooms::JoinLobby() {
    Later([this] {
        // Checked on delivery, so a call straight after ConnectUsingSettings still works.
        if (connected) JoinedLobby();
    });
}

void LoopbackRooms::SetCustomProperties(Json values) {
    properties = std::move(values);
}

bool LoopbackRooms::Enter(const std::string& name, bool created) {
    Hub::Room& joined = hub->rooms.at(name);
    if (std::ssize(joined.members) >= joined.maxPlayers) return false;
    room = name;
    actor = joined.nextActor++;
    if (joined.members.empty()) joined.master = actor;
    // `room` is set but the member list lacks this client, so Players() adds it by itself.
    const Player me = Players().at(actor);
    for (LoopbackRooms* other : hub->Others(name, nullptr)) {
        other->Later([other, me] { other->PlayerEnteredRoom(me); });
    }
    // Added after the others were told, so the newcomer gets no PlayerEnteredRoom about itself.
    joined.members.emplace(actor, this);
    Later([this, created] {
        if (created) CreatedRoom();
        JoinedRoom();
    });
    return true;
}

void LoopbackRooms::CreateRoom(std::string name, int maxPlayers) {
    if (!connected || !room.empty() || name.empty() || hub->rooms.contains(name)) {
        Later([this, name] { CreateRoomFailed(name); });
        return;
    }
    hub->rooms[name].maxPlayers = maxPlayers;
    Enter(name, true);
}

void LoopbackRooms::JoinRoom(std::string name) {
    // The name is looked up before Enter, which would throw for an unknown room.
    if (!connected || !room.empty() || !hub->rooms.contains(name) || !Enter(name, false)) {
        Later([this, name] { JoinRoomFailed(name); });
    }
}

void LoopbackRooms::JoinRandomRoom() {
    if (connected && room.empty()) {
        // Goes by name order, so the choice is repeatable in tests.
        for (const auto& [name, open] : hub->rooms) {
            if (std::ssize(open.members) < open.maxPlayers && Enter(name, false)) return;
        }
    }
    Later([this] { JoinRandomFailed("no open room"); });
}

std::map<int, Rooms::Player> LoopbackRooms::Players() const {
    std::map<int, Player> players;
    if (room.empty()) return players;
    for (const auto& [number, member] : hub->rooms.at(room).members) {
        players[number] = {number, member->nickname, member->properties};
    }
    if (!players.contains(actor)) players[actor] = {actor, nickname, properties};
    return players;
}

bool LoopbackRooms::IsMasterClient() const {
    return !room.empty() && hub->rooms.at(room).master == actor;
}

void LoopbackRooms::LoadLevel(int buildIndex) {
    if (!IsMasterClient()) return;
    for (LoopbackRooms* member : hub->Others(room, nullptr)) {
        // The master always loads; the others only if they follow its scenes when the call is
        // made.
        if (member == this || member->automaticallySyncScene) member->Later([member, buildIndex] { member->LevelLoaded(buildIndex); });
    }
}

int LoopbackRooms::Instantiate(std::string prefabName, Vec3 position, float rotation, int group) {
    if (room.empty()) throw std::logic_error("objects are made only in a room");
    const NetworkObject made{hub->nextView++, actor, group, std::move(prefabName), position, rotation};
    // The maker gets ObjectMade too, after it already has the view id.
    for (LoopbackRooms* member : hub->Others(room, nullptr)) member->Later([member, made] { member->ObjectMade(made); });
    return made.viewId;
}

void LoopbackRooms::Stream(int viewId, std::vector<float> values) {
    if (room.empty()) return;
    for (LoopbackRooms* member : hub->Others(room, this)) {
        member->Later([member, viewId, values] { member->Streamed(viewId, values); });
    }
}

void LoopbackRooms::DeliverResults() {
    // Runs only what was queued at the start, so a callback that queues another leaves it for the
    // next call. The emptiness test covers a callback that calls DeliverResults itself.
    for (std::size_t due = pending.size(); due > 0 && !pending.empty(); --due) {
        const std::function<void()> callback = std::move(pending.front());
        pending.pop_front();
        callback();
    }
}

}  // namespace zv
