// The developers' program's additions to the game, for scripts that play them.
#include "Commands.h"
#include "app/Components.h"

namespace zv::play {
namespace {

// From now on as the developers' program runs: its on-screen log over every scene, and its panel in each menu.
const Command developer("developer", [](Session&, Words&) { AddDevToolOverlays(); });

}  // namespace
}  // namespace zv::play
