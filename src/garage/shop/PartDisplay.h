// How the shop presents a part: its picture, names, stage and specifications.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/CustPart.h"

namespace zv {
class Label;
class Node;
}  // namespace zv

namespace zv::PartDisplay {

// Pictures. A panel's own is a small piece of a car-sized one, and comes cropped.
SpritePtr KindPicture(CarParts kind);
SpritePtr PictureOf(const CustPart& part);  // The kind's when it has none.
bool IsPanel(CarParts kind);                // Drawn for one model, on that model's texture page.

// Names, in English; `Translated` gives them in the player's language, or as they are when it has no word for them.
std::string_view KindName(CarParts kind, bool electric);
std::string_view OwnedHeading(CarParts kind);  // Empty for a kind that the page of owned parts leaves out.
std::string Translated(std::string_view name);
std::string ProductName(const CustPart& part);  // In the player's language, apart from trade names.
std::string Description(const CustPart& part);

std::optional<int> Stage(const CustPart& part);  // Nothing for stock and body parts.
std::string WeightText(float weight);
std::vector<std::string> SpecLines(const CustPart& part);  // At most three.

// In lists.
void ShowStage(const CustPart& part, Label& number);       // The label of a "shop/stage-badge".
void MarkChosen(const Node& list, std::string_view name);  // Only the button of that name shows its child "Selected".

}  // namespace zv::PartDisplay
