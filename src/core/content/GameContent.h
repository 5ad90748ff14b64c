// Everything that designers author for the game state, as read from assets/data.
#pragma once

#include <string>
#include <vector>

#include "core/Dictionary2.h"
#include "core/model/Car.h"
#include "core/model/Collection.h"
#include "core/model/GamePlayProgress.h"
#include "core/model/Rival.h"

namespace zv {

struct ClassColors {
    Color color;
    CarClass carClass = CarClass::F;
};

struct GameContent {
    // Cars and parts. Stock cars fit, and `initialPurchased` lists, the very objects of `collection`.
    Collection collection, initialPurchased;
    Dictionary2<CarModel, CarPtr> stockCarCondition, civilianCars;
    Dictionary2<CarModel, CarPtr> newlyAddedCars;  // Empty: no model is marked as new.

    // The three story series.
    std::vector<RivalPtr> rivals, rivals_2, rivals_3;

    // Progression.
    std::vector<GamePlayProgress::XPData> XPDatas;
    Curve opponentSpeedSettingCurve;

    // Presentation.
    std::vector<ClassColors> calssColors;
    std::vector<Color> carPartsStageCol;  // By part number.
    std::vector<Picture> rankSprites, avatarPics;
    Dictionary2<MapNames, Picture> mapButtonSprites;
    std::vector<std::string> carSortingLayers;
    std::vector<std::string> avatarNames;
};

// Fresh objects on every call. Bad data throws an error that names the file and the field.
GameContent LoadGameContent();

// Starts `LoadGameContent` on a worker thread, so that the content is read while the window opens. The next
// `TakeGameContent` waits for that copy and rethrows its error; the ones after it load anew.
void PreloadGameContent();
GameContent TakeGameContent();

}  // namespace zv
