/*
 * Decides how the story of the second and third series moves on, from plain values passed in and
 * without touching the game state. NextStoryFor picks the part that answers the player's car,
 * EndingOf says what follows when a part ends, and AfterRivalRace picks what a finished race leads
 * to. They share the numbering of positions and parts, both from 0, so a part moved in the story
 * data must be moved in all three. The rest works out chat bubbles and the second series' locks.
 */
#include "frontend/story/StoryRules.h"

#include <algorithm>
#include <cmath>

#include "core/model/Rival.h"

namespace zv::StoryRules {
namespace {

// Second series.
constexpr int kFussyTuner = 1, kFeeRival = 2, kFastRival = 3;
// The comparisons are strict: a car that reaches exactly 250, 300 or 350 is still refused.
constexpr float kTunerSpeed = 250, kFeeSpeed = 300, kFastSpeed = 350;  // Km/h that a car must beat.
// Part numbers within a rival's storyPlayed, not counts of races.
constexpr int kAfterFirstRace = 1, kThreeWon = 4, kAllWon = 5, kVictory = 3, kLastVictory = 1;
constexpr int kRacesBeforeTheRest = 3;

// Third series.
constexpr int kCarRival = 1, kClassBRival = 2, kLastRival = 3;
constexpr int kRefusal = 1, kThirdVictory = 2;

// Chat bubbles, in canvas units.
constexpr float kTextPadding = 40, kLineWidth = 400, kContainerWidth = 450, kLineHeight = 20, kBubbleMargin = 30;

// The lock rule counts wins among these first races.
constexpr std::ptrdiff_t kCountedRaces = 5;
constexpr int kWinsToOpen = 3;

// A part outside the list counts as not played, so a short or empty storyPlayed needs no special
// care from callers.
bool Played(const Rival& rival, int part) {
    return part >= 0 && part < std::ssize(rival.storyPlayed) && rival.storyPlayed[part];
}

bool AllBeaten(const Rival& rival) {
    // True for a rival without races, unlike FirstBeaten, which is false when there are fewer
    // races than asked for.
    return std::ranges::all_of(rival.raceTypes, &Rival::RaceTypes::haveBeaten);
}

bool FirstBeaten(const Rival& rival, int count) {
    if (std::ssize(rival.raceTypes) < count) return false;
    return std::all_of(rival.raceTypes.begin(), rival.raceTypes.begin() + count,
                       [](const Rival::RaceTypes& race) { return race.haveBeaten; });
}

AfterRace Dialogue(int part) {
    return {AfterRace::Kind::Dialogue, part};
}

NextStory Play(int part, bool withNotice = false, std::string notice = "") {
    return {.kind = NextStory::Kind::Play, .part = part, .withNotice = withNotice, .notice = std::move(notice)};
}

NextStory SeriesTwoNext(int position, const CarFacts& car, int coins, bool acceptancePlayed) {
    switch (position) {
    case kFussyTuner:
        if (car.type != CarCategory::Tuner) return Play(1, true);
        // A tuner at exactly the limit is too slow, like any below it.
        return car.topSpeed > kTunerSpeed ? Play(3) : Play(2, true);
    case kFeeRival: {
        // Coins must exceed the fee, not just match it. Too few coins and too slow a car lead to
        // the same refusal, part 1.
        if (coins <= kEntryFee || car.topSpeed <= kFeeSpeed) return Play(1, true);
        NextStory next = Play(2);
        // Once the acceptance has been played the part can run again, but the fee is not offered a
        // second time.
        next.offerFee = !acceptancePlayed;
        return next;
    }
    case kFastRival:
        return car.topSpeed > kFastSpeed ? Play(2) : Play(1, true);
    default:
        return {};
    }
}

NextStory SeriesThreeNext(int position, const CarFacts& car) {
    const bool classB = position == kClassBRival;
    if (position > kClassBRival) return {};
    // Positions 0 and 1 ask for class A, position 2 for class B. The match is exact: a class A car
    // does not pass for class B.
    if (car.carClass == (classB ? CarClass::B : CarClass::A)) return {.kind = NextStory::Kind::OpenRaces};
    return Play(kRefusal, true, classB ? "story.need-class-b" : "story.need-class-a");
}

}  // namespace

// RacesOpenedBefore relies on these results too, so changing an ending to or from OpenRaces also
// changes which rivals count as opened.
Ending EndingOf(int series, int position, int part) {
    if (series == kSeriesTwo) {
        switch (position) {
        case 0:
        case 4:
            return Ending::OpenRaces;
        case kFussyTuner:
            // Parts 0 to 2 lead on to another offer; part 3, the accepted tuner, and the parts
            // after its races open the races.
            return part > 2 ? Ending::OpenRaces : Ending::NextStoryOffer;
        case kFeeRival:
        case kFastRival:
            return part == 2 ? Ending::OpenRaces : Ending::NextStoryOffer;
        default:
            return Ending::NextStoryOffer;
        }
    }
    // Reached for every series but the second, so callers should pass the third.
    switch (position) {
    case kCarRival:
        if (part == kThirdVictory) return Ending::CloseUnderChoice;
        return part > kThirdVictory ? Ending::OpenRaces : Ending::NextStoryOffer;
    case 0:
    case kClassBRival:
        return part >= kThirdVictory ? Ending::OpenRaces : Ending::NextStoryOffer;
    case kLastRival:
        return part == 0 ? Ending::OpenRaces : Ending::Close;
    default:
        return Ending::Close;
    }
}

bool RacesOpenedBefore(int series, int position, const std::vector<bool>& storyPlayed) {
    for (int part = 0; part < std::ssize(storyPlayed); ++part) {
        // For the second series' position 1, played parts 0 and 1 give false, since both end in an
        // offer; with part 3 played as well the result is true.
        if (storyPlayed[part] && EndingOf(series, position, part) == Ending::OpenRaces) return true;
    }
    return false;
}

NextStory NextStoryFor(int series, int position, bool isExit, const CarFacts* car, int coins, bool acceptancePlayed) {
    const bool asksForACar = series == kSeriesTwo ? position >= kFussyTuner && position <= kFastRival
                                                  : position >= 0 && position <= kClassBRival;
    if (!asksForACar) return {};
    // Leaving is answered before the car is looked at, so it works with a null car. Past the next
    // line the car is known to exist.
    if (isExit) return {.kind = NextStory::Kind::Back};
    if (!car) return {};
    return series == kSeriesTwo ? SeriesTwoNext(position, *car, coins, acceptancePlayed) : SeriesThreeNext(position, *car);
}

std::string RequirementKey(int position) {
    switch (position) {
    case kFussyTuner:
        return "story.need-tuner";
    case kFeeRival:
        return "story.need-600";
    case kFastRival:
        return "story.need-700";
    default:
        return "";
    }
}

AfterRace AfterRivalRace(int series, int position, const Rival& rival, bool showDialogue) {
    const bool beaten = AllBeaten(rival);
    if (series == 1) return {AfterRace::Kind::Resume};
    if (series == kSeriesTwo) {
        switch (position) {
        case 0:
            // This rival is not asked for a win: the first race, won or lost, brings part 1 if
            // dialogue may show, and once it has played nothing follows.
            if (Played(rival, kAfterFirstRace)) return {AfterRace::Kind::Nothing};
            return showDialogue ? Dialogue(kAfterFirstRace) : AfterRace{AfterRace::Kind::Resume};
        case kFussyTuner:
            // The full win is tested first because it includes the first three: with all races won
            // and neither part played, part 5 comes and not part 4.
            if (beaten && !Played(rival, kAllWon)) return Dialogue(kAllWon);
            if (FirstBeaten(rival, kRacesBeforeTheRest) && !Played(rival, kThreeWon)) return Dialogue(kThreeWon);
            break;
        case kFeeRival:
        case kFastRival:
            if (beaten && !Played(rival, kVictory)) return Dialogue(kVictory);
            break;
        case 4:
            if (beaten && !Played(rival, kLastVictory)) return Dialogue(kLastVictory);
            break;
        default:
            break;
        }
        return {AfterRace::Kind::Resume};
    }
    switch (position) {
    case 0:
        if (Played(rival, kRefusal)) return {AfterRace::Kind::Nothing};
        // Position 0 differs from the next two only in the test above; its victory rule is the
        // same.
        [[fallthrough]];
    case kCarRival:
    case kClassBRival:
        if (beaten && !Played(rival, kThirdVictory)) return Dialogue(kThirdVictory);
        break;
    case kLastRival:
        if (beaten && !Played(rival, 1)) return Dialogue(1);
        break;
    default:
        break;
    }
    return {AfterRace::Kind::Resume};
}

int NextBubble(int bubble) {
    // Swaps the two bubbles of a side: 0 and 1 change places, and so do kFirstRivalBubble and the
    // one after it, whose sum is 2 * kFirstRivalBubble + 1.
    return bubble < kFirstRivalBubble ? 1 - bubble : 2 * kFirstRivalBubble + 1 - bubble;
}

BubbleSize BubbleFor(float preferredTextWidth) {
    const float width = preferredTextWidth + kTextPadding;
    // Padding counts towards the lines: a text of 360 makes 400, one line and a height of 50; 361
    // makes 401, two lines and a height of 70. The width stops at 400.
    const float lines = std::ceil(width / kLineWidth);
    return {std::min(width, kLineWidth), {kContainerWidth, lines * kLineHeight + kBubbleMargin}};
}

std::vector<bool> SeriesTwoLocks(const std::vector<const Rival*>& series) {
    std::vector<bool> locked(series.size(), true);
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (i == 0) {
            locked[i] = false;
            continue;
        }
        const auto& races = series[i - 1]->raceTypes;
        const auto counted = races.begin() + std::min(std::ssize(races), kCountedRaces);
        // Three wins among the previous rival's first five races open this one; a win in a sixth
        // race does not count. Whether the previous rival is locked itself plays no part.
        locked[i] = std::count_if(races.begin(), counted, [](const auto& race) { return race.haveBeaten; }) < kWinsToOpen;
    }
    // The second rival also opens through the story: once part 1 of the first rival has played,
    // the number of wins no longer matters.
    if (series.size() > 1 && Played(*series[0], kAfterFirstRace)) locked[1] = false;
    return locked;
}

}  // namespace zv::StoryRules
