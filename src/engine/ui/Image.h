// A sprite, or without one a rounded box, that fills the node's rectangle wholly or in part.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace zv {

class Material;
struct Gradient;
struct Sprite;
using MaterialPtr = std::shared_ptr<Material>;
using SpritePtr = std::shared_ptr<const Sprite>;

class Image : public Graphic {
public:
    enum class Fit { Contain, Stretch, Cover, Sliced, Tiled };
    enum class FillMode { Right, Left, Up, Down, Radial };  // The way in which the filled part grows.

    void Bind(Binder& bind) override;
    void OnEnable() override;  // Starts decoding its picture early while the game is launching.

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);  // Null shows nothing.
    void SizeToSprite();
    float FillAmount() const { return fill; }
    void SetFillAmount(float amount) { fill = Clamp01(amount); }
    void SetBorderColor(Color value) { box.borderColor = value; }
    void SetShadowColor(Color value) { box.shadowColor = value; }

    MaterialPtr material;  // For the sprite; null draws it plainly.

    void Draw(Painter& painter, float opacity) override;
    std::optional<float> ContentSize(Axis axis, float width) override;
    void PushShapeAsMask(Painter& painter) const;

private:
    Gradient Paint(float opacity) const;
    Rect SpriteArea(const Rect& area) const;
    void DrawWhole(Painter& painter, const Rect& area, float opacity) const;
    void DrawSprite(Painter& painter, const Rect& area, float opacity) const;
    void DrawBox(Painter& painter, const Rect& area, float opacity) const;
    void DrawLinearPart(Painter& painter, const Rect& area, float opacity) const;
    void DrawRadialPart(Painter& painter, const Rect& area, float opacity) const;

    SpritePtr sprite;
    bool showsSprite = false;
    Fit fit = Fit::Contain;
    bool additive = false;

    std::optional<Color> endColor;  // At the bottom, or at the right.
    Axis gradient = kVertical;
    float shade = 0;  // How much darker the end is, 0..1.
    float skew = 0;   // Degrees that it leans to the right.

    struct {
        float radius = 0, border = 0, shadow = 0;
        float ring = 0;  // The thickness of a circular band drawn in place of the box.
        Color borderColor = Color::white, shadowColor = Color::black.WithAlpha(0.5f);
        Vec2 shadowOffset{0};
    } box;

    float fill = 1;
    FillMode fillMode = FillMode::Right;
    float fillStart = 90, fillSweep = -360;  // Degrees, anticlockwise from the +x axis.
};

}  // namespace zv
