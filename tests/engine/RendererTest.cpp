// Real pictures, drawn off screen and read back.
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Occlusion.h"
#include "engine/render/Painter.h"
#include "engine/render/Prefetch.h"
#include "engine/render/ShapePictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Xml.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

MATCHER_P(Is, color, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 6; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b);
}

// One texel wide for each colour.
Bitmap Stripes(std::vector<Color32> colors) {
    Bitmap picture(static_cast<int>(colors.size()), 1);
    picture.pixels = std::move(colors);
    return picture;
}

SpritePtr StripedSprite(std::vector<Color32> colors) {
    return Sprite::Create(Texture::Create(Stripes(std::move(colors)), Filter::Point));
}

struct Sketch : Drawable {
    void Draw(Painter& painter) override { draw(painter); }
    bool IsOverlay() const override { return true; }
    std::function<void(Painter&)> draw;
};

// A world unit is a pixel, and the origin is in the middle of the screen.
class Rendering : public EngineTest {
protected:
    static constexpr int kSide = 200;

    Rendering() { runtime->SetScreenSize(Vec2(kSide)); }

    SpriteRenderer& Show(std::vector<Color32> stripes, const std::string& attributes) {
        SpriteRenderer& shown = *Build("<sprite " + attributes + "/>").Get<SpriteRenderer>();
        shown.sprite = StripedSprite(std::move(stripes));
        return shown;
    }

    void Overlay(std::function<void(Painter&)> draw) {
        Build("<node position='100 100'/>").Add<Sketch>().draw = std::move(draw);
    }

    Color32 At(int x, int y) {
        renderer.Draw();
        return renderer.ReadPixels().At(kSide / 2 + x, kSide / 2 + y);
    }

    // Counted across the row through the origin.
    int PixelsWhere(const std::function<bool(Color32)>& holds) {
        renderer.Draw();
        const Bitmap picture = renderer.ReadPixels();
        return static_cast<int>(
            std::ranges::count_if(std::span(picture.pixels).subspan(kSide * kSide / 2, kSide), holds));
    }

    Window window{{.width = kSide, .height = kSide, .hidden = true}};
    Renderer renderer{window};
    Ref<Camera> camera = Build("<camera size='100'/>").Get<Camera>();
};

TEST_F(Rendering, StacksByLayerThenOrderThenTree) {
    SpriteRenderer& red = Show({kRed}, "size='50' layer='car2' order='-5'");
    SpriteRenderer& green = Show({kGreen}, "size='50' layer='car1' order='9'");
    EXPECT_THAT(At(0, 0), Is(kRed));
    red.SetSortingLayer("car1");
    EXPECT_THAT(At(0, 0), Is(kGreen));
    red.sortingOrder = green.sortingOrder;
    red.GetNode().SetAsLastSibling();
    EXPECT_THAT(At(0, 0), Is(kRed));
    red.SetEnabled(false);
    EXPECT_THAT(At(0, 0), Is(kGreen));
}

TEST_F(Rendering, MirrorsBlendsAndAdds) {
    Show({kRed, kBlue}, "size='100' scale='-1 1'");
    Show({kGreen}, "size='100 20' y='30' alpha='0.5'");
    Show({kGreen}, "size='100 20' y='-30' additive='true'");
    EXPECT_THAT(At(-25, 0), Is(kBlue));
    EXPECT_THAT(At(25, 30), Is(Color32{128, 128, 0}));
    EXPECT_THAT(At(25, -30), Is(Color32{255, 255, 0}));
}

TEST_F(Rendering, TilesAtTheSpritesOwnSize) {
    SpriteRenderer& road = Show({kRed, kBlue}, "size='100000 20' fit='tiled'");
    road.sprite = Sprite::Create(road.sprite->texture, {0, 0, 2, 1}, {0.5f, 0.5f}, 0.05f);
    EXPECT_THAT((std::vector{At(10, 0), At(30, 0), At(50, 0)}), testing::ElementsAre(Is(kRed), Is(kBlue), Is(kRed)));
}

