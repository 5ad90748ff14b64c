// Makes the game's components known to scene files; each folder has its list in components/.
#pragma once

namespace zv {

void RegisterGameComponents();

void RegisterCoreComponents();
void RegisterCarComponents();
void RegisterRaceComponents();
void RegisterGarageComponents();
void RegisterFrontEndComponents();
void RegisterMissionComponents();
void RegisterOnlineComponents();
void RegisterDecalComponents();

}  // namespace zv
