// The lobby and the connection of a ranked race.
#pragma once

#include "engine/base/Ref.h"

namespace zv {

class Button;
class FakeMultiplayerLobby;
class Node;
class OnlineLobby;

struct RaceOnline {
    Ref<Node> lobbyObject;
    Ref<OnlineLobby> onlineLobby;
    Ref<Button> backLobbyButton, agreeLobbyButton;
    Ref<FakeMultiplayerLobby> fakeMultiPlayerLoby;
    bool matchMakingClose = false;  // The player has agreed: leaving is now a forfeit.

    bool isconnected = false;
    bool exitRace = false;  // A lost connection has been dealt with.
    Ref<Node> interconnectivityImage;
};

}  // namespace zv