TEST_F(Rendering, ASlicedPictureStretchesOnlyItsMiddle) {
    Sprite frame = *StripedSprite({kRed, kGreen, kBlue});
    frame.border = {1, 0, 1, 0};
    float width = 180;
    Overlay([&](Painter& painter) {
        painter.DrawSprite(frame, {-90, -10, width, 20}, {.fit = SpriteFit::Sliced, .texelsPerUnit = 0.1f});
    });
    EXPECT_THAT((std::vector{At(-82, 0), At(-78, 0), At(78, 0), At(82, 0)}),
                testing::ElementsAre(Is(kRed), Is(kGreen), Is(kGreen), Is(kBlue)));
    width = 10;  // Too narrow for both borders.
    EXPECT_THAT((std::vector{At(-87, 0), At(-83, 0), At(-78, 0)}),
                testing::ElementsAre(Is(kRed), Is(kBlue), Is(kBlack)));
}

TEST_F(Rendering, BatchesAcrossOtherTexturesOnlyWhereNothingOverlaps) {
    const SpritePtr red = StripedSprite({kRed}), green = StripedSprite({kGreen});
    for (int i = 0; i < 10; ++i) {
        SpriteRenderer& body = Show({kWhite}, fmt::format("size='8' x='{}' material='decal'", i * 10));
        body.sprite = i % 2 ? green : red;
        body.material->SetFloat("_Light", 1 - i * 0.05f);
    }
    EXPECT_THAT(At(80, 0), Is(Color32{153, 0, 0}));
    EXPECT_EQ(renderer.DrawCalls(), 2);

    Show({kWhite}, "size='8' x='10'").sprite = red;
    EXPECT_THAT(At(10, 0), Is(kRed));
}

TEST_F(Rendering, DecalLayersLieOverThePaintAcrossTheSpritesRectangle) {
    SpriteRenderer& body = Show({kBlack, kBlack, kWhite, kWhite}, "size='120' material='decal'");
    body.sprite = Sprite::Create(body.sprite->texture, {2, 0, 2, 1});
    Material& paint = *body.material;
    paint.SetColor("_Color", Color::blue);
    paint.SetVector("_Offset", {-1, 0, 0, 0});
    paint.SetFloat("_ScaleX", 2);
    paint.SetTexture("_DLayer1", Texture::Create(Stripes({kRed, kRed, {}}), Filter::Point));
    const TexturePtr top = Texture::Create(3, 1, Filter::Point);
    paint.SetTexture("_DLayer5", top);
    const auto expect = [&](Color32 left, Color32 middle, Color32 right) {
        EXPECT_THAT((std::vector{At(-40, 0), At(0, 0), At(40, 0)}),
                    testing::ElementsAre(Is(left), Is(middle), Is(right)));
    };
    expect(kRed, kRed, kBlue);
    top->SetRegion(1, 0, Stripes({kGreen}));
    expect(kRed, kGreen, kBlue);
    paint.SetFloat("_LoadDecal", 0.35f);
    expect(kRed, kBlue, kBlue);
    paint.SetFloat("_LoadDecal", -0.1f);
    expect(kBlue, kBlue, kBlue);
}

TEST_F(Rendering, ADecalButtonShowsOnlyTheLayers) {
    Material& layers = *Show({kWhite}, "size='100' material='decal-button'").material;
    layers.SetTexture("_DecalLayerTex3", Texture::Create(Stripes({kRed, {}}), Filter::Point));
    EXPECT_THAT(At(-25, 0), Is(kRed));
    EXPECT_THAT(At(25, 0), Is(kBlack));
}

TEST_F(Rendering, ASnapshotKeepsItsMomentAndLeavesOutOverlays) {
    SpriteRenderer& shown = Show({kRed}, "size='200 100' y='50'");
    Overlay([](Painter& painter) { painter.DrawBox({-100, -100, 100, 200}, {.fill = Color::green}); });
    shown.sprite = Sprite::Create(camera->Snapshot(64, 64));
    shown.GetNode().SetPosition({50, 0, 0});
    EXPECT_THAT(At(10, 25), Is(kRed));
    EXPECT_THAT(At(10, -25), Is(kBlack));
}

TEST_F(Rendering, BlurSoftensTheWorldButNotOverlays) {
    Show({kRed}, "size='60'");
    Overlay([](Painter& painter) { painter.DrawBox({60, -20, 20, 40}, {.fill = Color::green}); });
    const auto partly = [](int channel) { return channel > 10 && channel < 245; };
    EXPECT_EQ(PixelsWhere([&](Color32 c) { return partly(c.r); }), 0);
    camera->blur = true;
    EXPECT_GT(PixelsWhere([&](Color32 c) { return partly(c.r); }), 6);
    EXPECT_EQ(PixelsWhere([](Color32 c) { return c.g == 255; }), 20);
}

