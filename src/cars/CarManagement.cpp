// The layers of the view: finding them, placing them for a model and dressing them with its parts.
#include "cars/CarManagement.h"

#include "cars/CarController.h"
#include "cars/CarSoundManager.h"
#include "cars/RaceLink.h"
#include "core/model/CarLayout.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"

namespace zv {
namespace {

// Dresses a tree of scene nodes as one particular car. GetPartData walks the tree once and records
// each node by name in carParts; CreateCar then places these layers by the model's layout, gives
// them the sprites of the fitted parts and sizes the collider to match. The order matters, since
// the collider is measured from the sprite and scale set just before it. Other methods reach
// layers through Layer(), which collects them on first use.
constexpr float kBrakeLight = 0.6f;  // Brakes sit in the shade of the wheel.
constexpr float kMaxGroundClearance = 0.5f;

// nodeName finds the node, displayName replaces it as the layer's name, and kind selects the car
// slot that dresses the layer.
struct KnownLayer {
    std::string_view nodeName, displayName;
    CarParts kind;
};

// Front and back layers share a kind, so a single set of rims, wheels or brakes dresses both
// axles. Nodes not listed, such as Driver, get no decal material and are skipped by the loop in
// CombineParts.
constexpr KnownLayer kKnownLayers[]{
    {"BodyLayer", "Body Layer", CarParts::Body},
    {"ShadowLayer", "Shadow Layer", CarParts::Body},
    {"FrontBumber", "Front Bumber", CarParts::Front_Bumber},
    {"FrontFender", "Front Fender", CarParts::Front_Fender},
    {"Hood", "Hood", CarParts::Hood},
    {"Intake", "Intake", CarParts::Intake},
    {"Mirror", "Mirror", CarParts::Mirror},
    {"BackBumber", "Back Bumber", CarParts::Rear_Bumber},
    {"BackFender", "Back Fender", CarParts::Rear_Fender},
    {"FrontRim", "Front Rim", CarParts::Rims},
    {"BackRim", "Back Rim", CarParts::Rims},
    {"Skirt", "Skirt", CarParts::Skirt},
    {"Spoiler", "Spoiler", CarParts::Spoiler},
    {"FrontTyre", "Front Tyre", CarParts::Wheel},
    {"BackTyre", "Back Tyre", CarParts::Wheel},
    {"FrontBrakeCaliper", "Front Brake Caliper", CarParts::Brake},
    {"BackBrakeCaliper", "Back Brake Caliper", CarParts::Brake},
    {"FrontBrakeDisk", "Front Brake Disk", CarParts::Brake},
    {"BackBrakeDisk", "Back Brake Disk", CarParts::Brake},
};

// What full-size rims add to the scales of a model that left the factory on small wheels.
struct WheelGrowth {
    float tyre = 0.01f, rim = 0.02f, shadow = 0.09f;
};

// Fields left out keep the defaults: Lancia has a tyre of 0.02 and a shadow of 0.06, but still a
// rim of 0.02. A negative value shrinks, as for the rims of S2000.
WheelGrowth GrowthOf(CarModel model) {
    switch (model) {
        case CarModel::Lancia: return {.tyre = 0.02f, .shadow = 0.06f};
        case CarModel::S2000: return {.rim = -0.03f, .shadow = 0.04f};
        case CarModel::Camaro: return {.shadow = 0.05f};
        case CarModel::I20: return {.shadow = 0.06f};
        default: return {};
    }
}

// Those that are switched off too: a flame must burn on its car's layer.
void MoveToLayer(const Node& root, const std::string& layerName) {
    for (const auto& sprite : root.GetAllInChildren<SpriteRenderer>()) sprite->SetSortingLayer(layerName);
    for (const auto& particles : root.GetAllInChildren<ParticleSystem>()) particles->SetSortingLayer(layerName);
}

}  // namespace

void CarManagement::CarPartsReqrs::SetPart(SpritePtr sprite) const {
    spriteRenderer->sprite = std::move(sprite);
}

// An empty part is allowed and clears the picture, so a removed spoiler disappears from the view.
void CarManagement::CarPartsReqrs::SetPart(PartPtr fitted) {
    part = std::move(fitted);
    SetPart(part ? part->Sprite() : SpritePtr());
}

void CarManagement::Bind(Binder& bind) {
    bind.Field("controller", controller);
    bind.Field("carSoundManager", carSoundManager);
    bind.Field("carBody", carBody);
    bind.Field("shadowNames", shadowNames);
    bind.Field("solidHeights", solidHeights);
    bind.Field("longestSolid", longestSolid);
    bind.Field("isActivePlayer", isActivePlayer);
    bind.Field("nosAnimator", nosAnimator);
    bind.Optional("eBoosterAnimator", eBoosterAnimator);
    bind.Optional("flameThrowerAnimator", flameThrowerAnimator);
    bind.Field("carText", carText);
    bind.Field("ChaseMessages", ChaseMessages);
    bind.Field("BoxingMessages", BoxingMessages);
    bind.Field("fadeAlpha", fadeAlpha);
    bind.Field("fadeMoveDuration", fadeMoveDuration);
    bind.Field("visibleDuration", visibleDuration);
    bind.Field("pauseBetweenMessages", pauseBetweenMessages);
}

void CarManagement::SetInitialData() {
    // Both maps keep the first entry under a name, so stale entries would survive a new walk
    // unless cleared here.
    carParts.clear();
    carParticles.clear();
    GetPartData(GetNode());
    GetSortingLayers();
    brakeApplied = false;
}

void CarManagement::EnsureLayers() {
    // An empty map stands for layers not yet collected.
    if (carParts.empty()) SetInitialData();
}

CarManagement::CarPartsReqrs& CarManagement::Layer(const std::string& nodeName) {
    EnsureLayers();
    const auto found = carParts.find(nodeName);
    // Fails loudly on a misspelt or absent name, where operator[] would quietly add a layer
    // without node or renderer.
    if (found == carParts.end()) throw std::out_of_range("the car view has no layer '" + nodeName + "'");
    return found->second;
}

void CarManagement::GetPartData(Node& layerNode) {
    // The first node of a name wins, but the children of a duplicate are still visited.
    if (!carParts.contains(layerNode.name)) {
        CarPartsReqrs& layer = carParts[layerNode.name];
        layer = {.carmanager = this, .name = layerNode.name, .trans = &layerNode};
        layer.spriteRenderer = layerNode.Get<SpriteRenderer>();
        const auto* known = std::ranges::find(kKnownLayers, layerNode.name, &KnownLayer::nodeName);
        if (known != std::end(kKnownLayers)) {
            layer.name = known->displayName;
            layer.carPart = known->kind;
            layer.overlayShadered = true;
            // Created per layer, so light and colour can be set on one layer without touching its
            // neighbours.
            layer.spriteRenderer->material = Material::Create("decal");
            layer.Paint().SetFloat("_Light", InitialLight(known->kind));
            if (known->kind == CarParts::Rims) layer.SetRimLightValue();
        }
    }
    for (Node* child : layerNode.Children()) {
        // Switched-off branches are not recorded, and Layer() throws for a node inside one. A
        // layer switched off after the walk stays known.
        if (child->ActiveSelf()) GetPartData(*child);
    }
}

void CarManagement::GetSortingLayers() {
    for (const Ref<ParticleSystem>& particles : GetNode().GetAllInChildren<ParticleSystem>()) {
        carParticles.emplace(particles->GetNode().name, particles);
    }
}

float CarManagement::InitialLight(CarParts kind) {
    if (kind == CarParts::Brake) return kBrakeLight;
    if (kind != CarParts::Rims) return RaceLink::MapLight();
    const CarPtr selected = GameData::gameData->SelectedCar();
    // Only the dealership shows the selected car's own rim light; elsewhere rims start at 1.
    return selected && Scenes::ActiveName() == SceneNames::kDealership ? selected->_rimLightValue : 1;
}

void CarManagement::CreateCar() {
    EnsureLayers();
    CreateTransform(car->type);
    CombineParts();
    // Reads the body sprite's bounds and the node's scale, so it has to follow both
    // CreateTransform and CombineParts.
    FitCollider();
    BindDecal();
    ChangeColour();
    ChangeRimLight(car->_rimLightValue);
    TintIfImpounded();
    BuildSirenLight();
}

void CarManagement::ShowParked(CarPtr parked) {
    car = std::move(parked);
    CreateCar();
    carSoundManager->stopSound = true;
    // CombineParts has just seated a driver; clearing the sprite any earlier would be undone.
    Layer("Driver").SetPart(SpritePtr());
}

void CarManagement::CreateTransform(CarModel model) {
    const CarLayout& layout = CarLayout::Of(model);
    GetNode().SetLocalScale({layout.scale, layout.scale.y});
    ChangeTransform(layout);
}

void CarManagement::ChangeTransform(const CarLayout& layout) {
    for (const CarLayout::Marker& marker : layout.markers) {
        const auto found = carParts.find(marker.name);
        // A layout may name markers that this view does not have; they are ignored.
        if (found == carParts.end()) continue;
        Node& layerNode = *found->second.trans;
        // Set outright, not added, so on a second call the offsets further down start again from
        // the layout for layers with a marker.
        layerNode.SetLocalPosition({marker.position, 0});
        layerNode.SetLocalRotation(marker.rotation);
        layerNode.SetLocalScale({marker.scale, 1});
    }
    for (const std::string& shadowName : shadowNames) {
        const CarLayout::Marker* marker = layout.Find(shadowName);
        const CarPartsReqrs& shadow = Layer(shadowName);
        // A model without this shadow must not keep showing the one of the model before it.
        shadow.trans->SetActive(marker != nullptr);
        if (!marker) continue;
        shadow.SetPart(marker->sprite.Load());
        shadow.spriteRenderer->color = marker->color;
    }
    const PartPtr rims = car->Slot(CarParts::Rims);
    // Applies to models with 13-inch stock wheels that now wear other rims. It adds to the scales,
    // so it has to follow the marker loop.
    if (car->stockTyre_13Inch && rims && !rims->inch_13) FitLargerWheels();

    const float clearance = car->suspension() ? car->suspension()->groundClearance : 0;
    // A clearance of 0.8 lifts the body by 0.5, and a car without suspension stays at its layout
    // height.
    carBody->SetLocalPosition(carBody->LocalPosition() +
                              Vec3(0, Clamp(clearance, -kMaxGroundClearance, kMaxGroundClearance), 0));
    carSoundManager->Setup();
}

void CarManagement::FitLargerWheels() {
    constexpr Vec3 kRoadDrop{0, -0.05f, 0};
    const auto grow = [this](const std::string& nodeName, float amount) {
        Node& layerNode = *Layer(nodeName).trans;
        // Adds the amount instead of multiplying: a tyre scale of 0.5 becomes 0.51 by default.
        layerNode.SetLocalScale(layerNode.LocalScale() + amount);
    };
    const WheelGrowth growth = GrowthOf(car->type);
    for (const std::string axle : {"Front", "Back"}) {
        grow(axle + "Tyre", growth.tyre);
        grow(axle + "Rim", growth.rim);
        grow(axle + "TyreShapeShadow", growth.shadow);
    }
    Node& roadShadow = *Layer("CarRoadShadow").trans;
    roadShadow.SetLocalPosition(roadShadow.LocalPosition() + kRoadDrop);
}

void CarManagement::CombineParts() {
    for (auto& [nodeName, layer] : carParts) {
        // The body has two separate pictures, which are set after the loop; its slot must not
        // overwrite them here.
        if (!layer.overlayShadered || layer.carPart == CarParts::Body) continue;
        if (nodeName.ends_with("BrakeDisk")) {
            // Passes a sprite, not the part, so a disk layer's part field is left alone, while the
            // caliper layer records the brake itself.
            layer.SetPart(car->brake() ? car->brake()->Caliper() : SpritePtr());
        } else {
            layer.SetPart(car->Slot(layer.carPart));
        }
    }
    Layer("BodyLayer").SetPart(car->body->FrontBody());
    Layer("ShadowLayer").SetPart(car->body->BackShadow());
    // The result of Find is used unchecked: the layout of a model shown here must have a Driver
    // marker.
    Layer("Driver").SetPart(CarLayout::Of(car->type).Find("Driver")->sprite.Load());
}

// A van is longer than a hatchback, so contacts and the finish go by the model's own bumpers. The height stays the same
// at whatever scale the car is drawn: the lane scans must meet it, and the next lane must not.
void CarManagement::FitCollider() {
    constexpr float kSolidShare = 0.92f;  // Of the body's picture, which has margins.
    const CarPartsReqrs& body = Layer("BodyLayer");
    Collider& collider = *GetNode().Get<Collider>();
    fittedScale = GetNode().LocalScale();
    // A mirrored car has a negative scale, which would give the collider a negative size.
    const Vec2 scale = glm::abs(fittedScale);
    const float length = kSolidShare * body.spriteRenderer->LocalBounds().width * body.trans->LocalScale().x;
    // Dividing by the scale cancels it on screen: heights of 0.2 to 1.0 at scale 0.5 give a size
    // of 1.6, drawn as 0.8. The length is capped likewise: a sprite 5 wide gives 4.6, but a
    // longestSolid of 2 at that scale allows 4.
    collider.size = {std::min(length, longestSolid / scale.x), (solidHeights.y - solidHeights.x) / scale.y};
    collider.offset.y = (solidHeights.x + solidHeights.y) / 2 / scale.y;
}

void CarManagement::BuildSirenLight() {
    // Comes before the prefab check, so a car without a siren also loses the light of its
    // predecessor.
    if (sirenLightInstance) sirenLightInstance->DestroyNow();
    if (!car->sirenLightPrefab) return;
    sirenLightInstance = &car->sirenLightPrefab->Instantiate(&GetNode());
    sirenLightInstance->SetLocalPosition(GetNode().Child(0).LocalPosition());
    // A fresh instance carries the prefab's layer, while ChangeSortingLayer returns early for an
    // unchanged name and would not move it.
    MoveToLayer(*sirenLightInstance, GetBodySortingLayer());
}

void CarManagement::ChangeSortingLayer(const std::string& layerName) {
    if (layerName == currentSortingLayer) return;
    EnsureLayers();
    MoveToLayer(GetNode(), layerName);
    currentSortingLayer = layerName;
}

std::string CarManagement::GetBodySortingLayer() {
    // Read from the renderer, so it is right even before ChangeSortingLayer has ever stored a
    // name.
    return Layer("BodyLayer").spriteRenderer->SortingLayer();
}

}  // namespace zv
