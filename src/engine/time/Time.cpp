/*
 * Advances game and real time once a frame, deals out fixed steps, and reads and converts
 * wall-clock instants. `BeginFrame` adds the frame's length to the totals and to `unstepped`,
 * which `TakeFixedStep` uses up one step at a time. On the virtual clock the wall time is a fixed
 * start plus `realNow`, so it follows the frames rather than the machine.
 */
#include "engine/time/Time.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/time/Clock.h"

namespace zv {
namespace {

constexpr float kLongestFrame = 0.1f;  // Real seconds; after a longer stall the game does not try to catch up.
constexpr float kShortestFixedStep = 0.0001f;

Clock& TheClock() {
    return Runtime::Get<Clock>();
}

}  // namespace

void Clock::BeginFrame(float realSeconds) {
    // A stall of 0.5 s counts as 0.1 s, and a negative length as 0.
    realDelta = Clamp(realSeconds, 0, kLongestFrame);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
    unstepped += delta;
    ++frame;
}

bool Clock::TakeFixedStep() {
    // Without game time there are no steps, even if `SetFixedStep` has just made the step shorter
    // than the remainder. A delta of 0.05 with steps of 0.02 gives two steps and leaves 0.01, a
    // `StepFraction` of 0.5.
    if (delta == 0 || unstepped < fixedStep) return false;
    unstepped -= fixedStep;
    return true;
}

float Clock::StepFraction() const {
    return Clamp01(float(unstepped / fixedStep));
}

namespace Time {

float Delta() {
    const Clock& clock = TheClock();
    return clock.inFixedStep ? clock.fixedStep : clock.delta;
}

float RealDelta() {
    return TheClock().realDelta;
}

float Now() {
    return float(TheClock().now);
}

float RealNow() {
    return float(TheClock().realNow);
}

float SinceSceneLoad() {
    // Subtracts as doubles and narrows afterwards, or late in a long session the small difference
    // would lose its precision.
    return float(TheClock().now - TheClock().sceneLoadedAt);
}

int FrameCount() {
    return TheClock().frame;
}

float Scale() {
    return TheClock().scale;
}

void SetScale(float scale) {
    TheClock().scale = std::max(0.0f, scale);
}

float FixedStep() {
    return TheClock().fixedStep;
}

void SetFixedStep(float seconds) {
    // A step of 0 would let `TakeFixedStep` succeed forever and make `StepFraction` divide by
    // zero.
    TheClock().fixedStep = std::max(kShortestFixedStep, seconds);
}

}  // namespace Time

namespace WallClock {

using namespace std::chrono;

Instant Now() {
    constexpr Instant kVirtualStart = sys_days(2025y / June / 16) + 18h;
    const bool isVirtual = Runtime::Current().Options().virtualClock;
    const duration<double> ahead(TheClock().wallOffset + (isVirtual ? TheClock().realNow : 0));
    return (isVirtual ? kVirtualStart : system_clock::now()) + duration_cast<Instant::duration>(ahead);
}

double SecondsSince(Instant then) {
    // Each side becomes a double before subtracting, since the integer difference between far-off
    // instants, such as 1700 and 2200, can overflow.
    return duration<double>(Now().time_since_epoch()).count() - duration<double>(then.time_since_epoch()).count();
}

std::string FormatLocal(Instant instant, const char* format) {
    const std::time_t time = system_clock::to_time_t(instant);
    std::tm date{};
    // The virtual clock has no time zone, or a run would depend on the machine.
    const bool isVirtual = Runtime::Exists() && Runtime::Current().Options().virtualClock;
    (isVirtual ? gmtime_r : localtime_r)(&time, &date);
    std::ostringstream text;
    text << std::put_time(&date, format);
    return text.str();
}

std::string ToText(Instant instant) {
    // `floor` rounds down before 1970 too, which keeps the time of day positive: a millisecond
    // before 1970 is 23:59:59.999 on 31 December 1969.
    const sys_days day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss time(floor<milliseconds>(instant - day));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

std::optional<Instant> FromText(std::string_view text) {
    constexpr year kFirstYear = 1700y, kLastYear = 2200y;  // What an `Instant` can hold.
    unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0, milli = 0;
    if (std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u.%3uZ", &y, &m, &d, &hour, &minute, &second,
                    &milli) != 7) {
        return std::nullopt;
    }
    const year_month_day date{year(int(y)), month(m), day(d)};
    // `ok` refuses days such as 30 February. The years are checked before the conversion below,
    // which could overflow.
    if (!date.ok() || date.year() < kFirstYear || date.year() > kLastYear) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59 || milli > 999) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(milli);
}

}  // namespace WallClock

}  // namespace zv
