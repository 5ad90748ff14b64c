/*
 * Turns text keys into translated toasts on `GamePlayLog`. The `Require` functions return their
 * condition unchanged and warn only when it is false, so a caller can test and explain in one
 * step.
 */
#include "core/shell/Notices.h"

#include "core/model/Car.h"
#include "core/shell/GamePlayLog.h"
#include "engine/Runtime.h"
#include "engine/locale/Locale.h"

namespace zv::Notices {
namespace {

bool Require(bool condition, std::string_view otherwise) {
    if (!condition) Warn(otherwise);
    return condition;
}

}  // namespace

void Show(std::string_view icon, std::string_view key, float seconds) {
    GamePlayLog::instance->LogError(std::string(icon), Locale::Text(key), seconds);
}

void Warn(std::string_view key, float seconds) {
    Show("warning", key, seconds);
}

bool RequireIdle(const Car& car) {
    // `&&` stops at the first refusal, so a car that is both being built and in service shows one
    // toast, not two.
    return Require(!car.carBuildingInProgress, "notice.being-built") &&
           Require(!car.serviceInProgress, "notice.in-service");
}

bool RequireNetwork() {
    return Require(Application::IsOnline(), "notice.offline");
}

}  // namespace zv::Notices
