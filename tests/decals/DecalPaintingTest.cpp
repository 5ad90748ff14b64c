// Strokes, stamps and the history of the editor's working set, on a small made-up body.
#include "decals/DecalData.h"

#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using glm::ivec2;
constexpr Color32 kWhite{255, 255, 255, 255};

// Scans row by row, so an expected list must be ordered by y first and then by x. A texel counts
// as painted at any alpha above zero, whatever its colour.
std::vector<ivec2> Painted(const Bitmap& layer) {
    std::vector<ivec2> texels;
    for (int y = 0; y < layer.height; ++y) {
        for (int x = 0; x < layer.width; ++x) {
            if (layer.At(x, y).a) texels.push_back({x, y});
        }
    }
    return texels;
}

// Stamps once at the middle of a 16 x 16 layer, which leaves room on every side for the small
// offsets used below. The flag is the stop signal: false lets the stamp run to its end.
Bitmap StampOnce(const std::vector<DecalBrushPoint>& points, BrushSettings brush, bool paint = true) {
    Bitmap layer(16, 16);
    const std::atomic<bool> running = false;
    DecalPainting::Stamp(layer, {8, 8}, points, brush, paint, running);
    return layer;
}

// A snapshot gives back exactly what it took, in less room when the layer is mostly one colour.
TEST(DecalPaintingRules, APackedSnapshotGivesBackItsPixels) {
    Bitmap clear(64, 32);
    Bitmap stroke = clear;
    // The 30 alphas run from 60 to 234, so they fit in a byte, none is zero, and no two texels of
    // the stroke are equal.
    for (int x = 10; x < 40; ++x) stroke.At(x, 7) = {200, 10, 10, static_cast<std::uint8_t>(x * 6)};
    Bitmap noise(64, 32);
    // Red changes at every step, so no two neighbours are equal and runs of one colour save
    // nothing. This is the worst case for the size limit below.
    for (std::size_t i = 0; i < noise.pixels.size(); ++i) noise.pixels[i] = {std::uint8_t(i), std::uint8_t(i / 7), 3, 255};

    for (const Bitmap* layer : {&clear, &stroke, &noise}) {
        const PackedPixels packed(*layer);
        EXPECT_EQ(packed.Unpacked().pixels, layer->pixels);
        EXPECT_EQ(packed.Unpacked().width, layer->width);
        // Packing may fail to save room, but it must not cost more than the raw pixels.
        EXPECT_LE(packed.Bytes(), layer->pixels.size() * sizeof(Color32));
    }
    // At four bytes a colour the raw layer is 8192 bytes, so the limit is 409. The stroke's 30
    // distinct texels alone need 120.
    EXPECT_LT(PackedPixels(stroke).Bytes(), 64 * 32 * sizeof(Color32) / 20);
}

