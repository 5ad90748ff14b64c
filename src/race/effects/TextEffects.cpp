#include "race/effects/TextEffects.h"

#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace zv {
namespace {

constexpr Vec2 kWobbleRate{3.3f, 2.5f};  // Radians a second.
constexpr float kHuePerPixel = 0.001f;

}  // namespace

Vec2 TextEffects::Wobble(float time) {
    return {std::sin(time * kWobbleRate.x), std::cos(time * kWobbleRate.y)};
}

void TextEffects::Awake() {
    textMesh = GetNode().Get<Label>();
}

// The words are counted anew each frame, so the text and the language may change.
void TextEffects::Update() {
    const float now = Time::Now();
    std::vector<GlyphEffect>& effects = textMesh->glyphEffects;
    effects.clear();
    float word = 0;
    for (const Glyph& glyph : textMesh->Layout().Glyphs()) {
        const float hue = Repeat(now + glyph.position.x * kHuePerPixel, 1);
        effects.push_back({Wobble(now + word), FromHsv(hue, 1, 1)});
        if (glyph.isSpace) ++word;
    }
}

}  // namespace zv
