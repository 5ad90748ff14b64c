// Toasts by the key of their text, and the refusals that several scenes share.
#pragma once

#include <string_view>

namespace zv {

class Car;

namespace Notices {

inline constexpr float kShortSeconds = 2, kLongSeconds = 3;

void Show(std::string_view icon, std::string_view key, float seconds = kShortSeconds);  // An icon of `GamePlayLog`.
void Warn(std::string_view key, float seconds = kShortSeconds);

// Each says why, when it gives false.
bool RequireIdle(const Car& car);  // Neither being built nor in service.
bool RequireNetwork();

}  // namespace Notices
}  // namespace zv
