// Components that only mark what a node is for.
#pragma once

#include "engine/scene/Component.h"

namespace zv {

class AppRating : public Component {};
class BustedPopUp : public Component {};
class InterConnectivity : public Component {};

}  // namespace zv
