// Makes the game's components known to scene files; each folder has its list in components/.
#pragma once

namespace zv {

void RegisterGameComponents();

void RegisterCoreComponents();
void RegisterCarComponents();
void RegisterRaceComponents();
void RegisterGarageComponents();
void RegisterFrontEndComponents();
void RegisterStoryComponents();
void RegisterMissionComponents();
void RegisterOnlineComponents();
void RegisterDecalComponents();

// The developers' tools: only their own program and the play tool make them known, with their assets.
void RegisterDevToolComponents();
void AddDevToolAssets();
// What the developers' program has over every scene from its start: the on-screen log, and the developer panel in
// each menu.
void AddDevToolOverlays();

}  // namespace zv
