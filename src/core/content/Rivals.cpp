/*
 * Builds the three rival series from rivals.json. Control runs from a series to its rivals, and
 * from each rival to its car and its races; the rival, car and race readers end by refusing fields
 * they did not ask for. A rival's car is a clone of a stock car wearing clones of catalogue parts,
 * so the stock cars and the catalogue must be filled before this runs.
 */
#include "core/content/CarContent.h"
#include "core/content/Fields.h"
#include "core/content/GameContent.h"

namespace zv {
namespace {

Rival::RaceTypes ReadRace(Fields fields) {
    Rival::RaceTypes race;
    const Json* drag = fields.Find("drag");
    // The presence of "drag" picks the type; a race without it is a Togue and keeps the default
    // distance.
    race.raceType = drag ? Rival::RivalRaceType::Drag : Rival::RivalRaceType::Togue;
    if (drag) race.distance = ReadChoice(*drag, {"quarter", "half", "mile"});
    race.mapname = ReadEnum<MapNames>(fields["map"], kMapCount);
    race.coins = fields["coins"].Int();
    race.fee = race.coins / 2;  // The menu checks for half the purse before it lets the player in.
    race.xpAmount = fields["xp"].Int();
    fields.RefuseOthers();
    return race;
}

// The number of the part that a rival's car wears; none when it keeps what it came with.
const Json* PartNumber(Fields& fields, CarParts kind) {
    // This test comes first because Nos is also a performance kind and would otherwise follow
    // "stage".
    if (kind == CarParts::Nos || kind == CarParts::FlameThrower) return nullptr;
    if (kind == CarParts::Rims) return &fields["rims"];
    // One number serves many kinds: stage 2 fits the part at index 2 of every list it governs,
    // counted from 0.
    return &fields[Car::IsPerformance(kind) || kind == CarParts::Wheel ? "stage" : "kit"];
}

CarPtr ReadRivalCar(Fields fields, const GameContent& content) {
    const auto model = ReadEnum<CarModel>(fields["model"], kCarModelCount);
    if (!content.stockCarCondition.Contains(model)) fields["model"].Fail("is not a stock car");
    CarPtr car = content.stockCarCondition.Get(model)->Clone();
    for (const CarParts kind : Car::AllParts) {
        const Json* number = PartNumber(fields, kind);
        if (!number) continue;
        const PartPtr part = content.collection.carData2.Get(model).PartAt(kind, number->Int());
        if (!part) number->Fail("the catalogue has no such " + std::string(ToString(kind)));
        // A clone, because the repaint below writes into the parts and would otherwise recolour
        // the catalogue.
        car->AddPart(part->Clone());
    }
    if (const Json* paint = fields.Find("paint")) car->ChangeAllColour(paint->AsColor());
    // Must come after the last part is fitted, since fitting alone leaves the sums stale.
    car->CalculateAllSpecs();
    fields.RefuseOthers();
    return car;
}

RivalPtr ReadRival(Fields fields, const GameContent& content) {
    auto rival = std::make_shared<Rival>();
    rival->rivalName = fields["name"].String();
    rival->personImage = {fields["portrait"].String()};
    rival->rivalCar = ReadRivalCar(Fields(fields["car"]), content);
    rival->rivalImage = rival->rivalCar->body->frontBody;
    rival->carSpeed = fields.Positive("speed");
    rival->unlockingLevel = RoundToInt(fields.Number("level"));
    rival->coins = fields["coins"].Int();
    rival->jems = fields["diamonds"].Int();
    if (fields.Find("storyParts")) rival->storyPlayed.resize(RoundToInt(fields.Positive("storyParts")));
    for (const Json& race : fields["races"]) rival->raceTypes.push_back(ReadRace(Fields(race)));
    fields.RefuseOthers();
    return rival;
}

std::vector<RivalPtr> ReadSeries(const Json& entries, bool firstIsOpen, const GameContent& content) {
    std::vector<RivalPtr> series;
    for (const Json& entry : entries) {
        RivalPtr rival = ReadRival(Fields(entry), content);
        // Only the first entry can find the series empty, so at most one rival starts open.
        rival->isLocked = !(firstIsOpen && series.empty());
        // Counted from 1 and held in eight bits, so a series has room for 255 distinct numbers.
        rival->rivalNum = static_cast<std::uint8_t>(series.size() + 1);
        series.push_back(std::move(rival));
    }
    return series;
}

}  // namespace

void LoadRivals(GameContent& content) {
    const Json file = LoadDataFile("rivals.json");
    content.rivals = ReadSeries(file["series1"], false, content);
    content.rivals_2 = ReadSeries(file["series2"], true, content);
    content.rivals_3 = ReadSeries(file["series3"], true, content);
}

}  // namespace zv
