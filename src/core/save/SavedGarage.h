// Cars, owned parts and rivals to and from their saved form. Restoring trusts no number in a record.
#pragma once

#include <vector>

#include "core/content/GameContent.h"
#include "core/save/SaveRecord.h"

namespace zv {

SavedCar SaveCar(const Car& car, int slot, const Collection& catalogue);
CarPtr RestoreCar(const SavedCar& saved, const GameContent& content);  // The model must be known.

std::vector<int> GetIndOfParts(const PartList& parts);
PartList GetPartsOfInd(const PartList& parts, const std::vector<int>& indices);
std::vector<OwnedCarParts> SaveOwnedParts(const Collection& purchased);
void RestoreOwnedParts(const std::vector<OwnedCarParts>& saved, const Collection& catalogue, Collection& purchased);

std::vector<SingleRival> SaveRivals(const std::vector<RivalPtr>& series);
void RestoreRivals(const std::vector<SingleRival>& saved, const std::vector<RivalPtr>& series);

}  // namespace zv
