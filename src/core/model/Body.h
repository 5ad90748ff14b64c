// A car's shell: the painted side and the unpainted layer (glass, lamps, trim) above it.
#pragma once

#include "core/model/Picture.h"
#include "engine/base/Math.h"

namespace zv {

struct Body {
    SpritePtr FrontBody() const { return frontBody.Load(); }
    SpritePtr BackShadow() const { return backShadow.Load(); }

    Picture backShadow, frontBody;
    float weight = 0;
    bool paintable = false;
    Color color = Color::white;
};

}  // namespace zv