TEST_F(Rendering, MasksNestAndMayBePictures) {
    const SpritePtr shape = StripedSprite({{}, kWhite});
    Overlay([&](Painter& painter) {
        painter.PushMask({-50, -50, 100, 100}, 50);
        painter.PushMask(*shape, {-100, -100, 200, 200});
        painter.DrawBox({-100, -100, 200, 200}, {.fill = Color::red});
        painter.PopMask();
        painter.PopMask();
    });
    EXPECT_THAT(At(20, 20), Is(kRed));
    EXPECT_THAT(At(-20, 20), Is(kBlack));
    EXPECT_THAT(At(45, 45), Is(kBlack));
}

TEST_F(Rendering, AShapeDrawnAlikeAgainLooksTheSameFromItsPicture) {
    // Off the pixel grid, with a border, a gradient and some translucency.
    Overlay([](Painter& painter) {
        painter.DrawBox({-60.3f, -20.6f, 120, 44}, {.fill = Gradient::Vertical(Color::red, Color::blue.WithAlpha(0.6f)),
                                                  .radius = 14,
                                                  .borderWidth = 2,
                                                  .borderColor = Color::white.WithAlpha(0.5f)});
    });
    renderer.Draw();
    const Bitmap triangles = renderer.ReadPixels();
    Frames(1);
    renderer.Draw();
    const Bitmap picture = renderer.ReadPixels();
    int worst = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Color32 a = triangles.pixels[i], b = picture.pixels[i];
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_LE(worst, 1);
    EXPECT_THAT(triangles.At(100, 100), testing::Not(Is(kBlack)));
}

TEST_F(Rendering, WarmingUpChangesNoPixelOfTheFramesDrawnAfter) {
    Show({kRed, kGreen}, "size='80'");
    Overlay([](Painter& painter) {
        painter.DrawBox({-90, -90, 40, 30}, {.fill = Color::blue.WithAlpha(0.5f), .radius = 6});
    });
    renderer.Draw();
    const Bitmap before = renderer.ReadPixels();
    renderer.WarmUp();
    renderer.WarmUp();  // Once is enough.
    renderer.Draw();  // Waits for it, and takes the context back.
    EXPECT_EQ(renderer.ReadPixels().pixels, before.pixels);
    EXPECT_THAT(before.At(kSide / 2 + 20, kSide / 2), Is(kGreen));
}

TEST_F(Rendering, APartOfARingLooksTheSameCutFromThePictureOfTheWholeRing) {
    // Off the pixel grid, translucent, in several pieces either way round, and one without a hole.
    Overlay([](Painter& painter) {
        painter.DrawArc({-30.4f, 10.3f}, 40, 52, 30, 280, Color::red.WithAlpha(0.7f));
        painter.DrawArc({50.2f, -50.6f}, 0, 30, 100, 20, Color::green);
    });
    renderer.Draw();
    const Bitmap triangles = renderer.ReadPixels();
    Frames(1);
    renderer.Draw();
    const Bitmap cut = renderer.ReadPixels();
    // The whole ring's round edge has other corners than a part's, and a pixel on a straight end may fall either way.
    int drawn = 0, edge = 0, flipped = 0;
    for (std::size_t i = 0; i < cut.pixels.size(); ++i) {
        const Color32 a = triangles.pixels[i], b = cut.pixels[i];
        const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        drawn += a.r + a.g > 0;
        edge += difference > 1;
        flipped += difference > 40;
    }
    EXPECT_GT(drawn, 3000);
    EXPECT_LT(edge, drawn / 50);
    EXPECT_LE(flipped, 2);
}

