/*
 * Shows a list of parts as a scrolling grid, with tiles only for the rows in and near the view.
 * `Show` swaps the list and scrolls to the top; the tiles follow in `LateUpdate`, which works out
 * the visible range of places from the scroll position. `Cover` then moves tiles between the
 * enabled and the disabled queue until that range is filled, and `LateUpdate` puts each enabled
 * tile in its spot. A tile's `place` is its index in `parts`, and ties the two steps together.
 */
#include "garage/shop/PartTileGrid.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "garage/shop/WebPage.h"
#include "garage/shop/WebPageCommonItem.h"

namespace zv {
namespace {

constexpr int kSpareRows = 1;  // Beyond each end of the view, for when it is pulled or grows.

}  // namespace

void PartTileGrid::Bind(Binder& bind) {
    bind.Field("page", page);
    bind.Field("view", view);
    bind.Field("tile", tilePrefab);
    bind.Field("cell", cell);
    bind.Field("gap", gap);
}

void PartTileGrid::Show(PartList listed, bool searchResults) {
    // Frees all tiles before the list changes. `Cover` leaves a tile alone while its place is in
    // range, so it would go on showing a part of the old list.
    Cover(0, 0);
    parts = std::move(listed);
    results = searchResults;
    view->SetNormalizedPosition(1);
}

void PartTileGrid::ShowMarks() {
    for (const auto& tile : webItemsEnabledQueue) tile->ShowMarks();
}

void PartTileGrid::LateUpdate() {
    const Vec2 window = view->GetRect().Size();
    const int count = static_cast<int>(parts.size());
    // With a window 430 wide, cells of 100 and a gap of 10, 420 / 110 gives 3 columns. The pitch
    // becomes 420 / 3 = 140, so tiles are 130 wide. At least one column is kept, as the next lines
    // divide by it.
    const int columns = std::max(FloorToInt((window.x - gap) / (cell.x + gap)), 1);
    const int rows = (count + columns - 1) / columns;
    const Vec2 pitch{(window.x - gap) / static_cast<float>(columns), cell.y + gap};
    const float height = static_cast<float>(rows) * pitch.y + gap;
    view->Content().SetHeight(height);

    const float top = (1 - view->NormalizedPosition()) * std::max(height - window.y, 0.0f);
    // With a pitch of 110, a window 300 high and `top` at 250, rows 1 to 5 are covered: 2 - 1 up
    // to, but not including, 5 + 1. In 3 columns these are places 3 to 17, cut off at the end of
    // the list.
    const int firstRow = std::max(FloorToInt(top / pitch.y) - kSpareRows, 0);
    const int endRow = CeilToInt((top + window.y) / pitch.y) + kSpareRows;
    Cover(firstRow * columns, std::min(endRow * columns, count));

    for (const auto& tile : webItemsEnabledQueue) {
        RectTransform& rect = *tile->GetNode().Peek<RectTransform>();
        const Vec2 corner = Vec2(tile->place % columns, tile->place / columns) * pitch + gap;
        rect.SetAnchoredPosition({corner.x, -corner.y});
        rect.SetSize(pitch - gap);
    }
}

// Gives every place from `first` up to `end` a tile, and frees the other tiles.
void PartTileGrid::Cover(int first, int end) {
    // Freeing comes before filling, so that tiles which have just left the view serve the places
    // which have just entered it.
    std::erase_if(webItemsEnabledQueue, [&](const Ref<WebPageCommonItem>& tile) {
        if (tile->place >= first && tile->place < end) return false;
        tile->Disable();
        webItemsDisabledQueue.push_back(tile);
        return true;
    });
    for (int place = first; place < end; ++place) {
        if (std::ranges::any_of(webItemsEnabledQueue, [place](const auto& tile) { return tile->place == place; })) continue;
        WebPageCommonItem& tile = TakeTile();
        tile.place = place;
        tile.SetPrt(parts[place], results);
    }
}

WebPageCommonItem& PartTileGrid::TakeTile() {
    // The pool grows only when no tile is free. The page is set here, once, because `SetPrt`
    // already needs it.
    if (webItemsDisabledQueue.empty()) {
        webItemsDisabledQueue.push_back(tilePrefab->Instantiate(&GetNode()).Get<WebPageCommonItem>());
        webItemsDisabledQueue.back()->page = page;
    }
    WebPageCommonItem& tile = *webItemsEnabledQueue.emplace_back(webItemsDisabledQueue.front());
    webItemsDisabledQueue.pop_front();
    tile.Enable();
    return tile;
}

}  // namespace zv
