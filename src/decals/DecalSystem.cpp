/*
 * Runs the decal editor: it puts the selected car on show, builds a DecalData working set from its
 * decal, and feeds that set with finger movement. Awake spawns the car, hooks up the touches and
 * starts BuildWorkingSet, which may wait several frames for images; until it ends, `decalData` is
 * null and painting calls do nothing. Update then moves a pointer by finger deltas and draws
 * lines, and LateUpdate presents the result. BackToGarage sets `left`, which stops further
 * painting while Leave saves the images, records their names and changes the scene.
 */
#include "decals/DecalSystem.h"

#include <algorithm>

#include "cars/CarManagement.h"
#include "cars/InputActions.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/Notices.h"
#include "core/shell/SceneLoader.h"
#include "core/state/GameData.h"
#include "decals/DecalBrush.h"
#include "decals/DecalLayers.h"
#include "decals/DecalTools.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/Runtime.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "engine/ui/Ui.h"
#include "online/PlayerActivityReader.h"

namespace zv {
namespace {

constexpr float kScreenMargin = 5;      // Pixels that the painting pointer keeps from each edge.
constexpr float kLongestTap = 0.3f;     // Seconds.
constexpr float kStillestTap = 0.04f;   // Screen pixels travelled.

Vec2 ScreenToWorld(Vec2 screen) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the point passes through unchanged.
    return camera ? camera->ScreenToWorld(screen) : screen;
}

Vec2 WorldToScreen(Vec2 world) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->WorldToScreen(world) : world;
}

std::vector<DecalData::CarLayer> LayersOf(CarManagement& view) {
    std::vector<DecalData::CarLayer> layers;
    for (auto& [name, layer] : view.carParts) {
        const bool decorated = layer.overlayShadered && layer.part && layer.part->decalable;
        layers.push_back({layer.trans, layer.spriteRenderer, layer.carPart, decorated, name == "BodyLayer"});
    }
    return layers;
}

// A load that failed names no file: each one is read again, and one that cannot be read is set aside, as saves
// are, so that its layer starts blank under the same name.
void RecoverLayers(Decal& decal) {
    for (Decal::DecalLayer& set : decal.decalLayers) {
        for (auto& slot : set.layers) {
            // Slots that already have a texture, or whose name is no image name, have nothing to
            // recover.
            if (slot.tex || !Decal::IsImageName(slot.imageName)) continue;
            const Path file = decal.FileOf(slot.imageName);
            try {
                slot.SetTex(Texture::Create(ReadPng(file), Filter::Point));
            } catch (const std::exception& error) {
                std::error_code missing;
                // A missing file leaves nothing to set aside. The error_code overload is used so
                // that a failing check does not throw out of this handler.
                if (!std::filesystem::exists(file, missing)) continue;
                Log::Warn("The decal image {} is damaged and is set aside: {}", file.string(), error.what());
                try {
                    SetFileAside(file, "damaged");
                } catch (const std::exception& stuck) {
                    Log::Error("Could not set {} aside: {}", file.string(), stuck.what());
                }
            }
        }
    }
}

}  // namespace

void DecalSystem::TouchPointers::Follow(InputAction& contact, InputAction& position, InputAction& delta) {
    contactPoint = &contact;
    touchPosition = &position;
    touchDelta = &delta;
    contact.started.Add(this, [this] {
        // A finger that lands on a control is kept out of touchedPointers, so it does not move the
        // painting pointer, though it is still timed for a tap.
        const bool onControl = Ui::HitTest(touchPosition->ReadValue()) != nullptr;
        if (!onControl && std::ranges::find(touchedPointers, this) == touchedPointers.end()) touchedPointers.push_back(this);
        // Holds the start time while the finger is down; the release handler turns it into the
        // length of the touch.
        touchDuration = Time::RealNow();
        touchChangeLength = 0;
        if (instance) instance->pointerUpdates.Add(this, &TouchPointers::Update);
    });
    contact.canceled.Add(this, [this] {
        std::erase(touchedPointers, this);
        touchDuration = Time::RealNow() - touchDuration;
        if (instance) {
            instance->pointerUpdates.Remove(this, &TouchPointers::Update);
            instance->InspectTap(touchPosition->ReadValue(), touchDuration, touchChangeLength);
        }
        // The exchange empties afterRelease before calling it, so one stroke's action cannot run
        // again at the next release.
        if (const auto release = std::exchange(afterRelease, nullptr)) release();
    });
}

