/*
 * Builds the page of owned parts anew from a list. `PopulateParts` walks the list once: the first
 * part of a kind creates a heading and a group through `PutPartCatagory`, and later ones join that
 * group through `haveDict`. Kinds therefore appear in the order in which the list first names
 * them.
 */
#include "garage/shop/PartsGarrageScrollView.h"

#include "core/model/Car.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "garage/shop/PartDisplay.h"

namespace zv {

void PartsSelectMainPartCont::Bind(Binder& bind) {
    bind.Field("part", partPrefab);
}

void PartsSelectMainPartCont::AddPart(const PartPtr& part) {
    partsContained.push_back(part);
    const Node& tile = partPrefab->Instantiate(&GetNode());
    tile.Child(0).Get<Image>()->SetSprite(PartDisplay::PictureOf(*part));
    tile.GetInChildren<Label>()->SetText(PartDisplay::ProductName(*part));
}

void PartsGarrageScrollView::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
    bind.Field("content", content);
    bind.Field("header", headerPrefab);
    bind.Field("group", groupPrefab);
    bind.Action("Snapto", this, &PartsGarrageScrollView::Snapto);
}

void PartsGarrageScrollView::PopulateParts(const PartList& parts) {
    content->DestroyChildren();
    // The groups have just been destroyed with the rest of the content, so their entries must go
    // too, or parts would be added to dead groups.
    haveDict.clear();
    for (const PartPtr& part : parts) {
        const std::string_view heading = PartDisplay::OwnedHeading(part->part);
        // A kind without a heading is left off the page.
        if (heading.empty()) continue;
        if (!haveDict.contains(part->part)) PutPartCatagory(part->part, PartDisplay::Translated(heading));
        haveDict.at(part->part)->AddPart(part);
    }
    scrollRect->SetNormalizedPosition(1);
}

// Call this once for a kind: a second call would add another heading and send later parts to the
// new group.
void PartsGarrageScrollView::PutPartCatagory(CarParts kind, const std::string& heading) {
    headerPrefab->Instantiate(content.Get()).GetInChildren<Label>()->SetText(heading);
    haveDict[kind] = groupPrefab->Instantiate(content.Get()).Get<PartsSelectMainPartCont>();
}

void PartsGarrageScrollView::Snapto(Ref<RectTransform> child) {
    scrollRect->Reveal(*child);
}

bool PartsGarrageScrollView::CheckIn(CarParts kind) {
    return std::ranges::count(Car::AllParts, kind) > 0;
}

}  // namespace zv
