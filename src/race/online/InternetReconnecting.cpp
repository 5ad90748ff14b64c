#include "race/online/InternetReconnecting.h"

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace zv {

void InternetReconnecting::Bind(Binder& bind) {
    bind.Field("timeText", timeText);
}

void InternetReconnecting::Update() {
    time += Time::RealDelta();  // It shows over the result, which runs in slow motion.
    timeText->SetText(std::to_string(TruncToInt(time)));
}

}  // namespace zv