void DecalSystem::TouchPointers::Update() {
    // Adds up path length, not distance from the start: a finger that goes 3 pixels out and 3 back
    // has travelled 6.
    touchChangeLength += glm::length(touchDelta->ReadValue());
}

void DecalSystem::Bind(Binder& bind) {
    bind.Field("car", car);
    bind.Field("carPosition", carPosition);
    bind.Optional("textureQuality", textureQuality);
    bind.Optional("comSize", comSize);
    bind.Optional("numOfUndoLevels", numOfUndoLevels);
    bind.Field("undoBtn", undoBtn);
    bind.Field("redoBtn", redoBtn);
    bind.Field("moveLimitBottomLeft", moveLimitBottomLeft);
    bind.Field("moveLimitTopRight", moveLimitTopRight);
    bind.Field("clearDecalAnimator", clearDecalAnimator);
    bind.Action("BackToGarage", this, &DecalSystem::BackToGarage);
    bind.Action("ClearDecal", this, &DecalSystem::ClearDecal);
    bind.Action("OpenClearPopup", this, &DecalSystem::OpenClearPopup);
    bind.Action("CloseClearPopup", this, &DecalSystem::CloseClearPopup);
    bind.Action("Stamp", this, &DecalSystem::Stamp);
    bind.Action("Undo", this, &DecalSystem::Undo);
    bind.Action("Redo", this, &DecalSystem::Redo);
}

void DecalSystem::Awake() {
    instance = this;
    TouchPointers::touchedPointers.clear();  // A finger held at the last exit is no longer down.
    SpawnCar();

    action = std::make_shared<InputActions>();
    action->Touch().Enable();
    pointer = Application::ScreenSize() * 0.5f;
    for (int i = 0; i < std::ssize(touchPointers); ++i) {
        // Touch actions are numbered from 1, so touchPointers[0] follows TouchContact(1).
        touchPointers[i].Follow(action->Touch().TouchContact(i + 1), action->Touch().TouchPostion(i + 1),
                                action->Touch().TouchDelta(i + 1));
    }
    PlaceMoveLimits();
    // Comes after SpawnCar, which sets the `decal` and `spawnedCar` that this task needs; without
    // them it ends at once.
    StartTask(BuildWorkingSet());
}

void DecalSystem::Start() {
    previousPosition = ScreenToWorld(pointer);  // The camera is known from now on.
    SetUndoButtons();
}

void DecalSystem::SpawnCar() {
    GameData& game = *GameData::gameData;
    const CarPtr shown = game.garageSpaces.at(game.selectedCar);
    if (!shown) {
        Log::Error("The decal editor has no car to paint");
        return;
    }
    if (!shown->decal) {
        shown->decal = std::make_shared<Decal>(Random::NewGuid(), shown->type, game.DecalFolder());
        // A new decal has no files to read, so the flag lets BuildWorkingSet skip both the load
        // and the recovery.
        shown->decal->isImagesLoaded = true;
    }
    decal = shown->decal;

    Node& view = car->Instantiate(carPosition.Get());
    if (const Ref<Collider> body = view.Get<Collider>()) body->SetEnabled(false);
    view.SetLocalPosition(Vec3(0));
    view.SetLocalScale(Vec3(1));
    spawnedCar = view.Get<CarManagement>();
    spawnedCar->ShowParked(shown);
    // The scale is read back after ShowParked, so whatever that call leaves there is kept and only
    // x changes sign.
    Vec3 mirrored = view.LocalScale();
    mirrored.x = -mirrored.x;
    view.SetLocalScale(mirrored);
}

// The working set is made from the finished load only, so that no late load takes its textures away.
Task DecalSystem::BuildWorkingSet() {
    if (!decal || !spawnedCar) co_return;
    // A decal marked `correpted` skips the common load and, if its images are not loaded, goes
    // straight to reading them one by one.
    if (!decal->isImagesLoaded && !decal->correpted) {
        const Future<> load = decal->LoadTexture();
        while (!load.IsReady()) co_await NextFrame();
    }
    if (!decal->isImagesLoaded) RecoverLayers(*decal);

    decalData = std::make_unique<DecalData>(
        LayersOf(*spawnedCar), *decal,
        DecalData::Settings{.textureQuality = textureQuality, .comSize = comSize, .numOfUndoLevels = numOfUndoLevels},
        [] { return DecalBrush::instance ? DecalBrush::instance->StampBrush() : std::nullopt; });
    decal->loadingTask.reset();
    decal->isImagesLoaded = true;  // Every slot has its texture now.
    // Attached after construction, so the buttons must be set once by hand at the end of this
    // method.
    decalData->historyChanged = [this] { SetUndoButtons(); };
    if (DecalTools::instance) decalData->inStartingMode = DecalTools::instance->inStartingMode;
    if (DecalLayers::instance && decalData->selectedSprite) {
        // The sprites go in first because SelectLayer shows one of them. Both need `decalData` in
        // place, as SelectLayer reaches the selected sprite through it.
        DecalLayers::instance->SetLayers(decalData->selectedSprite->sprites);
        DecalLayers::instance->SelectLayer(1);
    }
    if (DecalBrush::instance) DecalBrush::instance->UpdatePointer();
    SetUndoButtons();
}

