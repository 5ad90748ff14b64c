/*
 * Shows the races of one rival as buttons, starts the race that is tapped and asks for the car
 * that a beaten rival gives. SetRival and each enabling redraw the panel; enabling also tries the
 * gift again, so a car refused earlier for lack of room gets another chance. A tap writes the race
 * into GameData and then hands over to the main menu. The gift itself is parked and recorded by
 * the series system found among the node's parents.
 */
#include <algorithm>

#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/story/DialogueManager.h"
#include "frontend/story/RivalPannel.h"
#include "frontend/story/SeriesRivalSystem.h"

namespace zv {
namespace {

// How many children of raceBtnTransforms SetUp may touch. The rival constants below are positions
// counted from 0, as in RivalPlace.
constexpr int kFirstSeriesButtons = 3, kStoryButtons = 5;
constexpr int kFussyTuner = 1, kRacesBeforeTheRest = 3;  // The second series' second rival opens its last races late.
constexpr int kCarRival = 1;                             // The third series' rival who gives a car.

constexpr const char* kDistanceKeys[]{"story.quarter-mile", "story.half-mile", "story.one-mile"};

std::string RaceLabel(const Rival::RaceTypes& race) {
    if (race.raceType == Rival::RivalRaceType::Togue) return Locale::Text("story.togue");
    // The clamp keeps an odd distance inside the key table: 7 reads the last key, -1 the first.
    return Locale::Text("story.drag") + "\n" + Locale::Text(kDistanceKeys[std::clamp(race.distance, 0, 2)]);
}

// While the series' story is on show, its dialogue gives the car itself when it ends.
bool StoryShowing(const Node& subPanel) {
    // A series without a dialogue counts as not showing. ActiveInHierarchy also sees a background
    // that is hidden through one of its parents.
    const Ref<DialogueManager> dialogue = subPanel.GetInParents<DialogueManager>();
    return dialogue && dialogue->Background() && dialogue->Background()->ActiveInHierarchy();
}

}  // namespace

void RivalSButtonP::Bind(Binder& bind) {
    bind.Field("raceBtnTransforms", raceBtnTransforms);
    bind.Field("rivalnumTxt", rivalnumTxt);
    bind.Field("nameTxt", nameTxt);
    bind.Optional("personImage", personImage);
    bind.Optional("carImage", carImage);
    bind.Optional("rewardText", rewardText);
    bind.Action("ClickButton", this, &RivalSButtonP::ClickButton);
    bind.Action("ClaimCarButton", this, &RivalSButtonP::ClaimCarButton);
    bind.Action("ClaimRivalCar", this, &RivalSButtonP::ClaimRivalCar);
    bind.Action("Back", this, &RivalSButtonP::Back);
}

void RivalSButtonP::SetRival(RivalPtr value) {
    rival = std::move(value);
    SetUp();
}

// Without a rival the panel keeps what it last showed. Missing optional images and texts are
// skipped.
void RivalSButtonP::SetUp() {
    if (!rival) return;
    const GameData& game = *GameData::gameData;
    const RivalPlace place = FindRival(rival);
    rivalnumTxt->SetText(std::to_string(rival->rivalNum));
    nameTxt->SetPlainText(rival->rivalName);
    if (personImage) personImage->SetSprite(rival->personImage);
    if (carImage) carImage->SetSprite(rival->rivalImage);
    if (rewardText) rewardText->SetText(Locale::Format("story.reward", rival->coins, rival->jems));

    // A rival found in no series (series 0) gets the story layout of five buttons.
    const int buttons = place.series == 1 ? kFirstSeriesButtons : kStoryButtons;
    for (int i = 0; i < std::min(buttons, raceBtnTransforms->ChildCount()); ++i) {
        Node& button = raceBtnTransforms->Child(i);
        const bool raced = i < std::ssize(rival->raceTypes);
        // Buttons beyond the rival's races are hidden: with two races in the first series, buttons
        // 0 and 1 show and button 2 goes. A later rival with more races turns it on again.
        button.SetActive(raced);
        if (!raced) continue;
        const Rival::RaceTypes& race = rival->raceTypes[i];
        if (game.mapButtonSprites.Contains(race.mapname)) button.Get<Image>()->SetSprite(game.mapButtonSprites.Get(race.mapname));
        button.Child(0).Get<Label>()->SetText(RaceLabel(race));
        button.Child(1).SetActive(race.haveBeaten);
    }
}

void RivalSButtonP::OnEnable() {
    if (!rival) return;
    SetUp();
    const RivalPlace place = FindRival(rival);
    // carClaimed is set once the car is parked, so this does not give a second car on later
    // visits.
    if (place.series == 2 && rival->haveBeaten && !rival->carClaimed) ClaimCarButton();
    if (place.series == 3 && place.position == kCarRival) ClaimRivalCar();
}

void RivalSButtonP::ClickButton(int index) {
    if (!rival || index < 0 || index >= std::ssize(rival->raceTypes)) return;
    Rival::RaceTypes& race = rival->raceTypes[index];
    if (race.haveBeaten) return;

    GameData& game = *GameData::gameData;
    const RivalPlace chosen = FindRival(game.rival);
    // Races at index 3 and above wait until those at 0, 1 and 2 are all beaten; two wins out of
    // three still refuse the tap.
    if (chosen.series == 2 && chosen.position == kFussyTuner && index >= kRacesBeforeTheRest) {
        const auto first = game.rival->raceTypes.begin();
        // The smaller of the two counts keeps the end of the range inside a list shorter than
        // three.
        const bool ready = std::all_of(first, first + std::min<std::ptrdiff_t>(kRacesBeforeTheRest, std::ssize(game.rival->raceTypes)),
                                       [](const Rival::RaceTypes& earlier) { return earlier.haveBeaten; });
        if (!ready) {
            if (const Ref<SeriesTwoRivalSystem> system = GetNode().GetInParents<SeriesTwoRivalSystem>()) system->DisableNoClickImg();
            Notices::Warn("story.first-three");
            return;
        }
    }

    if (race.raceType == Rival::RivalRaceType::Drag) {
        game.raceType = RaceType::Drag;
        game.distance = static_cast<Distance>(race.distance);
    } else {
        // Whatever is not a drag race runs as a touge on the street, and the distance in GameData
        // stays as it was.
        game.raceType = RaceType::Street;
        game.streetPlayType = StreetPlayType::Touge;
    }
    game.selectedMap = race.mapname;
    game.manualAuto = ManualAuto::Manual;
    rival->selectedRace = static_cast<std::uint8_t>(index);
    game.isrival = true;
    mainMenu = MainMenu::menu;
    // The call takes no arguments, so the race type, map, gearbox and rival flag must be in
    // GameData before it.
    mainMenu->CheckPriceBeforeRace();
}

void RivalSButtonP::ClaimCarButton() {
    // While the story shows, the dialogue gives the car, so the panel must hold back. The position
    // in the series is checked later, in RivalCarGiving.
    if (!rival || !rival->haveBeaten || rival->carClaimed || StoryShowing(GetNode())) return;
    if (const Ref<SeriesTwoRivalSystem> system = GetNode().GetInParents<SeriesTwoRivalSystem>()) {
        system->RivalCarGiving(rival);  // The rival that was checked.
    }
}

void RivalSButtonP::ClaimRivalCar() {
    // The place is checked before rival is dereferenced: a null rival matches no entry, as long as
    // the lists hold no null, and returns here.
    const RivalPlace place = FindRival(rival);
    if (place.series != 3 || place.position != kCarRival) return;
    if ( !rival->haveBeaten || rival->carClaimed || StoryShowing(GetNode())) return;
    if (const Ref<SeriesThreeRivalSystem> system = GetNode().GetInParents<SeriesThreeRivalSystem>()) {
        system->RivalCarGivingStoryTwo(rival);
    }
}

}  // namespace zv
