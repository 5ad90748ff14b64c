// What images and labels share: a colour.
#pragma once

#include "engine/ui/Widget.h"

namespace zv {

class Graphic : public Widget {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

protected:
    Color color;
};

}  // namespace zv
