/*
 * Turns part data into what the shop's pages show, keeping no state of its own. Kinds get their
 * names from one table, and pictures and badge colours come from GameData, which must exist before
 * KindPicture or ShowStage is called. Texts go through Locale, and names and descriptions fall
 * back to the English they were given. Stage decides both whether a badge shows and which number
 * it bears.
 */
#include "garage/shop/PartDisplay.h"

#include <fmt/format.h>

#include "core/state/GameData.h"
#include "engine/base/Text.h"
#include "engine/locale/Locale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zv::PartDisplay {
namespace {

constexpr float kSmallestPicture = 8;  // Texels. A car without a stock spoiler has a blank for one.

// An empty electricName means that the kind has the same name on an electric car.
struct KindNames {
    CarParts kind;
    std::string_view name, ownedHeading, electricName = {};
};

constexpr KindNames kKindNames[]{
    {CarParts::Front_Bumber, "Front Bumper", "Front Bumber"},
    {CarParts::Front_Fender, "Front Fender", "Front Fender"},
    {CarParts::Hood, "Hood", "Hood"},
    {CarParts::Intake, "Intake", "Intake"},
    {CarParts::Mirror, "Mirror", "Mirror"},
    {CarParts::Rear_Bumber, "Rear Bumper", "Rear Bumber"},
    {CarParts::Rear_Fender, "Rear Fender", "Rear Fender"},
    {CarParts::Rims, "Rims", "Rims"},
    {CarParts::Skirt, "Skirt", "Skirt"},
    {CarParts::Spoiler, "Spoiler", "Spoiler"},
    {CarParts::Wheel, "Tyre", "Wheel"},
    {CarParts::Brake, "Brake", "Brake"},
    {CarParts::ECU, "ECU", "ECU", "Inverter"},
    {CarParts::Engine, "Engine", "Engine", "Motor"},
    {CarParts::Exhaust, "Exhaust", "Exhaust"},
    {CarParts::InterCooler, "InterCooler", "Inter Cooler", "BCU"},
    {CarParts::Nos, "Nos", "Nos", "E Booster"},
    {CarParts::Pistons, "Pistons", "Pistions"},
    {CarParts::Suspension, "Suspension", "Suspension"},
    {CarParts::Turbo, "Turbo", "Turbo"},
    {CarParts::CoolingSystem, "Radiator", ""},
    {CarParts::Camshaft, "Camshaft", ""},
    {CarParts::FuelSystem, "Fuel System", ""},
    {CarParts::FlameThrower, "FlameThrower", "FlameThrower"},
};

// A kind without a row goes by its ToString name and has an empty heading, which keeps it off the
// page of owned parts.
KindNames NamesOf(CarParts kind) {
    const auto* names = std::ranges::find(kKindNames, kind, &KindNames::kind);
    return names != std::end(kKindNames) ? *names : KindNames{kind, ToString(kind), ""};
}

// Works on a copy, so the sprite passed in keeps its own size and offset. The copy takes the size
// of its rect and loses the offset that placed it within the car-sized picture.
SpritePtr Cropped(const Sprite& whole) {
    auto piece = std::make_shared<Sprite>(whole);
    piece->size = whole.rect.Size();
    piece->offset = Vec2(0);
    return piece;
}

std::string Signed(float value) {
    // Zero gets a plus. The sign is written apart from the absolute value, so -5 does not come out
    // with two.
    return (value < 0 ? "-" : "+") + ToString(std::abs(value));
}

}  // namespace

SpritePtr KindPicture(CarParts kind) {
    return GameData::gameData->collection.carCustmizaionSpritePicks.Get(kind).Load();
}

SpritePtr PictureOf(const CustPart& part) {
    const SpritePtr own = part.Sprite();
    // Width alone decides: a picture 7 texels wide gives way to the kind's, and one of 8 is kept.
    if (!own || own->rect.width < kSmallestPicture) return KindPicture(part.part);
    return IsPanel(part.part) ? Cropped(*own) : own;
}

bool IsPanel(CarParts kind) {
    // Relies on the order of the CarParts values: a kind added between Front_Bumber and Spoiler
    // becomes a panel unless it is excluded here, as Rims is.
    return kind >= CarParts::Front_Bumber && kind <= CarParts::Spoiler && kind != CarParts::Rims;
}