void DecalSystem::PlaceMoveLimits() {
    moveLimitBottomLeft->SetPosition(Vec3(ScreenToWorld({0, 0}), 0));
    moveLimitTopRight->SetPosition(Vec3(ScreenToWorld(Application::ScreenSize()), 0));
}

void DecalSystem::Update() {
    // Runs before the early return, so tap travel is counted even while there is no working set.
    pointerUpdates();
    if (!decalData || left || TouchPointers::touchedPointers.empty() || !DecalTools::instance) return;
    // The finger that has been down longest steers; others wait in the list and the next one takes
    // over when it lifts.
    const TouchPointers& first = *TouchPointers::touchedPointers.front();
    const Vec2 delta = first.touchDelta->ReadValue();
    DecalTools& tools = *DecalTools::instance;

    if (tools.move) {
        // The limits are nodes in the world, so they are converted to screen pixels each time, to
        // match the units of `tools.pointer`.
        const Vec2 low = WorldToScreen(moveLimitBottomLeft->Position()), high = WorldToScreen(moveLimitTopRight->Position());
        tools.pointer += delta;
        tools.pointer.x = std::min(std::max(tools.pointer.x, low.x), high.x);
        tools.pointer.y = std::min(std::max(tools.pointer.y, low.y), high.y);
        return;
    }

    const Vec2 screen = Application::ScreenSize();
    pointer += delta;
    // On a screen 1920 pixels wide, x stays between 5 and 1915.
    pointer.x = Clamp(pointer.x, kScreenMargin, screen.x - kScreenMargin);
    pointer.y = Clamp(pointer.y, kScreenMargin, screen.y - kScreenMargin);
    const Vec2 world = ScreenToWorld(pointer);
    if (tools.isDrawing) {
        // Set again each frame of the stroke but run once on release, so a stroke of many line
        // pieces makes a single CreateHistory call.
        TouchPointers::touchedPointers.front()->afterRelease = [this] {
            if (decalData) decalData->CreateHistory();
        };
        decalData->DrawLine(previousPosition, world, tools.tool == DecalTools::Tools::PaintBrush);
    }
    // Updated even when nothing is drawn; otherwise the next stroke would begin with a line from
    // where the last one ended.
    previousPosition = world;
}

void DecalSystem::LateUpdate() {
    if (decalData && !left) decalData->Present();
}

void DecalSystem::OnDisable() {
    if (action) action->Touch().Disable();
    TouchPointers::touchedPointers.clear();
    if (decalData) decalData->Cancel();
}

// A tap changes no paint: it logs the name and sorting order of each layer that is solid under the
// finger. A touch of 0.2 s without movement passes; one of exactly 0.3 s does not.
void DecalSystem::InspectTap(Vec2 screen, float seconds, float travelled) {
    if (seconds >= kLongestTap || travelled >= kStillestTap || !decalData) return;
    const Vec2 world = ScreenToWorld(screen);
    for (const Ref<Collider>& hit : Physics::OverlapPoint(world)) {
        const DecalData::SpriteData* layer = hit ? decalData->Find(hit->GetNode()) : nullptr;
        if (!layer || !layer->sprite) continue;
        // Pixels are read on the first tap that meets a sprite and then kept under its address, so
        // later taps skip the reading.
        auto pixels = spritePixels.find(layer->sprite.get());
        if (pixels == spritePixels.end()) pixels = spritePixels.emplace(layer->sprite.get(), ReadSpritePixels(*layer->sprite)).first;
        const Sprite& sprite = *layer->sprite;
        // Quality 1 and a rectangle of the sprite's own size give a texel of the sprite's picture,
        // not of a paint layer.
        const glm::ivec2 texel = DecalPainting::WorldToTexel(layer->bodyTransform->ToWorld(), world,
                                                             {0, 0, sprite.size.x, sprite.size.y}, sprite.pixelsPerUnit,
                                                             comSize, 1);
        const Bitmap& picture = pixels->second;
        // A collider may reach beyond its picture, so the texel is checked before it is used as an
        // index.
        if (texel.x < 0 || texel.y < 0 || texel.x >= picture.width || texel.y >= picture.height) continue;
        if (picture.At(texel.x, texel.y).a > 127) {
            Log::Info("{}  layer  {}", layer->bodyTransform->name, layer->renderer->sortingOrder);
        }
    }
}

