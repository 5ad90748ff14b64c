#include "app/Components.h"

namespace zv {

void RegisterGameComponents() {
    RegisterCoreComponents();
    RegisterCarComponents();
    RegisterRaceComponents();
    RegisterGarageComponents();
    RegisterFrontEndComponents();
    RegisterMissionComponents();
    RegisterOnlineComponents();
}

}  // namespace zv
