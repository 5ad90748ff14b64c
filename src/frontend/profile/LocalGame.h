// Ending the game on this device, after a sign-out or the deletion of a game or an account.
#pragma once

namespace zv::LocalGame {

// Deletes the save and every preference, the repair and build timers and the language among them, and saves nothing
// more until a new game begins. A sign-out keeps the decal images, since the account's save still wears them.
void Remove(bool keepDecals);

}  // namespace zv::LocalGame