void DecalSystem::Stamp(bool brush) {
    if (!decalData || left) return;
    const Vec2 world = ScreenToWorld(pointer);
    decalData->DrawDot(world, brush);
    // A line drawn next starts from this dot.
    previousPosition = world;
}

void DecalSystem::Undo() {
    if (decalData) decalData->Undo();
}

void DecalSystem::Redo() {
    if (decalData) decalData->Redo();
}

// The nodes are active at the ends of the history. With 3 entries, position 0 activates undoBtn,
// position 2 redoBtn and position 1 neither. Without a working set the values are -1 and 0, which
// activate both.
void DecalSystem::SetUndoButtons() {
    const int position = decalData ? decalData->currentUndoPos : -1;
    const int count = decalData ? static_cast<int>(decalData->dActions.size()) : 0;
    undoBtn->SetActive(position < 1);
    redoBtn->SetActive(position >= count - 1);
}

void DecalSystem::OpenClearPopup() {
    clearDecalAnimator->SetEnabled(true);
    clearDecalAnimator->SetBool("Open", true);
}

void DecalSystem::CloseClearPopup() {
    clearDecalAnimator->SetBool("Open", false);
}

void DecalSystem::ClearDecal(bool onlySelectedLayer) {
    CloseClearPopup();
    if (decalData && !left) decalData->ClearDecal(onlySelectedLayer);
    SetUndoButtons();
}

void DecalSystem::BackToGarage() {
    if (left || !decal) return;
    // Set before the task starts, so a second press does nothing and Update, Stamp and ClearDecal
    // leave the layers alone during the save.
    left = true;
    RestartTask(leaving, Leave());
}

// The images are on the disk before the save names them: a kill at any moment leaves the old paint or the new.
Task DecalSystem::Leave() {
    // LateUpdate no longer presents once `left` is set, so the final state is presented here,
    // ahead of Save.
    if (decalData) decalData->Present();
    if (LoadingAndUnloading::instance) LoadingAndUnloading::instance->Unload();
    const Future<> written = decal->Save();
    while (!written.IsReady()) co_await NextFrame();

    GameData& game = *GameData::gameData;
    // After a failed write the saved records stay as they were, and the player is warned. The
    // return to the garage goes ahead in both cases.
    if (written.Failed()) {
        Notices::Warn("decals.not-saved", Notices::kLongSeconds);
    } else {
        Record(game, decal);
        game.SaveData();
    }
    game.backFromDecal = true;
    if (SceneLoader::Instance) SceneLoader::Instance->LoadScene(SceneNames::kGarage);
    PlayerActivityReader::LogGarageVisited();
}

// Brings the saved entry for this decal up to date, matching by decalName and then by carPart.
// Entries for parts that the decal does not have are left untouched.
void DecalSystem::Record(GameData& game, const DecalPtr& edited) {
    auto& saved = game.decals.decals;
    auto record = std::ranges::find(saved, edited->decalName, &SavedDecals::OneDecal::decalName);
    if (record == saved.end()) {
        saved.push_back({edited->carType, {}, edited->decalName});
        // push_back may move the elements, so the iterator is taken anew.
        record = saved.end() - 1;
        auto& listed = game.collection.carData2.Get(edited->carType).decals;
        // The car type's list may hold this decal already, and a second entry would be a
        // duplicate.
        if (std::ranges::find(listed, edited) == listed.end()) listed.push_back(edited);
    }
    for (const Decal::DecalLayer& set : edited->decalLayers) {
        std::array<std::string, Decal::kLayerCount> names;
        // Names keep slot order, so index 0 in the save is slot 0 of the layer set.
        std::ranges::transform(set.layers, names.begin(), &Decal::DecalLayer::LayerSprite::imageName);
        auto part = std::ranges::find(record->decalData, set.carPart, &SavedDecals::OneDecal::DecalData::carPart);
        if (part == record->decalData.end()) {
            record->decalData.push_back({set.carPart, names});
        } else {
            part->layers = names;  // A layer whose file was lost has a file again, maybe under a new name.
        }
    }
}

}  // namespace zv
