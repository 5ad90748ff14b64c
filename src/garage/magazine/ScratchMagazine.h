// The scratch-off card over a magazine's blueprint: the finger wipes its foil away, and once enough is gone the claim
// button shows. A swipe that scratched nothing turns a page, by pressing an arrow.
#pragma once

#include <memory>
#include <optional>

#include "engine/assets/Bitmap.h"
#include "engine/scene/Component.h"

namespace zv {

class Book;
class Button;
class Image;
class RectTransform;
class Texture;

class ScratchMagazine : public Component {
public:
    void Bind(Binder& bind) override;

    void ResetScratch();
    float GetScratchedPercentage() const;
    void ScratchAt(int x, int y);  // In the card's texels from its bottom-left.

    // Clears a disc of texels; gives how many were not clear before.
    static int Stamp(Bitmap& mask, int x, int y, int radius);

    bool ScratchCompleted() const { return scratchCompleted; }
    const Bitmap& Mask() const { return pixels; }

    int scratchRadius = 24;            // Card units.
    float swipeThreshold = 100;        // Screen pixels.
    float scratchCompleteThreshold = 60;  // Percent.

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(Vec2 screen);
    void OnPointerUp(Vec2 screen);
    std::optional<glm::ivec2> CardTexel(Vec2 screen) const;
    void Upload(int firstRow, int endRow);

    Ref<Book> book;
    Ref<RectTransform> rectTransform;
    Ref<Image> maskImage;
    Ref<Node> leftButton, rightButton;  // Pressed by a swipe to the left and to the right.
    int width = 0, height = 0;
    Bitmap pixels;
    std::shared_ptr<Texture> maskTexture;
    int cleared = 0;
    bool isPointerDown = false, isScratching = false, scratchCompleted = false, isFading = false;
    Vec2 startPosition{0};
    std::optional<glm::ivec2> lastTexel;  // Of the last frame, so that a quick stroke clears a band.
};

}  // namespace zv