TEST_F(Rendering, OnlyAShapeDrawnAlikeInAnEarlierFrameButForWholePixelsGetsAPicture) {
    // A fan of translucent triangles about a point off the pixel grid, all within one power of two, where floats
    // shifted by whole pixels keep their fractions.
    const auto fan = [](Vec2 centre, int triangles) {
        std::vector<Vertex> corners{{centre, {}, Vec4(0.25f, 0, 0, 0.5f)}};
        std::vector<std::uint32_t> indices;
        for (int i = 0; i <= triangles; ++i) {
            corners.push_back({centre + 12.f * Direction(360.f * i / triangles), {}, Vec4(0, 0.5f, 0, 0.5f)});
            if (i > 0) indices.insert(indices.end(), {0, std::uint32_t(i), std::uint32_t(i + 1)});
        }
        return std::pair{corners, indices};
    };
    const auto [shape, triangles] = fan({48.3f, 44.7f}, 24);
    EXPECT_FALSE(PictureOf(shape, triangles));
    EXPECT_FALSE(PictureOf(shape, triangles));  // Still the frame it was first drawn in.
    Frames(1);
    const std::optional<ShapePicture> picture = PictureOf(shape, triangles);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, (Rect{36, 32, 25, 25}));

    const auto [shifted, same] = fan({51.3f, 46.7f}, 24);
    const std::optional<ShapePicture> moved = PictureOf(shifted, same);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->pixels.Min(), picture->pixels.Min() + Vec2(3, 2));
    EXPECT_EQ(moved->uv, picture->uv);
    const auto [nudged, alike] = fan({48.55f, 44.7f}, 24);
    EXPECT_FALSE(PictureOf(nudged, alike));
    const auto [few, fewer] = fan({48.3f, 44.7f}, 8);
    EXPECT_FALSE(PictureOf(few, fewer));
    Frames(1);
    EXPECT_FALSE(PictureOf(few, fewer));

    // The triangles meet without a pixel blended twice, nor one left out.
    const std::optional<Bitmap> drawn = Rasterize(shape, triangles, glm::ivec2(64, 64));
    ASSERT_TRUE(drawn);
    const Color32 middle = drawn->At(48, 44), offCentre = drawn->At(55, 45);
    EXPECT_EQ(middle.a, 128);
    EXPECT_EQ(offCentre.a, 128);
    EXPECT_EQ(drawn->At(48, 60).a, 0);
}

TEST_F(Rendering, TextAddedLaterReachesTheScreen) {
    Build("<text text='A' fontSize='3000' y='60'/>");
    const auto lit = [](Color32 c) { return c.r > 128; };
    EXPECT_EQ(PixelsWhere(lit), 0);
    Build("<text text='H' fontSize='8000'/>");
    EXPECT_GT(PixelsWhere(lit), 10);
}

TEST_F(Rendering, ATrailFollowsItsNodeAndFadesAway) {
    Node& streak = Build("<trail time='1' width='10' x='-50'/>");
    for (int step = 0; step < 10; ++step) {
        streak.Translate({10, 0, 0});
        Frames();
    }
    EXPECT_GT(At(0, 0).r, 150);
    EXPECT_THAT(At(-60, 0), Is(kBlack));
    Run(1.1f);
    EXPECT_THAT(At(0, 0), Is(kBlack));
}

// Opaque shapes that between them cover the screen hide what was drawn before them; what is drawn after them shows.
TEST_F(Rendering, OpaqueShapesThatCoverTheScreenTogetherHideWhatLiesBelow) {
    const struct {
        const char* name;
        std::vector<Rect> boxes;
        float slant = 0;  // As the curtain's doors lean, about the middle of the screen.
        float opacity = 1;
        bool hides = true;
    } cases[] = {
        {"one box past the edges", {{-2, -2, 204, 204}}},
        {"two slanted doors that overlap", {{-100, -2, 220, 204}, {80, -2, 220, 204}}, 0.2f},
        {"two doors with a gap", {{-100, -2, 199, 204}, {101, -2, 200, 204}}, 0.2f, 1, false},
        {"a slanted box whose soft edge is the screen's last row", {{-40, 0, 280, 200}}, 0.2f, 1, false},
        {"a translucent box", {{-2, -2, 204, 204}}, 0, 0.9f, false},
    };
    for (const auto& [name, boxes, slant, opacity, hides] : cases) {
        DrawList list;
        list.Reset(Vec2(kSide));
        Painter painter(list);
        painter.DrawBox({10, 10, 20, 20}, {.fill = Color::red});
        const std::size_t before = list.Batches().size();
        painter.ApplyTransform({{1, 0}, {slant, 1}, {-slant * kSide / 2, 0}});
        for (const Rect& box : boxes) painter.DrawBox(box, {.fill = Color::blue.WithAlpha(opacity)});
        painter.SetTransform({});
        painter.DrawBox({90, 90, 20, 20}, {.fill = Color::red});

        const std::optional<std::size_t> firstShown = FirstUnhiddenBatch(list);
        EXPECT_EQ(firstShown.has_value(), hides) << name;
        if (!firstShown) continue;
        EXPECT_EQ(*firstShown, before) << name;
        EXPECT_LT(*firstShown, list.Batches().size() - 1) << name;  // The last box is drawn.
    }
}

