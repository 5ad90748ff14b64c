/*
 * Checks the scrolling scenery of the maps in two ways: by running it in front of a moving camera,
 * and by reading the pixels of its pictures. The running tests open a map, let some frames lay out
 * the pieces, then look for breaks, lanes and the finish line. The map and the distance are static
 * state of ParallaxScrolling, so just one scenery can be open at a time and each Open replaces the
 * last. The pixel tests need no scenery and go through the loaded maps directly.
 */
#include <algorithm>

#include "core/state/GameData.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "race/ParallaxScrolling.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

class SceneryTest : public EngineTest {
protected:
    static constexpr int kFramesToFill = 5;

    SceneryTest() {
        camera = Build(R"(<camera size="7.2" y="-1.57"/>)").Get<Camera>();
        // Subscribed before any scenery exists, since the finish is announced while a map is being
        // laid out.
        ParallaxScrolling::FinishLinePlaced.Add(&*camera, [this](float x) { finishX = x; });
    }

    // The old scenery goes first and the finish is forgotten, so a value found afterwards belongs
    // to this map. Map and distance are set before the first frame runs, and the frames at the end
    // let the pieces fill the view.
    Map& Open(MapNames name, float miles) {
        if (scenery) scenery->DestroyNow();
        finishX.reset();
        camera->GetNode().SetPosition({0, -1.57f, 0});
        scenery = &LoadPrefab("maps/scenery")->Instantiate();
        ParallaxScrolling::map = maps.Get(name);
        ParallaxScrolling::miles = miles;
        GameData::UpdateLayers();
        ParallaxScrolling::map->FindTrackPositons();
        Frames(kFramesToFill);
        return *ParallaxScrolling::map;
    }

    void MoveCamera(float step) {
        camera->GetNode().Translate({step, 0, 0});
        // The scrollers get the same step as the camera; without it the pieces would stay laid out
        // for the old position.
        for (const auto& scroller : scenery->GetAllInChildren<ParallaxScrolling>()) scroller->UpdatePosition(step);
    }

    // The first repeating picture that does not reach across the view without a break; empty when all do.
    std::string FirstGap() const {
        const Rect view = camera->View();
        for (const Map::Layers& group : ParallaxScrolling::map->layers) {
            for (const Map::Layer& piece : group.indLayer) {
                // Walks the copies once and extends the covered stretch only by a copy that begins
                // inside it. In a view from 0 to 20, copies at -2..10 and 9..21 reach 10 and then
                // 21; if the second began at 11, the reach would stay at 10 and the picture would
                // be named.
                float reached = view.x;
                for (const Ref<Node>& copy : piece.ingame) {
                    const Rect box = copy->GetInChildren<SpriteRenderer>()->Bounds();
                    if (box.x < reached) reached = std::max(reached, box.Max().x);
                }
                if (piece.isloop && reached < view.Max().x) return piece.sprite->name;
            }
        }
        return "";
    }

    Dictionary2<MapNames, MapPtr> maps = LoadMaps();
    Ref<Camera> camera;
    Ref<Node> scenery;
    // Still empty after Open when the map places no finish.
    std::optional<float> finishX;
};

TEST_F(SceneryTest, AMileScrollsWithoutGapsUnderAFixedSkyAndReusesItsPieces) {
    constexpr float kStep = 4;  // About 390 km/h.
    const Map& map = Open(MapNames::DuskMap, 1);
    const Ref<Node> sky = map.layers.front().indLayer.front().ingame.front();
    const float skyOnScreen = sky->Position().x;
    // Nearly twice the 7.2 the camera is built with, so that the pieces have to cover a much
    // larger view.
    camera->orthographicSize = 13;
    const auto cameraX = [&] { return camera->GetNode().Position().x; };

    while (cameraX() < *finishX) {
        MoveCamera(kStep);
        // Checked before the next frames run, so a gap that lasts for a single frame is caught
        // too.
        ASSERT_EQ(FirstGap(), "") << "at " << cameraX();
        Frames();
    }
    EXPECT_NEAR(sky->Position().x - cameraX(), skyOnScreen, 0.01f);
    // After a full mile a small number of renderers remains, which holds only if pieces are moved
    // along instead of added.
    EXPECT_LT(scenery->GetAllInChildren<SpriteRenderer>().size(), 60u);

    MoveCamera(-300);
    Frames(30);
    EXPECT_EQ(FirstGap(), "") << "after a jump back";
}

TEST_F(SceneryTest, TheFinishStandsAtAWholeNumberOfPieces) {
    // Four quarters of 880 would make 3520, but the mile ends at 3540 because its own length is
    // fitted to whole pieces. A distance of 0 still places a finish, at 0.
    for (const auto& [miles, x] : {std::pair{0.25f, 880.0f}, {0.5f, 1760.0f}, {1.0f, 3540.0f}, {0.0f, 0.0f}}) {
        Open(MapNames::DuskMap, miles);
        EXPECT_NEAR(finishX.value(), x, 0.01f) << miles;
    }
}

