/*
 * Puts several clients on one shared hub and checks who gets into a room, what they hear of each
 * other and how a remote car follows its owner. The tests make their calls, deliver the results
 * and only then check what arrived. The last test runs the lobby scene itself as the first client
 * and steps frames for it, because Deliver reaches only the clients made by Add.
 */
#include "online/network/NetworkComponents.h"
#include "services/rooms/LoopbackRooms.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

class Loopback : public EngineTest {
protected:
    struct Client {
        explicit Client(const std::shared_ptr<LoopbackRooms::Hub>& hub, std::string name) : rooms(hub) {
            rooms.nickname = std::move(name);
            rooms.ConnectUsingSettings();
            // Finishes connecting before Add hooks up the counters, so a test starts with a
            // connected client and counts of zero.
            rooms.DeliverResults();
        }
        LoopbackRooms rooms;
        int joined = 0, failed = 0, entered = 0;
    };
    void Deliver() {
        for (Client* client : clients) client->rooms.DeliverResults();
    }
    Client& Add(const std::string& name) {
        owned.push_back(std::make_unique<Client>(hub, name));
        Client& client = *owned.back();
        // The handlers keep a reference to the client. It stays valid when owned grows, because
        // each client has its own heap allocation.
        client.rooms.JoinedRoom.Add(&client.rooms, [&client] { ++client.joined; });
        client.rooms.JoinRoomFailed.Add(&client.rooms, [&client] { ++client.failed; });
        client.rooms.PlayerEnteredRoom.Add(&client.rooms, [&client] { ++client.entered; });
        clients.push_back(&client);
        return client;
    }

    std::shared_ptr<LoopbackRooms::Hub> hub = LoopbackRooms::NewHub();
    std::vector<std::unique_ptr<Client>> owned;
    std::vector<Client*> clients;
};

TEST_F(Loopback, TwoShareARoomAndAThirdIsRefused) {
    Client &first = Add("Ann"), &second = Add("Bo"), &third = Add("Cy");
    first.rooms.SetCustomProperties(Json::Object().Set("CarData", "Ann this is nickname"));
    first.rooms.CreateRoom("strip", CreateOrJoinRoom::kPlayersInARoom);
    second.rooms.JoinRoom("strip");
    third.rooms.JoinRoom("strip");
    Deliver();
    // Creating a room counts as joining it, so one each from first and second makes 2.
    EXPECT_EQ(first.joined + second.joined, 2);
    EXPECT_EQ(third.failed, 1);
    EXPECT_EQ(first.entered, 1) << "the first hears of the second";
    EXPECT_TRUE(first.rooms.IsMasterClient() && !second.rooms.IsMasterClient());
    const std::map<int, Rooms::Player> players = second.rooms.Players();
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players.at(1).nickname, "Ann");
    EXPECT_EQ(players.at(1).customProperties["CarData"].String(), "Ann this is nickname");
    EXPECT_EQ(second.rooms.LocalActor(), 2);
    // The only room on this hub is full, so a random join must not let the third in either.
    third.rooms.JoinRandomRoom();
    Deliver();
    EXPECT_EQ(third.joined, 0);

    int madeFor = 0;
    second.rooms.ObjectMade.Add(&second.rooms, [&](const Rooms::NetworkObject& made) {
        madeFor = made.owner;
        EXPECT_EQ(made.position, *SpawnPlayerOverNet::SpawnPlace(1));
    });
    std::vector<float> heard;
    // Both handlers write to locals of this test, so nothing may be delivered once its body has
    // ended.
    second.rooms.Streamed.Add(&second.rooms, [&](int, const std::vector<float>& values) { heard = values; });
    const int view = first.rooms.Instantiate("first-car", *SpawnPlayerOverNet::SpawnPlace(1), 0, 0);
    first.rooms.Stream(view, {1, 2, 0, 0.5f});
    Deliver();
    EXPECT_EQ(madeFor, 1);
    EXPECT_EQ(heard, (std::vector<float>{1, 2, 0, 0.5f}));
}

TEST(SpawnPlaces, OnlyTheTwoPlayersGetACar) {
    EXPECT_EQ(SpawnPlayerOverNet::SpawnPlace(1), (Vec3{2.58f, -3.5f, 0}));
    EXPECT_EQ(SpawnPlayerOverNet::SpawnPlace(2), (Vec3{2.58f, -6.31f, 0}));
    EXPECT_FALSE(SpawnPlayerOverNet::SpawnPlace(3));
}

// A copy behind its received place catches up at up to 1.5 times the speed, and one ahead slows to half.
TEST(RemoteCar, MovesFasterWhileItLags) {
    struct Case {
        float distance, compensator, factor;
    };
    // The rows with a compensator of 2 fit 1 + 0.5 * distance / compensator, held between 0.5 and
    // 1.5: a distance of -1 gives 0.75, so a speed of 2 becomes 1.5. A compensator of 0 gives the
    // lower bound.
    for (const Case& c : {Case{10, 2, 1.5f}, {2, 2, 1.5f}, {0, 2, 1}, {-1, 2, 0.75f}, {-5, 2, 0.5f}, {3, 0, 0.5f}}) {
        EXPECT_FLOAT_EQ(ManualNetworkView::Step(2, c.distance, c.compensator), 2 * c.factor) << c.distance << " " << c.compensator;
    }
}

// The fixture scene as the first player, with a second one on the same loopback.
TEST_F(Loopback, TheSceneMeetsASecondPlayerAndFollowsItsCar) {
    // Has to be in place before the scene loads, so that the lobby and the second player meet on
    // the same hub.
    Rooms::Use(std::make_unique<LoopbackRooms>(hub));
    Rooms& mine = Rooms::Current();
    Scenes::LoadNow("NetworkLobby");
    Frames(3);
    ASSERT_TRUE(Scenes::Find("JoinSelection"));
    EXPECT_EQ(mine.sendRate, ConnectToNetwork::kSendRate);
    mine.CreateRoom("strip", CreateOrJoinRoom::kPlayersInARoom);
    Frames(2);
    Client& other = Add("Bo");
    other.rooms.JoinRoom("strip");
    Deliver();
    Frames(2);
    const CreateOrJoinRoom& room = *Scenes::FindComponent<CreateOrJoinRoom>();
    EXPECT_EQ(room.playerCount, 2);
    // This test never sets CarData itself, so the text has to come from the scene.
    EXPECT_EQ(mine.Players().at(1).customProperties["CarData"].String(), "Ann this is nickname");

    Scenes::Root().Require("Spawner").SetActive(true);
    Frames(2);
    Node* car = Scenes::Find("FirstCar");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->Position(), (Vec3{2.58f, -3.5f, 0}));
    int heard = 0;
    other.rooms.Streamed.Add(&other.rooms, [&heard] { ++heard; });
    Run(1);
    Deliver();
    EXPECT_NEAR(heard, ConnectToNetwork::kSerializationRate, 1) << "the owner's car streams at the serialisation rate";

    const int theirs = other.rooms.Instantiate("network/second-car", *SpawnPlayerOverNet::SpawnPlace(2), 0, 0);
    Frames(2);
    Node* copy = Scenes::Find("SecondCar");
    ASSERT_TRUE(copy);
    const float before = copy->Position().x;
    // Puts the target 10 ahead with a heard speed of 0.1. Nine frames at that speed cover 0.9, and
    // the copy must have gone further after ten.
    other.rooms.Stream(theirs, {before + 10, -6.31f, 0, 0.1f});
    Frames(10);
    EXPECT_GT(copy->Position().x - before, 0.1f * 9) << "it catches up, faster than the speed it heard";
}

}  // namespace
}  // namespace zv