// Each frame's batches take the memory of the last frame's in the same order, so a small batch drawn after a large one
// does not come to hold the large one's room, frame after frame.
TEST(DrawLists, ABatchKeepsTheRoomOfTheBatchInItsPlaceLastFrame) {
    const TexturePtr large = Texture::Create(1, 1), small = Texture::Create(1, 1);
    const Vertex quad[4] = {};
    constexpr std::uint32_t kTriangles[] = {0, 1, 2, 0, 2, 3};
    DrawList list;
    for (int frame = 0; frame < 3; ++frame) {
        list.Reset(Vec2(100));
        for (int i = 0; i < 1000; ++i) list.Add({.texture = large}, quad, kTriangles, {0, 0, 10, 10});
        list.Add({.texture = small}, quad, kTriangles, {0, 0, 10, 10});
        ASSERT_EQ(list.Batches().size(), 2u);
        EXPECT_LT(list.Batches()[1].corners.capacity(), 100u) << frame;
    }
}

// Most sprites take a short way into the list; a mask that holds them all sends them the long way, which must agree.
TEST(DrawLists, AWholeSpriteGivesTheSameTrianglesByEitherWay) {
    Sprite trimmed = *Sprite::Create(Texture::Create(16, 8), {4, 2, 6, 5});
    trimmed.size = {10, 7};  // Its clear margins were cut away.
    trimmed.offset = {1, 2};
    trimmed.opaque = true;
    const struct {
        const char* name;
        Affine transform;
        Rect area;
        SpriteStyle style;
    } cases[] = {
        {"plain", {}, {10, 20, 30, 40}, {}},
        {"mirrored and moved", {{-1, 0}, {0, 1}, {100, 3}}, {10, 20, 30, 40}, {.color = Color::red.WithAlpha(0.5f)}},
        {"turned and scaled", {{0.6f, 0.8f}, {-1.6f, 1.2f}, {70, 10}}, {-5, -5, 12.5f, 3.25f}, {}},
        {"additive", {}, {0, 0, 100, 100}, {.color = Color::green, .additive = true}},
        {"partly off screen", {}, {-20, 70, 40, 40}, {}},
        {"off screen", {}, {-250, 0, 40, 40}, {}},
    };
    for (const auto& [name, transform, area, style] : cases) {
        DrawList shortWay, longWay;
        for (DrawList* list : {&shortWay, &longWay}) {
            list->Reset(Vec2(100));
            Painter painter(*list);
            if (list == &longWay) painter.PushMask({-1000, -1000, 2000, 2000});
            painter.ApplyTransform(transform);
            painter.DrawSprite(trimmed, area, style);
        }
        ASSERT_EQ(shortWay.Uses().size(), 1u) << name;
        const TextureUse &used = shortWay.Uses()[0], &usedToo = longWay.Uses()[0];
        EXPECT_EQ(used.scale, usedToo.scale) << name;
        EXPECT_EQ(used.leastScale, usedToo.leastScale) << name;
        EXPECT_EQ(used.shown, usedToo.shown) << name;
        EXPECT_EQ(used.away, usedToo.away) << name;
        ASSERT_EQ(shortWay.Batches().size(), longWay.Batches().size()) << name;
        if (shortWay.Batches().empty()) continue;
        const DrawList::Batch &a = shortWay.Batches()[0], &b = longWay.Batches()[0];
        EXPECT_EQ(a.opaque, b.opaque) << name;
        EXPECT_EQ(a.leastScale, b.leastScale) << name;
        EXPECT_EQ(a.covered, b.covered) << name;
        ASSERT_EQ(a.corners.size(), b.corners.size()) << name;
        for (std::size_t i = 0; i < a.corners.size(); ++i) {
            EXPECT_EQ(a.corners[i].position, b.corners[i].position) << name << ", corner " << i;
            EXPECT_EQ(a.corners[i].uv, b.corners[i].uv) << name << ", corner " << i;
            EXPECT_EQ(a.corners[i].color, b.corners[i].color) << name << ", corner " << i;
        }
    }
}

// So the closed loading curtain saves drawing the scene behind it, and waiting for its pictures, which load meanwhile.
TEST_F(Rendering, WhatACoverHidesIsNotDrawnButItsPicturesLoadForWhenItOpens) {
    Build("<sprite sprite='icons/coin' size='180'/>");
    bool covered = true;
    Overlay([&](Painter& painter) {
        if (!covered) return;
        painter.DrawBox({-110, -110, 220, 220}, {.fill = Color::blue});
        painter.DrawBox({-5, -5, 10, 10}, {.fill = Color::red});
    });
    EXPECT_THAT(At(0, 0), Is(kRed));
    EXPECT_THAT(At(40, 0), Is(kBlue));
    for (int frame = 0; frame < 500 && renderer.Textures().pages.count == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        renderer.Draw();
    }
    EXPECT_EQ(renderer.Textures().pages.count, 1);  // The coin's sheet.

    covered = false;
    EXPECT_GT(At(0, 0).r, 150);
}

