/*
 * Derives the bar from the stored start and the wall clock, so enabling it 30 seconds into a build
 * resumes at 0.25, and enabling it after 120 seconds hides the node at once.
 */
#include "garage/GarageBuildProgress.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "garage/CarBuilder.h"

namespace zv {
namespace {

constexpr float kStepSeconds = 0.1f;

}  // namespace

void GarageBuildProgress::Bind(Binder& bind) {
    bind.Field("buildCarSlider", buildCarSlider);
}

void GarageBuildProgress::OnEnable() {
    filling.Stop();
    filling = StartTask(Fill());
}

Task GarageBuildProgress::Fill() {
    // With no stored start, the count begins now.
    const WallClock::Instant start = CarBuilder::StoredStart().value_or(WallClock::Now());
    buildCarSlider->SetRange(0, 1);
    buildCarSlider->SetValue(0);
    while (WallClock::SecondsSince(start) < kSeconds) {
        buildCarSlider->SetValue(Clamp01(float(WallClock::SecondsSince(start)) / kSeconds));
        co_await RealSeconds(kStepSeconds);
    }
    buildCarSlider->SetValue(1);
    GetNode().SetActive(false);
}

}  // namespace zv
