#include "app/Components.h"

#include <mutex>

namespace zv {
namespace {

void RegisterAll() {
    RegisterCoreComponents();
    RegisterCarComponents();
    RegisterRaceComponents();
    RegisterGarageComponents();
    RegisterFrontEndComponents();
    RegisterStoryComponents();
    RegisterMissionComponents();
    RegisterOnlineComponents();
    RegisterDecalComponents();
}

}  // namespace

// Once for the process: a scene read ahead on another thread looks names up meanwhile.
void RegisterGameComponents() {
    static std::once_flag once;
    std::call_once(once, RegisterAll);
}

}  // namespace zv
