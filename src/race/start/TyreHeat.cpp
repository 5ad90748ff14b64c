/*
 * Turns heat into the fill and colour of a meter and passes the fill on to the listeners of a
 * static event.
 */
#include "race/start/TyreHeat.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zv {
namespace {

constexpr float kMostHeat = 500;
constexpr float kBestFill = 0.65f;

Color HeatColour(float fill) {
    // Green is purest at 0.65, a heat of 325. A heat of 250 fills half and lies 77% of the way
    // from yellow to green.
    return fill < kBestFill ? Lerp(Color::yellow, Color::green, fill / kBestFill)
                            : Lerp(Color::green, Color::red, InverseLerp(kBestFill, 1, fill));
}

}  // namespace

void TyreHeat::Bind(Binder& bind) {
    bind.Field("meter", meter);
    bind.Field("text", text);
}

void TyreHeat::UpdateMeter(float rate, float incRate) {
    // Heat above 500 counts as a full meter, for the listeners too.
    const float fill = Clamp01(rate / kMostHeat);
    meter->SetFillAmount(fill);
    meter->SetColor(HeatColour(fill));
    text->SetText(fmt::format("{}%", TruncToInt(incRate)));
    heatmeterValues(fill);
}

}  // namespace zv
