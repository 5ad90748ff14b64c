// Makes the engine's own components and kinds of node known to scene files.
#pragma once

namespace zv {

void RegisterEngineComponents();

}  // namespace zv
