// The matchmaking window of the race kind `Multiplayer`. Now and then the first opponent that it finds leaves again.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Image;
class Label;

class FakeMultiplayerLobby : public Component {
public:
    void Bind(Binder& bind) override;

    Event<> MatchFinished;  // An opponent has stayed.

    float enemygetTime = 0;  // Seconds until the first one shows.
    bool doEnemyQuit = false;

private:
    void Start() override;
    void Update() override;
    void ShowPlayer();
    void SetAllTags();
    void EnemyLeft() { ShowEnemy(false); }
    void ShowEnemy(bool shown);
    void RemovePlayerMatchingWindow();

    float time = 0;
    Ref<Label> timeDisplay;
    Ref<Node> findingMatchBlock, enemyDatasObj;
    Ref<Image> playerAvatharImage, playerRankImage, enemyAvatharImage, enemyRankImage;
    Ref<Label> playerRank, playerName, enemyRank, enemyName;
};

}  // namespace zv
