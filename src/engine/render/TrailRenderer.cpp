/*
 * Records the node's path as ageing points and draws them as a ribbon. LateUpdate ages, drops and
 * adds points; Draw builds the whole mesh anew from what is left, three corners to a point.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

constexpr float kShortestStep = 0.01f;  // World units.

// Across the ribbon: clear at both edges, which smooths them.
constexpr struct { float side, opacity; } kProfile[] = {{-1, 0}, {0, 1}, {1, 0}};
constexpr std::uint32_t kAcross = std::size(kProfile);

}  // namespace

void TrailRenderer::Bind(Binder& bind) {
    Drawable::Bind(bind);
    bind.Field("emitting", emitting);
    bind.Field("time", time);
    bind.Field("width", width);
    bind.Field("widthOverLife", widthOverLife);
    bind.Field("color", color);
    bind.Field("endColor", endColor);
    bind.Field("additive", additive);
    bind.Action("Clear", this, &TrailRenderer::Clear);
}

void TrailRenderer::LateUpdate() {
    // Ageing comes before adding, so a new point starts at 0. With ages 0.5, 0.35 and 0.1 and a
    // `time` of 0.3, only the first is then dropped.
    for (Point& point : points) point.age += Time::Delta();
    // One point that is too old stays, so that the tail fades out instead of snapping off.
    while (!points.empty() && points[std::min<size_t>(1, points.size() - 1)].age >= time) points.erase(points.begin());

    const Vec2 here = GetNode().ToWorld().origin;
    // A node at rest adds nothing, so neighbouring points never coincide and Draw can normalize
    // the step between them.
    if (emitting && (points.empty() || glm::distance(points.back().position, here) >= kShortestStep)) {
        points.push_back({here});
    }
}

void TrailRenderer::Draw(Painter& painter) {
    // Guards the division by `time` and the unsigned `points.size() - 2`.
    if (points.size() < 2 || time <= 0) return;
    std::vector<MeshPoint> mesh;
    std::vector<std::uint32_t> triangles;
    for (size_t i = 0; i < points.size(); ++i) {
        // The last point has no next one, so it takes the direction of the segment before it.
        const size_t from = std::min(i, points.size() - 2);
        const Vec2 along = glm::normalize(points[from + 1].position - points[from].position);
        const float life = Clamp01(points[i].age / time);
        const Vec2 reach = Vec2(-along.y, along.x) * width * widthOverLife.Evaluate(life);
        const Color tint = Lerp(color, endColor, life);
        for (const auto [side, opacity] : kProfile) {
            const auto at = static_cast<std::uint32_t>(mesh.size());
            mesh.push_back({points[i].position + reach * side, {}, tint.WithAlpha(tint.a * opacity)});
            // The first row has none behind it, and the first corner of a row has no neighbour to
            // its side.
            if (i == 0 || at % kAcross == 0) continue;
            // Two triangles join this row to the last: corner 4 adds 4, 3, 0 and 4, 0, 1.
            triangles.insert(triangles.end(), {at, at - 1, at - kAcross - 1, at, at - kAcross - 1, at - kAcross});
        }
    }
    painter.SetTransform({});
    painter.DrawMesh(nullptr, mesh, triangles, additive);
}

}  // namespace zv