std::string_view KindName(CarParts kind, bool electric) {
    const KindNames names = NamesOf(kind);
    return electric && !names.electricName.empty() ? names.electricName : names.name;
}

std::string_view OwnedHeading(CarParts kind) {
    return NamesOf(kind).ownedHeading;
}

std::string Translated(std::string_view name) {
    const std::string key = fmt::format("shop.name.{}", name);
    return Locale::Has(key) ? Locale::Text(key) : std::string(name);
}

// Most names are a line and a type, as in "Street Hood", which other languages put the other way round.
std::string ProductName(const CustPart& part) {
    std::string_view line = part.partname;
    // A name that does not end in its type is translated whole. "Street Hood" with the type "Hood"
    // is cut to "Street", and the two words are translated separately.
    if (!line.ends_with(part.parttype)) return Translated(part.partname);
    line.remove_suffix(part.parttype.size());
    return Locale::Format("shop.product", Translated(Trim(line)), Translated(part.parttype));
}

// Parts share their sentences, so each is translated by itself.
std::string Description(const CustPart& part) {
    std::string text;
    for (const std::string& sentence : Split(part.description, ".")) {
        const std::string key = "part." + sentence;
        // The key is the sentence without its full stop. An untranslated sentence gets the stop
        // back here, while a translation has to bring its own.
        text += (Locale::Has(key) ? Locale::Text(key) : sentence + ".") + " ";
    }
    return std::string(Trim(text));
}

// A Nos part with partnum 0 is stage 1, an engine with partnum 2 is stage 2, and an engine with
// partnum 0 has no stage.
std::optional<int> Stage(const CustPart& part) {
    if (part.part == CarParts::Nos) return part.partnum + 1;  // No car comes with it, so the first is an upgrade.
    if (Car::IsPerformance(part.part) && part.partnum != 0) return part.partnum;
    return {};
}

std::string WeightText(float weight) {
    constexpr float kHundredths = 100;
    // Cuts to two decimals instead of rounding, so 12.349 becomes 12.34.
    return ToString(static_cast<float>(TruncToInt(weight * kHundredths)) / kHundredths);
}

std::vector<std::string> SpecLines(const CustPart& part) {
    std::vector<std::string> lines;
    const auto add = [&lines](std::string_view key, const std::string& value) {
        lines.push_back(Locale::Format(key, value));
    };
    if (const auto* brake = part.As<Brake>()) add("shop.spec.brake", ToString(brake->BrakeForce));
    if (const auto* engine = part.As<Engine>()) add("shop.spec.rpm", ToString(engine->MaxRPM));
    if (const auto* nitrous = part.As<Nos>()) add("shop.spec.nos", ToString(nitrous->nospower));
    if (const auto* springs = part.As<Suspension>()) add("shop.spec.clearance", Signed(springs->groundClearance));
    // Torque and speed apply to a part of any type, and a zero means no line, so the list can be
    // empty.
    if (part.torqueIncPercent != 0) add("shop.spec.torque", Signed(part.torqueIncPercent));
    if (part.speed != 0) add("shop.spec.speed", Signed(part.speed));
    return lines;
}

void ShowStage(const CustPart& part, Label& number) {
    Node& badge = *number.GetNode().Parent();
    const std::optional<int> stage = Stage(part);
    badge.SetActive(stage.has_value());
    // A part without a stage leaves before the colour lookup, where at() throws for a partnum
    // beyond the list.
    if (!stage) return;
    // The colour goes by partnum, not by the number shown: the first Nos reads 1 but takes colour
    // 0.
    badge.Get<Image>()->SetColor(GameData::gameData->carPartsStageCol.at(part.partnum));
    number.SetText(std::to_string(*stage));
}

void MarkChosen(const Node& list, std::string_view name) {
    for (const Node* button : list.Children()) {
        // Children without a "Selected" mark are passed over, and a name that matches no button
        // clears every mark.
        if (Node* mark = button->Find("Selected")) mark->SetActive(button->name == name);
    }
}

}  // namespace zv::PartDisplay