TEST_F(Rendering, ASheetIsKeptInNoMoreDetailThanIsSeenAndGoesWithItsScene) {
    SpriteRenderer& coin = *Build("<sprite sprite='icons/coin' size='32'/>").Get<SpriteRenderer>();
    EXPECT_GT(At(0, 0).r, 150);
    const size_t whileSmall = renderer.TextureBytes();
    coin.size = Vec2(180);
    EXPECT_GT(At(0, 0).r, 150);
    EXPECT_GT(renderer.TextureBytes(), 3 * whileSmall);

    Scenes::LoadNow("Empty");
    renderer.Draw();
    EXPECT_LT(renderer.TextureBytes(), whileSmall);
}

// Built after a scene change and before its first frame, the pictures are decoded while the scene is built.
TEST_F(Rendering, ASheetDecodedAheadOfANewScenesFirstFrameIsKeptAtTheDetailThatFrameShows) {
    SpriteRenderer& coin = *Build("<sprite sprite='icons/coin' size='32'/>").Get<SpriteRenderer>();
    EXPECT_GT(At(0, 0).r, 150);
    const size_t small = renderer.TextureBytes();
    coin.size = Vec2(180);
    EXPECT_GT(At(0, 0).r, 150);
    const size_t large = renderer.TextureBytes();

    for (const auto& [size, bytes] : {std::pair{32, small}, {180, large}}) {
        Scenes::LoadNow("Empty");
        renderer.Draw();  // Which gives the sheet back.
        Scenes::LoadNow("Empty");
        Build("<camera size='100'/>");
        Build(fmt::format("<sprite sprite='icons/coin' size='{}'/>", size));
        EXPECT_GT(At(0, 0).r, 150) << size;
        EXPECT_EQ(renderer.TextureBytes(), bytes) << size;
    }
}

// Coming back to a scene, the pages its last visit did not list go as soon as it is built, before its first frame, so
// that two scenes' pictures are not held at once. A scene never seen may show any of them, so they wait for that frame.
TEST_F(Rendering, ComingBackToASceneLetsGoOfThePagesItsLastVisitDidNotListBeforeItsFirstFrame) {
    const auto visit = [&](const std::string& scene, const std::string& sprite) {
        Scenes::LoadNow(scene);
        Build("<camera size='100'/>");
        Build(fmt::format("<sprite sprite='{}' size='180'/>", sprite));
    };
    renderer.Draw();  // Past the launch, which decodes its pictures at full size alone.
    visit("Empty", "hud/brake");
    renderer.Draw();
    const size_t hud = renderer.TextureBytes();

    visit("Elsewhere", "icons/coin");
    EXPECT_EQ(renderer.TextureBytes(), hud);
    EXPECT_GT(At(0, 0).r, 150);
    const size_t coin = renderer.TextureBytes();
    ASSERT_GT(coin, hud / 4);

    visit("Empty", "hud/brake");
    EXPECT_LT(renderer.TextureBytes(), coin / 4);
    renderer.Draw();
    EXPECT_EQ(renderer.TextureBytes(), hud);
}

TEST_F(Rendering, TheCensusOfTexturesAccountsForEveryCopyByWhereItCameFrom) {
    Build("<sprite sprite='icons/coin' size='180'/>");
    Show({kRed, kGreen}, "size='20'");
    Build("<text text='Hi' fontSize='4000'/>");
    EXPECT_GT(At(0, 0).r, 150);

    const TextureCensus census = renderer.Textures();
    EXPECT_EQ(census.Bytes(), renderer.TextureBytes());
    EXPECT_EQ(census.pages.count, 1);
    ASSERT_EQ(census.largestPages.size(), 1u);
    EXPECT_EQ(census.largestPages[0].second, census.pages.bytes);
    EXPECT_EQ(census.atlas.count, 1);
    EXPECT_EQ(census.written.count, 2);  // The stripes and the atlas.
    EXPECT_GT(census.written.bytes, census.atlas.bytes);
}

