/*
 * Walks the node tree once, sorting enabled drawables into world and overlay entries, then orders
 * each list by depth and has the drawables paint into it. Gathering finishes before any drawable
 * draws.
 */
#include "engine/render/SceneRecording.h"

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scenes.h"

namespace zv {
namespace {

struct Entry {
    std::pair<int, int> depth;
    Drawable* drawable;
};

struct Gathered {
    std::vector<Entry> world, overlay;
};

void Gather(const Node& node, bool overlay, Gathered& gathered) {
    for (const auto& component : node.Components()) {
        Drawable* drawable = component->AsDrawable();
        if (!drawable) continue;
        // Comes before the enabled check, so even a disabled overlay drawable makes its subtree
        // overlay. The flag is a copy, so the node's siblings are unaffected.
        overlay = overlay || drawable->IsOverlay();
        if (!drawable->IsActiveAndEnabled()) continue;
        (overlay ? gathered.overlay : gathered.world)
            .push_back({{drawable->SortingLayerRank(), drawable->sortingOrder}, drawable});
    }
    for (const Node* child : node.Children()) {
        if (child->ActiveSelf()) Gather(*child, overlay, gathered);
    }
}

void Record(std::vector<Entry>& entries, const Affine& worldToPixel, DrawList& list) {
    // Layer counts before order: (0, 9) is drawn before (1, 0). The sort must be stable, so that
    // equal depths keep the order of the tree.
    if (!std::ranges::is_sorted(entries, {}, &Entry::depth)) std::ranges::stable_sort(entries, {}, &Entry::depth);
    std::optional<Painter> painter(std::in_place, list, worldToPixel);
    for (const Entry& entry : entries) {
        // A drawable that throws loses only the rest of its own drawing; the others go on.
        try {
            painter->SetTransform(entry.drawable->GetNode().ToWorld());
            entry.drawable->Draw(*painter);
        } catch (...) {
            Log::Unhandled(std::current_exception(), "Drawing " + entry.drawable->GetNode().PathName());
            painter.emplace(list, worldToPixel);  // It may have been left with masks.
        }
    }
}

}  // namespace

void RecordScene(const Affine& worldToPixel, DrawList* world, DrawList* overlay) {
    static Gathered spare;  // The lists of the last frame, for their memory.
    // Leaves `spare` empty meanwhile, so a nested call would get lists of its own.
    Gathered gathered = std::exchange(spare, {});
    Gather(Scenes::Root(), false, gathered);
    if (world) Record(gathered.world, worldToPixel, *world);
    if (overlay) Record(gathered.overlay, {}, *overlay);
    gathered.world.clear();
    gathered.overlay.clear();
    spare = std::move(gathered);
}

}  // namespace zv
