#include "engine/render/DrawList.h"

#include <numeric>
#include <ranges>

#include "engine/render/Geometry.h"

namespace zv {
namespace {

constexpr size_t kLookBack = 16;       // Batches searched for one to join.
constexpr size_t kBoxesPerBatch = 32;  // Beyond this the last box just grows.

bool Matches(const DrawList::Batch& batch, const DrawList::State& state) {
    if (batch.texture != state.texture || batch.opaque != state.opaque) return false;
    if (state.mask ? batch.mask != *state.mask : batch.mask != nullptr) return false;
    return state.material ? batch.material == *state.material : !batch.material;
}

bool Covers(const DrawList::Batch& batch, const Rect& bounds) {
    return std::ranges::any_of(batch.covered, [&](const Rect& box) { return box.Overlaps(bounds); });
}

}  // namespace

void DrawList::Reset(Vec2 pixels, std::optional<Color> clearTo) {
    size = pixels;
    background = clearTo;
    // Their memory stays, but none of what they refer to. Last first, so that the next frame's first batch takes the
    // memory of this frame's first, and so on: taken in any other order, every batch would come to hold as much as the
    // largest of them ever needed.
    for (Batch& batch : std::views::reverse(batches)) {
        Batch& emptied = spare.emplace_back();
        emptied.corners.swap(batch.corners);
        emptied.indices.swap(batch.indices);
        emptied.covered.swap(batch.covered);
        emptied.corners.clear();
        emptied.indices.clear();
        emptied.covered.clear();
    }
    batches.clear();
    uses.clear();
}

TextureUse& DrawList::UseOf(const TexturePtr& texture) {
    // Sprites of one texture tend to follow each other.
    const auto found = !uses.empty() && uses.back().texture == texture
                           ? uses.end() - 1
                           : std::ranges::find(uses, texture, &TextureUse::texture);
    return found != uses.end() ? *found : uses.emplace_back(TextureUse{texture});
}

void DrawList::NoteUse(const TexturePtr& texture, float scale, bool shown) {
    if (!texture) return;
    TextureUse& use = UseOf(texture);
    use.scale = std::max(use.scale, scale);
    use.leastScale = std::min(use.leastScale, scale);
    use.shown = use.shown || shown;
}

void DrawList::NoteOffPicture(const TexturePtr& texture, const Rect& bounds) {
    if (!texture || size.x <= 0 || size.y <= 0) return;
    const Vec2 gap = glm::max(glm::max(-bounds.Max(), bounds.Min() - size), Vec2(0)) / size;
    TextureUse& use = UseOf(texture);
    use.away = std::min(use.away.value_or(INFINITY), std::max(gap.x, gap.y));
}

DrawList::Batch& DrawList::Take(const State& state, const Rect& bounds) {
    Batch& batch = !batches.empty() && Matches(batches.back(), state) ? batches.back() : BatchFor(state, bounds);
    batch.leastScale = std::min(batch.leastScale, state.scale);
    if (state.texture) {
        // What is drawn is shown, at the size it is drawn at; one of unknown size counts as drawn at none.
        TextureUse& use = UseOf(state.texture);
        use.leastScale = std::min(use.leastScale, state.scale);
        use.shown = true;
    }
    if (batch.covered.size() < kBoxesPerBatch) {
        batch.covered.push_back(bounds);
    } else {
        batch.covered.back() = Union(batch.covered.back(), bounds);
    }
    return batch;
}

void DrawList::AddQuad(const State& state, const std::array<Vertex, 4>& corners, const Rect& bounds) {
    static constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
    Batch& batch = Take(state, bounds);
    if (!batch.indices.empty()) return Append(batch, corners, kQuad);
    batch.corners.insert(batch.corners.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void DrawList::Add(const State& state, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles,
                   const Rect& bounds) {
    Append(Take(state, bounds), corners, triangles);
}

void DrawList::Append(Batch& batch, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles) {
    // A quad's corners serve one and a half triangles each.
    if (batch.indices.empty() && 2 * triangles.size() <= 3 * corners.size()) {
        for (const std::uint32_t index : triangles) batch.corners.push_back(corners[index]);
        return;
    }
    if (batch.indices.empty()) {
        batch.indices.resize(batch.corners.size());
        std::iota(batch.indices.begin(), batch.indices.end(), 0);
    }
    const auto base = static_cast<std::uint32_t>(batch.corners.size());
    batch.corners.insert(batch.corners.end(), corners.begin(), corners.end());
    for (const std::uint32_t index : triangles) batch.indices.push_back(base + index);
}

DrawList::Batch& DrawList::BatchFor(const State& state, const Rect& bounds) {
    for (size_t back = 1; back <= std::min(batches.size(), kLookBack); ++back) {
        Batch& batch = batches[batches.size() - back];
        if (Matches(batch, state)) return batch;
        if (Covers(batch, bounds)) break;
    }
    if (state.mask) NoteUse((*state.mask)->texture, 1, true);
    if (state.material) {
        for (const Material::Value& value : state.material->Values()) NoteUse(value.texture, 1, true);
    }
    Batch& batch = batches.emplace_back();
    if (!spare.empty()) {
        batch.corners.swap(spare.back().corners);
        batch.indices.swap(spare.back().indices);
        batch.covered.swap(spare.back().covered);
        spare.pop_back();
    }
    batch.texture = state.texture;
    if (state.material) batch.material = *state.material;
    if (state.mask) batch.mask = *state.mask;
    batch.opaque = state.opaque;
    return batch;
}

}  // namespace zv