TEST_F(Rendering, ABlankPictureKeepsNoCopyUntilItIsPainted) {
    SpriteRenderer& layer = Show({kWhite}, "size='100'");
    const TexturePtr canvas = Texture::Create(64, 64, Filter::Point);
    layer.sprite = Sprite::Create(canvas);
    EXPECT_THAT(At(0, 0), Is(kBlack));
    const size_t whileBlank = renderer.TextureBytes();
    EXPECT_LT(whileBlank, 64 * 64 * sizeof(Color32));

    canvas->SetRegion(0, 0, Bitmap(64, 64, kRed));
    EXPECT_THAT(At(0, 0), Is(kRed));
    EXPECT_GE(renderer.TextureBytes(), whileBlank + 64 * 64 * sizeof(Color32));
    canvas->SetRegion(0, 0, Bitmap(64, 64));
    EXPECT_THAT(At(0, 0), Is(kBlack));
}

TEST_F(Rendering, ASheetThatNothingListsForTwoSecondsGoes) {
    Node& coin = Build("<sprite sprite='icons/coin' size='180'/>");
    Show({kRed}, "size='20'");
    EXPECT_GT(At(0, 0).r, 150);
    const size_t withCoin = renderer.TextureBytes();
    coin.SetActive(false);
    for (int frame = 0; frame < 100; ++frame) renderer.Draw();
    EXPECT_EQ(renderer.TextureBytes(), withCoin);  // Hidden for a moment, as a page turned back and forth.
    for (int frame = 0; frame < 30; ++frame) renderer.Draw();
    EXPECT_LT(renderer.TextureBytes(), withCoin / 4);
    EXPECT_THAT(At(0, 0), Is(kRed));

    // The same two seconds, however few frames are drawn in them.
    coin.SetActive(true);
    EXPECT_GT(At(0, 0).r, 150);
    EXPECT_EQ(renderer.TextureBytes(), withCoin);
    coin.SetActive(false);
    Run(1.5f);
    renderer.Draw();
    EXPECT_EQ(renderer.TextureBytes(), withCoin);
    Run(1);
    renderer.Draw();
    EXPECT_LT(renderer.TextureBytes(), withCoin / 4);
}

// As a car's far down the road: loaded ahead once it is within a screen of the picture, and let go once it is no longer.
TEST_F(Rendering, ASheetDrawnOnlyFarOffTheScreenIsNeitherLoadedAheadNorKept) {
    Node& coin = Build("<sprite sprite='icons/coin' size='180' position='1000 0'/>");
    const auto framesUntil = [&](int pages) {
        int frame = 0;
        for (; frame < 300 && renderer.Textures().pages.count != pages; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            renderer.Draw();
        }
        return frame;
    };
    for (int frame = 0; frame < 30; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        renderer.Draw();
    }
    EXPECT_EQ(renderer.Textures().pages.count, 0);

    coin.SetPosition({250, 0, 0});  // A third of a screen beyond its edge.
    framesUntil(1);
    EXPECT_EQ(renderer.Textures().pages.count, 1);
    EXPECT_EQ(renderer.Textures().shown.count, 0);

    coin.SetPosition({-1000, 0, 0});
    EXPECT_GT(framesUntil(0), 100);
    EXPECT_EQ(renderer.Textures().pages.count, 0);
}

// What is loaded ahead is copied a few bands a frame, and so is a page decoded whole: once shown, it looks just as it
// does loaded when first shown.
TEST_F(Rendering, ASheetCopiedBandByBandLooksAsOneCopiedWhole) {
    Bitmap rows(768, 768);
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < rows.width; ++x) {
            rows.At(x, y) = {static_cast<std::uint8_t>(y % 256), static_cast<std::uint8_t>(y / 3), 90, 255};
        }
    }
    const std::filesystem::path file = temporary.path / "rows.png";
    WriteFileAtomically(file, EncodePng(rows));
    Node& node = Build("<sprite/>");
    SpriteRenderer& shown = *node.Get<SpriteRenderer>();
    const auto load = [&](float size) {  // A new picture of the file; the last one's copy goes.
        shown.sprite = Sprite::Create(Texture::FromFile(file));
        shown.size = Vec2(size);
    };
    const auto settle = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 300 && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));  // For bands to wait, more than a frame takes.
            renderer.Draw();
        }
        return done();
    };
    const auto picture = [&] {
        renderer.Draw();
        return renderer.ReadPixels().pixels;
    };
    load(150);
    const std::vector<Color32> small = picture();
    load(460);
    const std::vector<Color32> large = picture();

    // Just off the screen, it is decoded halved, with its reduced levels.
    node.SetPosition({300, 0, 0});
    load(150);
    renderer.Draw();  // The last picture's copy goes.
    ASSERT_TRUE(settle([&] { return renderer.Textures().halved.count == 1; }));
    EXPECT_EQ(renderer.Textures().shown.count, 0);
    node.SetPosition({0, 0, 0});
    EXPECT_EQ(picture(), small);

    // Seen larger, it shows the halved copy while the full one is decoded in bands.
    shown.size = Vec2(460);
    const std::size_t full = sizeof(Color32) * rows.width * rows.height;
    ASSERT_TRUE(settle([&] { return renderer.Textures().pages.bytes == full; }));
    EXPECT_EQ(picture(), large);
}

