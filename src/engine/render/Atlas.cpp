/*
 * Packs pictures into one shared texture in rows, left to right, each row as tall as its tallest
 * picture. When a picture fits below no row, `Add` calls `StartOver`, which takes a fresh texture
 * and calls `Add` in turn for the white patch, so the patch is there before the picture is placed.
 * Rectangles are fractions of the current texture's side.
 */
#include "engine/render/Atlas.h"

#include "engine/Runtime.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

constexpr int kFirstSide = 1024, kLargestSide = 2048;
constexpr int kGap = 1;
constexpr int kWhiteSide = 4;
constexpr int kFramesFilledQuickly = 60;

int Frame() {
    return Runtime::Exists() ? Time::FrameCount() : 0;
}

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

Atlas::Atlas() {
    StartOver(kFirstSide);
}

Rect Atlas::Add(const Bitmap& picture) {
    if (cursor.x + picture.width > texture->Width()) {
        cursor = {0, cursor.y + shelfHeight + kGap};
        shelfHeight = 0;
    }
    if (cursor.y + picture.height > texture->Height()) {
        const int framesTaken = Frame() - startFrame;  // Below 0 in a new run of the engine.
        const bool filledQuickly = framesTaken >= 0 && framesTaken < kFramesFilledQuickly;
        // Filled in 30 frames, a side of 1024 becomes 2048 and 2048 stays; filled in 60 or more,
        // either becomes 1024.
        StartOver(filledQuickly ? std::min(2 * texture->Width(), kLargestSide) : kFirstSide);
    }

    texture->SetRegion(cursor.x, cursor.y, picture);
    const auto side = static_cast<float>(texture->Width());
    const Rect uv{cursor.x / side, cursor.y / side, picture.width / side, picture.height / side};
    cursor.x += picture.width + kGap;
    shelfHeight = std::max(shelfHeight, picture.height);
    return uv;
}

void Atlas::MakeRoom() {
    if (texture->Width() > kFirstSide || cursor.y > kFirstSide / 2) StartOver(kFirstSide);
}

void Atlas::StartOver(int side) {
    texture = Texture::Create(side, side, Filter::Exact);
    cursor = {0, 0};
    shelfHeight = 0;
    startFrame = Frame();
    whiteUv = Add(Bitmap(kWhiteSide, kWhiteSide, {255, 255, 255, 255})).Center();
}

}  // namespace zv
