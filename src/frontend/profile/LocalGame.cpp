/*
 * Deletes the saves through the game data, then wipes and saves the preferences, and resets the ad
 * counter if its dialog exists.
 */
#include "frontend/profile/LocalGame.h"

#include "core/state/GameData.h"
#include "engine/storage/Preferences.h"
#include "online/ads/AdDialogBox.h"

namespace zv::LocalGame {

void Remove(bool keepDecals) {
    GameData::gameData->DeleteSavedDatas(!keepDecals);
    Preferences::DeleteAll();
    Preferences::Save();
    if (AdDialogBox::adDialogBox) AdDialogBox::adDialogBox->ResetInterstialCounter();
}

}  // namespace zv::LocalGame
