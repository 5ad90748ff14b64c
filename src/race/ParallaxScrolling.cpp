/*
 * Scrolls one depth group of the map and keeps its repeating pieces laid out around the camera.
 * SetMapLayers sorts the group's pieces into looping, start and finish ones and places the first
 * copies. After that, each camera step shifts the whole node by the group's share of the movement,
 * and each update moves spare copies to the end where they are needed. The copies are tracked in
 * the map's own pieces, so the lists there are shared state that is reset when the layers are set
 * again.
 */
#include "race/ParallaxScrolling.h"

#include "core/state/GameData.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "race/camera/CameraMovement.h"

namespace zv {
namespace {

// Three screen widths leave one spare screen on either side of the view.
constexpr float kScreensInBand = 3;
constexpr float kUnitsPerMetre = 2.1997361f;
constexpr float kMetresPerMile = 1609.3446f;

}  // namespace

void ParallaxScrolling::Bind(Binder& bind) {
    bind.Field("layer", layer);
}

void ParallaxScrolling::OnEnable() {
    const Ref<Camera> camera = Camera::Main();
    // Measured once, on enabling: half a height of 5 at 16:9 gives a band of about 53 units. Later
    // zooming does not change it.
    cameraWidth = camera->orthographicSize * 2 * camera->Aspect() * kScreensInBand;
    GameData::UpdateAllLayers.Add(this, &ParallaxScrolling::SetMapLayers);
    CameraMovement::movementDel.Add(this, &ParallaxScrolling::UpdatePosition);
}

void ParallaxScrolling::OnDisable() {
    GameData::UpdateAllLayers.Remove(this, &ParallaxScrolling::SetMapLayers);
    CameraMovement::movementDel.Remove(this, &ParallaxScrolling::UpdatePosition);
}

void ParallaxScrolling::SetMapLayers() {
    Map::Layers& group = map->layers.at(layer);
    speed = group.lineMoveingSpeed;
    for (Map::Layer& piece : group.indLayer) {
        // Measuring also clears the piece's live copies, so it has to come before the first copies
        // are placed below.
        const auto join = [&](Pieces& list) {
            piece.InitializeLayerData();
            list.emplace_back(map, &piece);  // Keeps the map alive, should another one be selected.
        };
        if (piece.isloop) join(layers);
        if (piece.end) join(endLayers);
        if (piece.start) join(startLayers);
    }

    // Gives each looping piece its first copy. PlaceFinish and Recycle read the front of this list
    // without a test, so it must not be empty.
    for (const auto& piece : layers) piece->ingame.emplace_back(&Place(*piece, 0));
    if (!endLayers.empty()) PlaceFinish(*endLayers.front());
    if (!startLayers.empty()) Place(*startLayers.front(), 0);
}

Node& ParallaxScrolling::Place(const Map::Layer& piece, float worldX) {
    Node& copy = piece.Instantiate(GetNode());
    copy.SetPosition({worldX, 0, 0});
    return copy;
}

// The distance is cut to whole pieces, so that the finish lines up with the road's markings.
void ParallaxScrolling::PlaceFinish(const Map::Layer& piece) {
    const float origin = layers.at(0)->ingame.front()->Position().x;
    // For a quarter of a mile and pieces 29.9 units wide this is 885 / 29.9 = 29.6, cut to 29, so
    // the finish piece stands 867.1 units from the origin.
    const int pieces = TruncToInt(miles * kUnitsPerMetre / piece.picWidth * kMetresPerMile);
    const Node& finish = Place(piece, origin + float(pieces) * piece.picWidth);
    // Reports the place of the collider inside the finish piece, which need not be that of the
    // piece itself.
    FinishLinePlaced(finish.GetInChildren<Collider>()->GetNode().Position().x);
}

void ParallaxScrolling::UpdatePosition(float cameraStep) {
    // Moving the parent carries all copies along and leaves their local positions as they were,
    // which Recycle depends on.
    GetNode().Translate({speed * cameraStep, 0, 0});
}

void ParallaxScrolling::Update() {
    // In the scroller's own space, where the pieces stand still and rounding cannot pull them apart.
    const float cameraX = Camera::Main()->GetNode().Position().x - GetNode().Position().x;
    for (const auto& piece : layers) Recycle(*piece, cameraX);
}

// Drops and adds at most one copy at each end.
void ParallaxScrolling::Recycle(Map::Layer& piece, float cameraX) {
    const float width = piece.picWidth;
    // Both ends are read before anything is dropped, so the tests below all judge the same layout.
    // An end that has just lost a copy cannot gain one in the same call, and a lone copy that is
    // dropped is replaced from the other side, so the list does not run empty.
    const float first = piece.ingame.front()->LocalPosition().x;
    const float last = piece.ingame.back()->LocalPosition().x;
    // The picture sits at the child's offset within each copy, so the band is shifted back by that
    // offset to compare with the copies' own positions.
    const float centre = cameraX - piece.childTransform->LocalPosition().x;
    const float bandLeft = centre - cameraWidth / 2;
    const float bandRight = centre + cameraWidth / 2;

    if (first + width / 2 < bandLeft) {
        piece.queue.push(piece.ingame.front());
        piece.ingame.pop_front();
    }
    if (last - width / 2 > bandRight) {
        piece.queue.push(piece.ingame.back());
        piece.ingame.pop_back();
    }
    // With a band from -26 to 26 and pieces 10 wide, a single copy at 0 gains a neighbour on each
    // side per update, and after three updates the row reaches from -30 to 30.
    if (first - width / 2 > bandLeft) piece.ingame.push_front(Reuse(piece, first - width));
    if (last + width / 2 < bandRight) piece.ingame.push_back(Reuse(piece, last + width));
}

Ref<Node> ParallaxScrolling::Reuse(Map::Layer& piece, float localX) {
    // A new copy is made only when no spare is left, so the number of copies settles once the band
    // is filled.
    if (piece.queue.empty()) piece.queue.emplace(&Place(piece, 0));
    const Ref<Node> copy = piece.queue.front();
    piece.queue.pop();
    Vec3 position = copy->LocalPosition();
    // Changes x alone, so the copy keeps its height and depth.
    position.x = localX;
    copy->SetLocalPosition(position);
    return copy;
}

}  // namespace zv