TEST_F(SceneryTest, EveryMapHasLanesOnItsRoadAndOnlyDragMapsAFinishAcrossThem) {
    using enum MapNames;
    for (const MapNames name : maps.GetKeys()) {
        SCOPED_TRACE(ToString(name));
        Map& map = Open(name, 0.25f);
        EXPECT_EQ(FirstGap(), "");

        const std::vector<float> lanes = map.trackPositions;
        map.FindTrackPositons();
        EXPECT_EQ(map.trackPositions, lanes) << "a second race adds lanes";
        ASSERT_GE(lanes.size(), 2u);
        // Also fixes the order: the positions fall from the far lane to the near one, with at
        // least 1.8 between neighbours.
        for (std::size_t i = 1; i < lanes.size(); ++i) EXPECT_GE(lanes[i - 1] - lanes[i], 1.8f);

        const float roadEdge = LoadSprite("maps/" + std::string(ToString(name)) + "/road")->Bounds().Max().y;
        EXPECT_NEAR(roadEdge - lanes.front(), 1.1f, 0.05f) << "the markers do not match the drawing";

        const bool isDrag = name == DuskMap || name == DuskMapDay || name == DuskMapNight || name == OnlineDragMap;
        ASSERT_EQ(finishX.has_value(), isDrag);
        if (!isDrag) continue;
        for (const float lane : lanes) {
            // A ray along the lane from the start. Its 1000 units reach past the quarter-mile
            // finish at 880, and the finish must be the first thing it hits in each lane.
            const Physics::Hit hit = Physics::Raycast({0, lane}, {1, 0}, 1000);
            EXPECT_TRUE(hit && hit.collider->GetNode().tag == "FinishLine");
        }
    }
}

// The mean difference, 0..255, between the two columns that lie on each other where copies of a picture overlap.
float SeamError(const Sprite& sprite) {
    const Bitmap picture = ReadSpritePixels(sprite);
    // Neighbouring copies overlap by 0.1 units. At 100 pixels per unit and a width of 1000 that is
    // 10 pixels: column 5 of one copy lies on column 1000 - 10 + 5 = 995 of the copy before it.
    const int overlap = RoundToInt(0.1f * sprite.pixelsPerUnit);
    const int left = overlap / 2;
    const int right = picture.width - overlap + left;
    // Colour is weighted by opacity, so the colour stored in fully transparent pixels cannot count
    // as a difference.
    const auto shown = [](Color32 c) { return Vec4(Vec3(c.r, c.g, c.b) * (float(c.a) / 255), c.a); };
    float sum = 0;
    for (int y = 0; y < picture.height; ++y)
        sum += glm::distance(shown(picture.At(left, y)), shown(picture.At(right, y)));
    return sum / float(picture.height);
}

TEST_F(SceneryTest, EveryRepeatingPictureMeetsItself) {
    for (const MapPtr& map : maps.GetValues()) {
        for (const Map::Layers& group : map->layers) {
            for (const Map::Layer& piece : group.indLayer) {
                if (!piece.isloop) continue;
                EXPECT_LT(SeamError(*piece.sprite), 2) << piece.sprite->name;
            }
        }
    }
}

// Rows of a picture from the bottom, each as its least opaque pixel: how much of what lies behind it shows at worst.
std::vector<float> LeastOpacityOfRows(const Sprite& sprite) {
    const Bitmap picture = ReadSpritePixels(sprite);
    std::vector<float> rows(picture.height, 1);
    for (int y = 0; y < picture.height; ++y) {
        // Stops at the first fully transparent pixel, as the row's minimum cannot fall below 0.
        for (int x = 0; x < picture.width && rows[y] > 0; ++x) rows[y] = std::min(rows[y], picture.At(x, y).a / 255.f);
    }
    return rows;
}

// The strips are cut short where the strips in front hide them wherever they stand; none may be cut so short that
// the view sees through the scenery, at any point along the road.
TEST_F(SceneryTest, EveryMapIsOpaqueFromTheTopOfItsSkyDownToItsRoad) {
    for (const MapNames name : maps.GetKeys()) {
        SCOPED_TRACE(ToString(name));
        const MapPtr& map = maps.Get(name);
        std::vector<std::pair<Rect, std::vector<float>>> strips;
        for (const Map::Layers& group : map->layers) {
            for (const Map::Layer& piece : group.indLayer) {
                // Pictures that do not repeat cover just part of the road and cannot be relied on
                // to hide anything.
                if (piece.isloop) strips.emplace_back(piece.sprite->Bounds(), LeastOpacityOfRows(*piece.sprite));
            }
        }
        const float skyTop = strips.front().first.Max().y;
        const float roadTop = LoadSprite("maps/" + std::string(ToString(name)) + "/road")->Bounds().Max().y;
        // Starts half a step below the edge, so that the first sample falls inside the sky.
        for (float y = skyTop - 0.005f; y > roadTop; y -= 0.01f) {
            float clear = 1;
            for (const auto& [box, rows] : strips) {
                // Turns a height into a row counted from the strip's lower edge: with 400 rows
                // over 4 units from 0, y = 1.005 gives 100.5 and so row 100.
                const auto row = static_cast<int>((y - box.y) / box.height * float(rows.size()));
                // Multiplies what each strip lets through: two rows at 0.9 leave 0.1 * 0.1 = 0.01.
                // Using the least opaque pixel of each row supposes that the thinnest spots
                // coincide, so the result holds however the strips are shifted against each other.
                if (row >= 0 && row < std::ssize(rows)) clear *= 1 - rows[row];
            }
            // Half of one step in 8-bit colour, about 0.002.
            ASSERT_LT(clear, 0.5f / 255) << "at " << y;
        }
    }
}

}  // namespace
}  // namespace zv