// Leaving out the end means that a line from a to b followed by one from b to c stamps b once. It
// also means that a line whose two ends are equal has no points at all.
TEST(DecalPaintingRules, ALineStampsItsStartButNotItsEnd) {
    using Line = std::vector<ivec2>;
    // The longer axis moves one texel per step and the other is rounded. Here y passes through 0,
    // 0.4, 0.8, 1.2 and 1.6, which gives 0, 0, 1, 1 and 2.
    EXPECT_EQ(DecalPainting::LinePoints({0, 0}, {5, 2}), (Line{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
    EXPECT_EQ(DecalPainting::LinePoints({2, 5}, {0, 0}), (Line{{2, 5}, {2, 4}, {1, 3}, {1, 2}, {0, 1}}));
    EXPECT_EQ(DecalPainting::LinePoints({-1, 3}, {-4, 0}), (Line{{-1, 3}, {-2, 2}, {-3, 1}}));
    EXPECT_TRUE(DecalPainting::LinePoints({7, 7}, {7, 7}).empty());
}

TEST(DecalPaintingRules, ABrushIsItsFullyOpaqueTexelsTintedByThePanel) {
    Bitmap picture(3, 1);
    picture.At(0, 0) = {255, 128, 0, 255};
    picture.At(1, 0) = {255, 255, 255, 252};  // Alpha 0.99.
    picture.At(2, 0) = {0, 0, 255, 255};
    // Positions are texel centres minus the pivot: 0.5 - 1.5 is -1 for the first texel and 2.5 -
    // 1.5 is 1 for the last. The middle one is dropped because its alpha is below 255.
    const auto points = DecalPainting::BrushPoints(picture, {1.5f, 0.5f});
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].position, ivec2(-1, 0));
    EXPECT_EQ(points[1].position, ivec2(1, 0));

    // The tint multiplies each colour channel, so red 255 becomes 127.5 and is rounded to 128. The
    // tint's alpha of 0.3 is not used: painted texels stay fully opaque.
    const Bitmap layer = StampOnce(points, {.color = {0.5f, 1, 1, 0.3f}});
    // The car is shown mirrored, so an offset to the right lands to the left in the layer.
    EXPECT_EQ(layer.At(9, 8), (Color32{128, 128, 0, 255}));
    // This is the point at offset 1, and 8 - 1 is 7. Its red is zero, so the tint leaves it
    // unchanged.
    EXPECT_EQ(layer.At(7, 8), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(Painted(layer).size(), 2u);
}

TEST(DecalPaintingRules, ScaleRotationAndMirroringMoveEachBrushPoint) {
    const std::vector<DecalBrushPoint> dot{{{0, 0}, Color::white}};
    const std::vector<DecalBrushPoint> arm{{{2, 0}, Color::white}};
    // After a quarter turn the arm lies on the y axis, where mirroring in x cannot be seen. The
    // corner keeps an x offset of 1 and so tells a turn from a turn with mirroring.
    const std::vector<DecalBrushPoint> corner{{{2, 1}, Color::white}};
    struct Case {
        std::vector<DecalBrushPoint> points;
        BrushSettings brush;
        std::vector<ivec2> texels;
    };
    // Scale turns a point into a square that grows from its own texel towards higher x and y: 2.5
    // covers 3 x 3, and 0.4 still covers one texel. For the corner (2, 1), a turn of 90 gives (-1,
    // 2), and since x is subtracted from the centre it lands on (9, 10). With flipx the offset is
    // first mirrored to (-2, 1), turns to (-1, -2) and lands on (9, 6).
    const Case cases[] = {
        {dot, {.scale = 2.5f}, {{8, 8}, {9, 8}, {10, 8}, {8, 9}, {9, 9}, {10, 9}, {8, 10}, {9, 10}, {10, 10}}},
        {dot, {.scale = 1}, {{8, 8}}},
        {dot, {.scale = 0.4f}, {{8, 8}}},
        {arm, {.rotation = 90}, {{8, 10}}},
        {arm, {.rotation = 90, .flipx = true}, {{8, 6}}},  // Turned the other way.
        {arm, {.rotation = 90, .flipx = true, .flipy = true}, {{8, 6}}},
        {arm, {.flipx = true}, {{10, 8}}},
        {arm, {.flipy = true}, {{6, 8}}},
        {corner, {.rotation = 90}, {{9, 10}}},
        {corner, {.rotation = 90, .flipx = true}, {{9, 6}}},  // And mirrored.
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Painted(StampOnce(each.points, each.brush)), each.texels)
            << each.brush.rotation << " " << each.brush.flipx << each.brush.flipy;
    }
}

TEST(DecalPaintingRules, TheEraserWritesTransparentBlackAndStampsStopAtTheEdges) {
    const auto eraser = DecalPainting::EraserPoints();
    ASSERT_EQ(eraser.size(), 100u);
    Bitmap layer(16, 16, kWhite);
    const std::atomic<bool> running = false;
    // Stamped in a corner of the layer, most of the eraser falls outside and must be skipped, not
    // wrapped to the other side. Stamp still returns true, because being cut at an edge does not
    // count as being stopped.
    EXPECT_TRUE(DecalPainting::Stamp(layer, {0, 15}, eraser, {}, true, running));
    EXPECT_EQ(layer.At(0, 15), Color32{});
    EXPECT_EQ(layer.At(5, 15), Color32{});
    EXPECT_EQ(layer.At(6, 15), kWhite);
    // What remains inside is 6 x 6 texels, x from 0 to 5 and y from 10 to 15, so 256 - 36 = 220
    // stay white.
    EXPECT_EQ(Painted(layer).size(), 256u - 6 * 6);

    // With the flag already set, Stamp reports by its result that it did not finish.
    const std::atomic<bool> cancelled = true;
    EXPECT_FALSE(DecalPainting::Stamp(layer, {8, 8}, eraser, {}, false, cancelled));
}

// A body of 40 x 20 pixels with its centre at the world's origin, shown mirrored as in the editor.
class DecalWorkingSet : public EngineTest {
protected:
    DecalWorkingSet() {
        body.SetLocalScale({-1, 1, 1});
        // The layer size of 40 x 20 that the tests expect comes from this sprite's rectangle.
        renderer.sprite = Sprite::Create(Texture::Create(Bitmap(40, 20, kWhite)), {0, 0, 40, 20});
        renderer.material = Material::Create("decal");
        data = Open(*decal);
    }

    // The callback reads points and brush from the fixture whenever it is called, so a test can
    // change the brush between strokes. In an assignment such as data = Open(*decal), the new
    // working set is built while the previous one still exists.
    std::unique_ptr<DecalData> Open(Decal& edited, int levels = 20) {
        auto data = std::make_unique<DecalData>(std::vector{DecalData::CarLayer{&body, &renderer, CarParts::Body, false, true}},
                                                edited, DecalData::Settings{.numOfUndoLevels = levels},
                                                [this] { return std::optional(DecalData::StampBrush{points, brush}); });
        return data;
    }
    // The world point over a texel of the mirrored body.
    static Vec2 At(ivec2 texel) { return {-(texel.x + 0.5f - 20) / 100, (texel.y + 0.5f - 10) / 100}; }

    // Layers count from 1 here, as they do for ChangeSelectedLayer, while decCols counts from 0.
    Bitmap& Layer(int n) const { return data->selectedSprite->decCols[n - 1]; }
    // Compares positions only, so two layers painted in different colours at the same texels look
    // equal here.
    std::vector<std::vector<ivec2>> Layers() const {
        std::vector<std::vector<ivec2>> all;
        for (int n = 1; n <= DecalData::kLayers; ++n) all.push_back(Painted(Layer(n)));
        return all;
    }
    // A stroke as the editor makes it: the line, then the snapshot when the finger lifts.
    void Stroke(ivec2 from, ivec2 to) {
        // The line may still be stamping when CreateHistory is called, and nothing waits in
        // between. The snapshot must hold the whole line all the same.
        data->DrawLine(At(from), At(to), true);
        data->CreateHistory();
    }

    Node& body = Node::Create("BodyLayer");
    SpriteRenderer& renderer = body.Add<SpriteRenderer>();
    std::shared_ptr<std::vector<DecalBrushPoint>> points =
        std::make_shared<std::vector<DecalBrushPoint>>(std::vector{DecalBrushPoint{{0, 0}, Color::white}});
    BrushSettings brush;
    DecalPtr decal = std::make_shared<Decal>("decal", CarModel::Civic_EK7, dataFolder);
    // Declared last, so it is destroyed first, while the brush, points and decal it works with
    // still exist.
    std::unique_ptr<DecalData> data;
};

TEST_F(DecalWorkingSet, PaintLandsOnTheTexelUnderTheBrushAndReachesTheTextureOncePresented) {
    EXPECT_EQ(data->selectedSprite->decalSize, ivec2(40, 20));
    // At() puts 100 texels in one world unit and negates x for the mirrored body. Texel (3, 4)
    // becomes x = -(3.5 - 20) / 100 = 0.165 and y = (4.5 - 10) / 100 = -0.055.
    data->DrawLine(At({3, 4}), At({7, 4}), true);
    // Stamping may still be going on, so the layer can be read only after this call.
    data->FinishStamps();
    EXPECT_EQ(Painted(Layer(1)), (std::vector<ivec2>{{3, 4}, {4, 4}, {5, 4}, {6, 4}}));
    // Painting changes the working bitmap alone; the decal's texture stays blank until Present.
    EXPECT_TRUE(decal->decalLayers[0].layers[0].tex->IsBlank());

    data->Present();
    EXPECT_EQ(decal->decalLayers[0].layers[0].tex->GetBitmap().At(3, 4), kWhite);
    EXPECT_EQ(decal->decalLayers[0].layers[0].tex, renderer.material->GetTexture("_DLayer1"));
}

TEST_F(DecalWorkingSet, DotsStrokesUndoAndRedoFollowTheHistory) {
    // A dot records its own history, without a call to CreateHistory. The first change adds two
    // entries, the empty start and the dot, which puts the current place at 1.
    data->DrawDot(At({1, 1}), true);
    EXPECT_EQ(data->dActions.size(), 2u);
    EXPECT_EQ(data->currentUndoPos, 1);

    // Later changes to the same layer add one entry each, so the count goes from 2 to 3.
    Stroke({2, 2}, {9, 2});
    EXPECT_EQ(data->dActions.size(), 3u);
    data->Undo();
    data->Undo();
    EXPECT_TRUE(Painted(Layer(1)).empty());
    EXPECT_FALSE(data->CanUndo());
    EXPECT_TRUE(data->CanRedo());
    data->Undo();  // Nothing below the start.
    EXPECT_EQ(data->currentUndoPos, 0);

    // Drawing from place 0 cuts off the two entries that could have been redone. The start and the
    // new stroke remain.
    Stroke({2, 5}, {9, 5});
    EXPECT_EQ(data->dActions.size(), 2u);
    EXPECT_FALSE(data->CanRedo());
    EXPECT_EQ(Painted(Layer(1)).size(), 7u);
}

TEST_F(DecalWorkingSet, AFullHistoryDropsItsOldestSnapshot) {
    data = Open(*decal, 3);
    // The start and three strokes would make four entries. With a limit of three the start is
    // dropped, and place 0 becomes the first stroke with its 5 texels.
    for (int row = 0; row < 3; ++row) Stroke({0, row}, {5, row});
    EXPECT_EQ(data->dActions.size(), 3u);
    EXPECT_EQ(data->currentUndoPos, 2);
    data->Undo();
    data->Undo();
    EXPECT_EQ(Painted(Layer(1)).size(), 5u);  // The empty layer is gone from the history.
}

// After every step, undoing to the start and redoing to the end must show, at each place, what was on all five
// layers when that snapshot was taken.
TEST_F(DecalWorkingSet, UndoNeverLosesALayer) {
    enum Step { Paint, Switch, Undo, Redo, ClearOne, ClearAll };
    const std::vector<std::vector<Step>> sequences = {
        {Paint, Switch, Paint, Undo, Undo, Paint, Undo, Undo},
        {Paint, Switch, Paint, Undo, Undo, Undo, Paint, Redo, Undo},
        {Switch, ClearOne, Undo, Paint, Switch, ClearOne, Undo, Undo},
        {Paint, Switch, ClearOne, Switch, Paint, Undo, Undo, Undo, Redo, Paint},
        {Paint, Switch, Paint, ClearAll, Paint, Switch, Paint, Undo, Undo, Undo},
        {Paint, Undo, Switch, Paint, Redo, Switch, Paint, Undo, Undo},
    };
    for (std::size_t index = 0; index < sequences.size(); ++index) {
        data = Open(*decal);
        // Clears all layers and the history, so each sequence begins at place -1 with nothing
        // recorded.
        data->ClearDecal(false);
        std::vector<std::vector<std::vector<ivec2>>> shown;  // By history place.
        // Each stroke gets a row of its own, so no two strokes look alike and a lost one shows up
        // in the comparison.
        int row = 0, layer = 1;
        const auto record = [&] {
            // The resize follows the real history: it drops places that a new change has cut off
            // and makes room for new ones.
            shown.resize(data->dActions.size());
            if (data->currentUndoPos >= 0) shown[data->currentUndoPos] = Layers();
        };
        for (const Step step : sequences[index]) {
            const auto before = Layers();
            const int place = data->currentUndoPos;
            switch (step) {
                case Paint: Stroke({0, row}, {6, row}), ++row; break;
                // 3 - layer switches between layers 1 and 2.
                case Switch: data->selectedSprite->ChangeSelectedLayer(layer = 3 - layer); break;
                case Undo: data->Undo(); break;
                case Redo: data->Redo(); break;
                case ClearOne: data->ClearDecal(true); break;
                case ClearAll: data->ClearDecal(false), shown.clear(); break;
            }
            // A change can add two entries at once. Painting from place -1 ends at place 1: place
            // 0 is what was there before, and record() below fills place 1.
            if (data->currentUndoPos == place + 2) {  // The snapshot before the change, then the change.
                shown.resize(data->dActions.size());
                shown[place + 1] = before;
            }
            // Undo and Redo only move along the history. Recording after them would replace the
            // expected layers with whatever they happened to show, and the test would prove
            // nothing.
            if (step != Undo && step != Redo) record();

            const int end = data->currentUndoPos;
            if (end < 0) continue;
            // Undo also runs after the check at place 0, where it must do nothing, so the walk
            // ends at the start.
            for (int back = end; back >= 0; --back, data->Undo()) {
                ASSERT_EQ(Layers(), shown[back]) << "sequence " << index << ", undone to " << back;
            }
            // The last Redo is called on the newest entry and must leave it in place. Afterwards
            // the history is taken back to where the step left it, so that the walk does not
            // change what the next step starts from.
            for (int forward = 0; forward <= std::ssize(data->dActions) - 1; ++forward) {
                ASSERT_EQ(Layers(), shown[forward]) << "sequence " << index << ", redone to " << forward;
                data->Redo();
            }
            while (data->currentUndoPos > end) data->Undo();
            ASSERT_EQ(Layers(), shown[end]) << "sequence " << index;
        }
    }
}

TEST_F(DecalWorkingSet, ClearingOneLayerStraightAwayCanBeUndone) {
    for (bool afterALayerChange : {false, true}) {
        data = Open(*decal);
        Stroke({0, 0}, {9, 0});
        data->selectedSprite->ChangeSelectedLayer(2);
        Stroke({0, 1}, {9, 1});
        // The second working set reads its layers from the decal's textures, and the strokes get
        // there only through Present.
        data->Present();
        data = Open(*decal);  // A second visit starts armed, as the editor does.
        if (afterALayerChange) data->selectedSprite->ChangeSelectedLayer(2);
        const auto painted = Layers();

        // Nothing has been recorded in this working set yet, so the clear must first save what was
        // there. Layers() then checks that the undo brings back the cleared layer and leaves the
        // other ones alone.
        data->ClearDecal(true);
        EXPECT_TRUE(Painted(Layer(afterALayerChange ? 2 : 1)).empty());
        data->Undo();
        EXPECT_EQ(Layers(), painted) << afterALayerChange;
    }
}

TEST_F(DecalWorkingSet, ClearingEverythingEmptiesTheHistoryAndArmsASnapshot) {
    Stroke({0, 0}, {9, 0});
    data->ClearDecal(false);
    EXPECT_EQ(data->currentUndoPos, -1);
    EXPECT_FALSE(data->CanUndo());
    // The stroke is stored with the empty state before it, at places 0 and 1, so a single undo
    // leads back to empty layers.
    Stroke({0, 1}, {9, 1});
    data->Undo();
    EXPECT_TRUE(Painted(Layer(1)).empty());
}

TEST_F(DecalWorkingSet, AStampTakesTheBrushAsItWasWhenItStarted) {
    data->DrawLine(At({0, 0}), At({30, 0}), true);
    brush.color = Color::clear;  // Moved while the line may still be stamping.
    data->CreateHistory();
    // The newest entry must be the Frame taken after the line. The cast to a reference throws for
    // another type, which fails the test.
    const auto& frame = dynamic_cast<const Frame&>(*data->dActions.back());
    EXPECT_EQ(Painted(frame.Pixels()).size(), 30u);
    // Texel 30 is the line's end and is left out, so 29 is the last one stamped and the most
    // likely to show a brush read too late.
    EXPECT_EQ(frame.Pixels().At(29, 0), kWhite);
}

TEST_F(DecalWorkingSet, NothingIsUploadedOnceCancelled) {
    data->DrawLine(At({0, 0}), At({30, 0}), true);
    // The line may be partly stamped or not begun at this point. Either way the Present that
    // follows must leave the texture blank.
    data->Cancel();
    data->Present();
    EXPECT_TRUE(decal->decalLayers[0].layers[0].tex->IsBlank());
}

TEST_F(DecalWorkingSet, TheWorkingSetKeepsTheDecalsNamesAndWhatFitsOfEachFile) {
    auto restored = std::make_shared<Decal>("old", CarModel::Civic_EK7, dataFolder);
    const std::string kept = "0a1b2c3d-0000-4000-8000-00000000000a", lost = "0a1b2c3d-0000-4000-8000-00000000000b";
    restored->RestoreLayer(CarParts::Body, {lost, kept, "none", "none", "none"});
    // SetTex without a name keeps the slot's name, which is checked below.
    restored->decalLayers[0].layers[1].SetTex(Texture::Create(Bitmap(60, 8, kWhite)));  // Wider, and lower.
    data = Open(*restored);

    const auto& slots = restored->decalLayers[0].layers;
    EXPECT_EQ(slots[0].imageName, lost);  // Its file is gone: a blank layer under the same name.
    EXPECT_EQ(slots[1].imageName, kept);
    // A slot saved as "none" is given a new image name of its own.
    EXPECT_TRUE(Decal::IsImageName(slots[2].imageName));
    for (const auto& slot : slots) EXPECT_EQ(slot.tex->Size(), Vec2(40, 20));
    // Only the overlap is kept: the 60 x 8 picture is cut to 40 columns, and the 12 rows it lacks
    // stay empty.
    EXPECT_EQ(Painted(data->selectedSprite->decCols[1]).size(), 40u * 8);
    EXPECT_TRUE(Painted(data->selectedSprite->decCols[0]).empty());
}

}  // namespace
}  // namespace zv
