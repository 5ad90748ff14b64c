// How a call of a service ends when the player, or the service itself, called it off.
#pragma once

#include <stdexcept>

namespace zv {

struct Cancelled : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace zv