// Text that keeps changing size fills the atlas with sizes no longer drawn: it starts over small, unless it is full
// within a second, as when one screen's text needs more room.
TEST_F(Rendering, TheGlyphAtlasGrowsOnlyWhenItFillsQuickly) {
    Atlas& atlas = Atlas::Shared();
    const Bitmap glyph(120, 120, kWhite);
    const auto fill = [&] {
        const TexturePtr page = atlas.GetTexture();
        while (atlas.GetTexture() == page) atlas.Add(glyph);
        return atlas.GetTexture()->Width();
    };
    atlas.MakeRoom();
    Frames(61);
    const int slowly = fill();
    const int quickly = fill();
    EXPECT_EQ(quickly, 2 * slowly);
    Frames(61);
    EXPECT_EQ(fill(), slowly);
}

TEST_F(Rendering, ASheetSeenOnlyLargeKeepsNoReducedCopies) {
    Build("<sprite sprite='icons/coin' size='180'/>");
    for (int frame = 0; frame < 30; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // For any second decoding to arrive.
        renderer.Draw();
    }
    const Texture& page = *LoadSprite("icons/coin")->texture;
    EXPECT_EQ(renderer.Textures().pages.bytes, sizeof(Color32) * page.Width() * page.Height());
}

TEST_F(Rendering, ASheetFirstSeenLargeGetsItsReducedCopiesOnceSeenSmall) {
    SpriteRenderer& coin = *Build("<sprite sprite='icons/coin' size='180'/>").Get<SpriteRenderer>();
    EXPECT_GT(At(0, 0).r, 150);
    const size_t whileLarge = renderer.TextureBytes();
    coin.size = Vec2(8);
    for (int frame = 0; frame < 200 && renderer.TextureBytes() >= whileLarge; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        renderer.Draw();
    }
    EXPECT_LT(renderer.TextureBytes(), whileLarge / 2) << whileLarge;
}

// Decoding starts before the window opens, as at launch.
struct Launching : EngineTest {};

TEST_F(Launching, PicturesDecodedAheadOfTheRendererReachTheFirstFrame) {
    const char* scene =
        "<scene><sprite sprite='icons/coin' size='180'/><node active='false'><sprite sprite='icons/coin'/></node>"
        "</scene>";
    DecodeScenePicturesAhead(ParseXml(scene, "test.xml"));
    runtime->SetScreenSize(Vec2(200));
    Window window{{.width = 200, .height = 200, .hidden = true}};
    Renderer renderer{window};
    Build("<camera size='100'/>");
    Build("<sprite sprite='icons/coin' size='180'/>");
    renderer.Draw();
    const Color32 middle = renderer.ReadPixels().At(100, 100);
    EXPECT_GT(middle.r, 150);
    EXPECT_GT(middle.a, 0);
}

TEST_F(Rendering, TextureMemoryStaysBoundedAndIsGivenBack) {
    constexpr size_t kPage = 2048 * 2048 * 4;
    std::vector<SpritePtr> pages;
    SpriteRenderer& shown = Show({kRed}, "size='50'");
    for (int i = 0; i < 12; ++i) {
        const TexturePtr page = Texture::Create(2048, 2048, Filter::Exact);
        page->SetRegion(0, 2047, Bitmap(1, 1, kRed));  // A blank one would take no copy.
        pages.push_back(Sprite::Create(page));
        shown.sprite = pages.back();
        renderer.Draw();
    }
    EXPECT_LE(renderer.TextureBytes(), 8 * kPage);
    pages.clear();
    renderer.Draw();
    EXPECT_EQ(renderer.TextureBytes(), kPage);
}

}  // namespace
}  // namespace zv
