/*
 * Keeps the foil as a bitmap in memory, with a texture that follows it. Update turns the first
 * touch into strokes, ScratchAt stamps discs along them, and Upload sends the changed rows on. The
 * count in cleared must stay in step with the bitmap, because completion is judged by it alone. A
 * press that did not start a scratch may instead become a swipe when it is released.
 */
#include "garage/magazine/ScratchMagazine.h"

#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "garage/magazine/Book.h"

namespace zv {
namespace {

constexpr Color32 kFoil{255, 255, 255, 255};

bool IsShown(const Ref<Node>& node) {
    return node && node->ActiveInHierarchy();
}

}  // namespace

void ScratchMagazine::Bind(Binder& bind) {
    bind.Field("book", book);
    bind.Field("maskImage", maskImage);
    bind.Field("leftButton", leftButton);
    bind.Field("rightButton", rightButton);
    bind.Field("scratchRadius", scratchRadius);
    bind.Optional("swipeThreshold", swipeThreshold);
    bind.Optional("scratchCompleteThreshold", scratchCompleteThreshold);
}

void ScratchMagazine::Awake() {
    rectTransform = GetNode().Get<RectTransform>();
    // The mask has one texel for each whole unit of the card, measured once here; CardTexel relies
    // on that scale.
    const Vec2 size = rectTransform->Size();
    width = TruncToInt(size.x);
    height = TruncToInt(size.y);
    pixels = Bitmap(width, height, kFoil);
    cleared = 0;
    maskTexture = Texture::Create(pixels, Filter::Exact);  // Drawn at its own size: no reduced copies to remake.
    maskImage->SetSprite(Sprite::Create(maskTexture));
}

void ScratchMagazine::OnEnable() {
    ResetScratch();
}

void ScratchMagazine::OnDisable() {
    // Forgetting the press means that a release seen after the card is enabled again is not taken
    // for the end of an old swipe.
    isPointerDown = isScratching = false;
}

void ScratchMagazine::ResetScratch() {
    // There is nothing to refill until Awake has made the texture.
    if (!maskTexture) return;
    std::ranges::fill(pixels.pixels, kFoil);
    cleared = 0;
    maskTexture->SetPixels(pixels.pixels);
    scratchCompleted = isFading = false;
    lastTexel.reset();
}

float ScratchMagazine::GetScratchedPercentage() const {
    return pixels.pixels.empty() ? 0 : float(cleared) / float(pixels.pixels.size()) * 100;
}

// Goes column by column, with e as the half height of the disc there: for radius 5 and i = 3 it is
// sqrt(8 * 2) = 4, so nine texels. Parts beyond the mask are skipped, and texels already clear are
// not counted, so overlapping stamps never count one twice.
int ScratchMagazine::Stamp(Bitmap& mask, int x, int y, int radius) {
    int changed = 0;
    for (int i = -radius; i <= radius; ++i) {
        const int e = int(std::floor(std::sqrt(float((radius + i) * (radius - i)))));
        for (int j = -e; j <= e; ++j) {
            const int px = x + i, py = y + j;
            if (px < 0 || py < 0 || px >= mask.width || py >= mask.height) continue;
            Color32& texel = mask.At(px, py);
            if (texel.a == 0) continue;
            texel.a = 0;
            ++changed;
        }
    }
    return changed;
}

void ScratchMagazine::ScratchAt(int x, int y) {
    const int changed = Stamp(pixels, x, y, scratchRadius);
    if (changed == 0) return;
    cleared += changed;
    Upload(std::max(0, y - scratchRadius), std::min(height, y + scratchRadius + 1));
    // The threshold itself is enough: with 10000 texels and a threshold of 60, the 6000th cleared
    // texel completes the card. The flag keeps this from running again until ResetScratch.
    if (scratchCompleted || GetScratchedPercentage() < scratchCompleteThreshold) return;
    scratchCompleted = isFading = true;
    if (book && book->claimButtonNode()) book->claimButtonNode()->SetActive(true);
    GetNode().SetActive(false);
}

// Only the band of rows that the stamp touched goes to the texture.
void ScratchMagazine::Upload(int firstRow, int endRow) {
    if (firstRow >= endRow) return;
    Bitmap band(width, endRow - firstRow);
    std::copy(pixels.pixels.begin() + std::ptrdiff_t(firstRow) * width,
              pixels.pixels.begin() + std::ptrdiff_t(endRow) * width, band.pixels.begin());
    maskTexture->SetRegion(0, firstRow, band);
}

std::optional<glm::ivec2> ScratchMagazine::CardTexel(Vec2 screen) const {
    const Vec2 local = rectTransform->ScreenToLocal(screen);
    const Vec2 pivot = rectTransform->Pivot();
    // Local coordinates start at the pivot and texels at the bottom-left: with width 400 and pivot
    // 0.5, a local x of -100 is texel 100.
    return glm::ivec2(TruncToInt(local.x + pivot.x * float(width)), TruncToInt(local.y + pivot.y * float(height)));
}

void ScratchMagazine::Update() {
    const Touch& touch = Input::GetTouch(0);
    if (touch.began) OnPointerDown(touch.position);
    if (isScratching && touch.held) {
        const glm::ivec2 at = *CardTexel(touch.position);
        const glm::ivec2 from = lastTexel.value_or(at);
        // Stamps lie about a third of the radius apart, so with radius 24 a move of 80 texels
        // takes 10 steps. The first frame of a stroke has no earlier texel and stamps once, where
        // the finger is.
        const int steps = std::max(1, int(glm::length(Vec2(at - from)) / std::max(1.0f, float(scratchRadius) / 3)));
        // ScratchAt may switch the node off in mid-stroke, which ends the loop.
        for (int step = 1; step <= steps && GetNode().ActiveSelf(); ++step) {
            const Vec2 point = Vec2(from) + Vec2(at - from) * (float(step) / float(steps));
            ScratchAt(RoundToInt(point.x), RoundToInt(point.y));
        }
        lastTexel = at;
    }
    if (touch.ended && isPointerDown) OnPointerUp(touch.position);  // Not the lifting of the tap that opened it.
}

void ScratchMagazine::OnPointerDown(Vec2 screen) {
    isPointerDown = true;
    startPosition = screen;
    isScratching = rectTransform->ContainsScreenPoint(screen) && book && book->IsOnTargetSpread();
    // A new stroke must not be joined to the end of the last one.
    lastTexel.reset();
}

// A release that ends a page's turn presses no arrow: one gesture, one turn.
void ScratchMagazine::OnPointerUp(Vec2 screen) {
    isPointerDown = false;
    const bool turning = book && (book->TurnedThisGesture() || book->IsTurning());
    if (!isScratching && !turning && IsShown(leftButton) && IsShown(rightButton)) {
        const Vec2 move = screen - startPosition;
        // A swipe has to be more sideways than upright and longer than the threshold: with 100, a
        // move of (150, 40) counts, but (90, 0) and (150, 160) do not.
        if (std::abs(move.x) > std::abs(move.y) && std::abs(move.x) > swipeThreshold) {
            (move.x > 0 ? rightButton : leftButton)->Get<Button>()->Click();
        }
    }
    isScratching = false;
    lastTexel.reset();
}

}  // namespace zv
