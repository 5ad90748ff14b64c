// The shop's page of owned parts: a heading and a group of pictures for each kind.
#pragma once

#include <map>

#include "core/model/CustPart.h"
#include "engine/scene/Component.h"

namespace zv {

class RectTransform;
class ScrollView;

// The owned parts of one kind.
class PartsSelectMainPartCont : public Component {
public:
    void Bind(Binder& bind) override;
    void AddPart(const PartPtr& part);

    PartList partsContained;

private:
    PrefabPtr partPrefab;
};

class PartsGarrageScrollView : public Component {
public:
    void Bind(Binder& bind) override;

    void PopulateParts(const PartList& parts);
    void PutPartCatagory(CarParts kind, const std::string& heading);
    void Snapto(Ref<RectTransform> child);
    static bool CheckIn(CarParts kind);

    std::map<CarParts, Ref<PartsSelectMainPartCont>> haveDict;

private:
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    PrefabPtr headerPrefab, groupPrefab;
};

}  // namespace zv
