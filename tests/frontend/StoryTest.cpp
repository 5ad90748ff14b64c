/*
 * Tests the rival story at two levels: first its rules as plain functions fed from tables, then
 * the same rules played through the menu. The rules take a series, a rival's position in it and a
 * story part, all but the series counted from zero, and say how a part ends, which comes next and
 * where the menu returns after a race. The scene tests mark parts as played or races as beaten in
 * Data(), open a series, and then read lines and tap the offers. Cars, fees and gifts are settled
 * on the way, and the tests repeat an action to show that it pays or charges once. Specs of the
 * selected car have to be set after the menu has opened, since it works them out anew.
 */
#include <algorithm>

#include "core/AudioManager.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/SceneLoader.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Json.h"
#include "engine/locale/Locale.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProbe.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/story/DialogueManager.h"
#include "frontend/story/RivalPannel.h"
#include "frontend/story/SeriesRivalSystem.h"
#include "frontend/story/StoryRules.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using StoryRules::Ending;
using Next = StoryRules::NextStory::Kind;
using After = StoryRules::AfterRace::Kind;

TEST(StoryRulesTest, EachPartEndsAsItsRivalsPlaceSays) {
    // The same part number ends differently from rival to rival. For the second rival of series 2,
    // parts 0 to 2 offer a next story and the races open from part 3; for the third rival they
    // open at part 2 already. One ending stands apart: part 2 of the second rival in series 3
    // closes under a choice between the car and the money.
    const struct {
        int series, position, part;
        Ending ending;
    } cases[]{
        {2, 0, 0, Ending::OpenRaces},      {2, 0, 1, Ending::OpenRaces},      {2, 1, 0, Ending::NextStoryOffer},
        {2, 1, 2, Ending::NextStoryOffer}, {2, 1, 3, Ending::OpenRaces},      {2, 1, 5, Ending::OpenRaces},
        {2, 2, 1, Ending::NextStoryOffer}, {2, 2, 2, Ending::OpenRaces},      {2, 3, 3, Ending::NextStoryOffer},
        {2, 4, 1, Ending::OpenRaces},      {3, 0, 1, Ending::NextStoryOffer}, {3, 0, 2, Ending::OpenRaces},
        {3, 1, 2, Ending::CloseUnderChoice}, {3, 1, 3, Ending::OpenRaces},    {3, 1, 4, Ending::OpenRaces},
        {3, 2, 0, Ending::NextStoryOffer}, {3, 3, 0, Ending::OpenRaces},      {3, 3, 1, Ending::Close},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoryRules::EndingOf(c.series, c.position, c.part), c.ending) << c.series << " " << c.position << " " << c.part;
    }
}

TEST(StoryRulesTest, TheNextStoryFollowsTheCarAndTheCoins) {
    using enum CarCategory;
    // The limits are strict. A tuner at 251 gets part 3, and at 250 part 2 with a notice; a car of
    // the wrong category gets part 1. The third rival wants more than 300 in speed and also more
    // than 5000 coins, so 5001 leads to the fee and 5000 to the refusal. Series 3 looks at the
    // class for its first two rivals, and a speed of 100 does no harm there.
    const struct {
        int series, position;
        StoryRules::CarFacts car;
        int coins;
        Next kind;
        int part;
        bool notice, fee;
    } cases[]{
        {2, 1, {Tuner, CarClass::C, 251}, 0, Next::Play, 3, false, false},
        {2, 1, {Tuner, CarClass::C, 250}, 0, Next::Play, 2, true, false},  // At the limit is too slow.
        {2, 1, {Muscle, CarClass::A, 400}, 0, Next::Play, 1, true, false},
        {2, 2, {Tuner, CarClass::C, 301}, 5001, Next::Play, 2, false, true},
        {2, 2, {Tuner, CarClass::C, 301}, 5000, Next::Play, 1, true, false},
        {2, 2, {Tuner, CarClass::C, 300}, 9000, Next::Play, 1, true, false},
        {2, 3, {Exotic, CarClass::S, 351}, 0, Next::Play, 2, false, false},
        {2, 3, {Exotic, CarClass::S, 350}, 0, Next::Play, 1, true, false},
        {2, 0, {Tuner, CarClass::C, 500}, 0, Next::Nothing, 0, false, false},
        {3, 0, {Tuner, CarClass::A, 100}, 0, Next::OpenRaces, 0, false, false},
        {3, 1, {Tuner, CarClass::B, 500}, 0, Next::Play, 1, true, false},
        {3, 2, {Tuner, CarClass::B, 100}, 0, Next::OpenRaces, 0, false, false},
        {3, 3, {Tuner, CarClass::A, 500}, 0, Next::Nothing, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << " " << c.position << " " << c.car.topSpeed << " " << c.coins);
        // The third argument asks for the way back and the last says that the fee has been offered
        // before; both are off for the table and tried on their own below.
        const StoryRules::NextStory next = StoryRules::NextStoryFor(c.series, c.position, false, &c.car, c.coins, false);
        EXPECT_EQ(next.kind, c.kind);
        EXPECT_EQ(next.part, c.part);
        EXPECT_EQ(next.withNotice, c.notice);
        EXPECT_EQ(next.offerFee, c.fee);
    }
    // The same car of class B is refused by the first rival of series 3 and accepted by the third,
    // who asks for no class.
    const StoryRules::CarFacts classB{CarCategory::Tuner, CarClass::B, 100};
    EXPECT_EQ(StoryRules::NextStoryFor(3, 0, false, &classB, 0, false).notice, "story.need-class-a");
    EXPECT_EQ(StoryRules::NextStoryFor(3, 2, false, &classB, 0, false).kind, Next::OpenRaces);
    // Going back wins over everything that the car would otherwise decide.
    EXPECT_EQ(StoryRules::NextStoryFor(2, 1, true, &classB, 0, false).kind, Next::Back);
    // Without a car there is nothing to judge, so no story follows.
    EXPECT_EQ(StoryRules::NextStoryFor(2, 1, false, nullptr, 0, false).kind, Next::Nothing);
    const StoryRules::CarFacts fast{CarCategory::Tuner, CarClass::C, 301};
    EXPECT_FALSE(StoryRules::NextStoryFor(2, 2, false, &fast, 9000, true).offerFee);  // Offered once.
}

TEST(StoryRulesTest, TheMenuReturnsToTheStoryByTheTable) {
    // Which parts are played, which races beaten; then what the menu does.
    const struct {
        // Example: the second rival of series 2 has five races. With parts 0 and 3 played, three
        // wins lead to part 4 and five wins to part 5. If part 4 has been played as well, a fourth
        // win brings no dialogue and the menu just resumes.
        int series, position;
        std::vector<int> played;
        int beaten;  // The first races.
        bool showDialogue;
        After kind;
        int part;
    } cases[]{
        {1, 4, {}, 3, false, After::Resume, 0},
        {2, 0, {0, 1}, 1, true, After::Nothing, 0},
        {2, 0, {0}, 1, true, After::Dialogue, 1},
        {2, 0, {0}, 0, false, After::Resume, 0},
        {2, 1, {0, 3}, 5, false, After::Dialogue, 5},
        {2, 1, {0, 3}, 3, false, After::Dialogue, 4},
        {2, 1, {0, 3, 4}, 4, false, After::Resume, 0},
        {2, 2, {0, 2}, 5, false, After::Dialogue, 3},
        {2, 3, {0, 2, 3}, 5, false, After::Resume, 0},
        {2, 4, {0}, 5, false, After::Dialogue, 1},
        {2, 4, {0}, 4, false, After::Resume, 0},
        {3, 0, {0, 1}, 3, false, After::Nothing, 0},  // The victory is skipped once the refusal was seen.
        {3, 0, {0}, 3, false, After::Dialogue, 2},
        {3, 1, {0}, 4, false, After::Dialogue, 2},
        {3, 2, {0, 2}, 4, false, After::Resume, 0},
        {3, 3, {0}, 5, false, After::Dialogue, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << " " << c.position << " beaten " << c.beaten);
        Rival rival;
        // Six flags cover every part that the rows mark as played.
        rival.storyPlayed.assign(6, false);
        for (const int part : c.played) rival.storyPlayed[part] = true;
        // Sets how many races the rival has, because the rule compares the wins with that: in
        // series 3 the first rival has three, the fourth has five and the others four; series 2
        // has five each and series 1 three. So 4 beaten is the whole set for one rival and one
        // short for another. The count beaten must not exceed this size, as the loop below writes
        // by index.
        rival.raceTypes.resize(c.series == 3 && c.position != 3 ? (c.position == 0 ? 3 : 4) : 5);
        if (c.series == 1) rival.raceTypes.resize(3);
        for (int i = 0; i < c.beaten; ++i) rival.raceTypes[i].haveBeaten = true;
        const StoryRules::AfterRace after = StoryRules::AfterRivalRace(c.series, c.position, rival, c.showDialogue);
        EXPECT_EQ(after.kind, c.kind);
        EXPECT_EQ(after.part, c.part);
    }
}

// A short line gets a frame 40 wider than itself, 140 for 100. A long one stops at 400 and wraps,
// and the container grows from 50 to 90 in height to hold its lines.
TEST(StoryRulesTest, BubblesGrowWithTheirLinesAndTakeTurns) {
    const StoryRules::BubbleSize wide = StoryRules::BubbleFor(900), narrow = StoryRules::BubbleFor(100);
    EXPECT_EQ(wide.frameWidth, 400);
    EXPECT_EQ(wide.container, Vec2(450, 90));
    EXPECT_EQ(narrow.frameWidth, 140);
    EXPECT_EQ(narrow.container, Vec2(450, 50));

    // The player owns bubbles 0 and 1 and the rival 2 and 3. NextBubble swaps within a pair and
    // never crosses over, so each side keeps its last two lines on screen.
    std::vector<int> player{StoryRules::kFirstPlayerBubble}, rivals{StoryRules::kFirstRivalBubble};
    for (int i = 0; i < 2; ++i) player.push_back(StoryRules::NextBubble(player.back()));
    for (int i = 0; i < 2; ++i) rivals.push_back(StoryRules::NextBubble(rivals.back()));
    EXPECT_EQ(player, (std::vector{0, 1, 0}));
    EXPECT_EQ(rivals, (std::vector{2, 3, 2}));
}

TEST(StoryRulesTest, TheSecondSeriesOpensByWinsOrByTheFirstRivalsStory) {
    // Sized once and never grown, because the list below keeps pointers to its elements.
    std::vector<Rival> series(5);
    for (Rival& rival : series) rival.raceTypes.resize(5);
    series[0].storyPlayed.assign(2, false);
    std::vector<const Rival*> list;
    for (const Rival& rival : series) list.push_back(&rival);
    // True means locked. With nothing done, just the first rival is open.
    EXPECT_EQ(StoryRules::SeriesTwoLocks(list), (std::vector<bool>{false, true, true, true, true}));

    // The first rival has no wins here: his second story part alone opens the next one.
    series[0].storyPlayed[1] = true;
    // Takes the races at 2, 3 and 4, which shows that any three wins count and not just the first
    // three.
    for (int i = 0; i < 3; ++i) series[1].raceTypes[i + 2].haveBeaten = true;  // Three of its first five.
    // Two wins are one too few, so the fourth rival stays locked.
    series[2].raceTypes[0].haveBeaten = series[2].raceTypes[1].haveBeaten = true;
    EXPECT_EQ(StoryRules::SeriesTwoLocks(list), (std::vector<bool>{false, false, false, true, true}));
}

// Plays the story in the menu scene. Tests set up the rivals' progress before opening the menu,
// and the selected car after it.
class StoryTest : public GameTest {
protected:
    StoryTest() { Scenario::GivePlayer(); }

    void OpenMenu() {
        Scenes::LoadNow(SceneNames::kMenu);
        Frames();
        LoadingAndUnloading::instance->Load();
        Run(2.5f);
    }
    // Takes the player's own way to a rival list, through the race modes, the story mode and the
    // card of the series, counted from 1. The half second lets the list come up.
    void OpenSeries(int series) {
        OpenMenu();
        Tap("Race");
        Tap("StoryMode");
        Tap("SeriesCard" + std::to_string(series));
        Run(0.5f);
    }
    // Reads this many lines of the story on show, each to its end.
    void ReadOn(int lines) {
        // A tap on a line that is still being typed completes it and goes on, so one tap per line
        // is enough even where 1.5 seconds are too short. The last two seconds leave room for the
        // ending to show its offer, notice or races.
        for (int i = 0; i < lines; ++i) {
            Run(1.5f);
            Tap("NextLine");
        }
        Run(2);
    }

    static Node& Hub() { return MainMenu::menu->GetNode(); }
    static Node& Series(int series) { return Hub().Require("Series " + std::to_string(series)); }
    static DialogueManager& Story(int series) { return *Series(series).Get<DialogueManager>(); }
    static bool Shown(const std::string& path) { return UiProbe::IsShown(Hub().Require(path)); }
    static bool Toasted(const std::string& message) { return std::ranges::count(Toasts(), message) > 0; }
    // Looks through all four bubbles, for a test that cares that a line was spoken but not on
    // which turn.
    static bool Said(const std::string& line) {
        for (int bubble = 0; bubble < 4; ++bubble) {
            if (Bubble(bubble) == line) return true;
        }
        return false;
    }
    // Reads the chat of the second series, so this and Said are of no use for the third.
    static std::string Bubble(int bubble) {
        return Hub().Require("StoryTwo/Chat/ChatBox/ChatScroll/Lines/Bubble" + std::to_string(bubble) + "/Frame/Text")
            .Get<Label>()
            ->Text();
    }
    // Sets the rival's own flag besides those of the races, because the two are stored separately
    // and neither follows from the other here.
    static void BeatAll(Rival& rival) {
        for (Rival::RaceTypes& race : rival.raceTypes) race.haveBeaten = true;
        rival.haveBeaten = true;
    }
    // Marks parts as already heard without playing them. The parts are indices into storyPlayed,
    // which must be long enough for them.
    static void Play(Rival& rival, std::initializer_list<int> parts) {
        for (const int part : parts) rival.storyPlayed[part] = true;
    }
    // Overwrites the specs of the car in use and nothing else of it. Call it once the menu is
    // open, or the opening replaces the values.
    static Car& SelectedCar(CarCategory type, CarClass carClass, float topSpeed) {
        Car& car = *Data().SelectedCar();
        car.carType = type;
        car.carClass = carClass;
        car.topspeed = topSpeed;
        return car;
    }
    // Finds the name by comparing the clip that is playing with the listed ones. The result is
    // empty when the clip is in no list entry.
    static std::string CurrentTrack() {
        const AudioManager& audio = *AudioManager::audioManager;
        for (const AudioManager::SoundClip& track : audio.bgMusics) {
            if (track.clip == audio.backGroundMusic->clip) return track.name;
        }
        return "";
    }
};

// Sized by its rule, a bubble holds its line at full size, in every language, with a long name in it.
TEST_F(StoryTest, EveryLineFitsItsBubble) {
    constexpr float kSideMargins = 36, kTopAndBottomMargins = 8;  // The label's, inside the frame.
    Data().nickname = "Maximilian_99";
    OpenMenu();
    // One bubble is enough to measure with, because the text is set and the size worked out anew
    // for every line.
    Label& label = *Hub().Require("StoryTwo/Chat/ChatBox/ChatScroll/Lines/Bubble0/Frame/Text").Get<Label>();
    // The English file supplies the keys, so a line is measured in each language even where a
    // translation falls back to other text.
    const Json english = Json::LoadAsset(AssetPath("strings/en/story.json"));
    for (const Locale::Language& language : Locale::Available()) {
        Locale::Select(language.code);
        for (const std::string& key : english.Keys()) {
            if (!key.starts_with("story.s2-") && !key.starts_with("story.s3-")) continue;
            std::string line = Locale::Text(key);
            // The placeholder is ten characters long, and the first one in a line is replaced.
            if (const std::size_t at = line.find("{nickname}"); at != std::string::npos) line.replace(at, 10, Data().nickname);
            label.SetPlainText(line);
            const StoryRules::BubbleSize size = StoryRules::BubbleFor(label.PreferredWidth());
            // Follows the line through the rule: its width on one line gives the frame, and the
            // frame less the margins gives the height that it needs when wrapped. In the largest
            // bubble the text has 400 - 36 = 364 to run in and must stay within 90 - 8 = 82 in
            // height.
            const float needed = label.ContentSize(kVertical, size.frameWidth - kSideMargins).value_or(0);
            EXPECT_LE(needed, size.container.y - kTopAndBottomMargins) << language.code << " " << key << ": " << line;
        }
    }
}

TEST_F(StoryTest, EachSeriesShowsItsRivalsAndTheirRaces) {
    // Two races for the first rival, so that there is a race button to leave hidden further down.
    Data().rivals_2[0]->raceTypes.resize(2);
    OpenMenu();
    Tap("Race");
    Tap("StoryMode");
    for (const int series : {1, 2, 3}) {
        Tap("SeriesCard" + std::to_string(series));
        Run(0.5f);
        // The list is indexed by series - 1: ten rivals in the first, five in the second and four
        // in the third.
        EXPECT_EQ(Series(series).Get<RivalPannel>()->Buttons().size(), std::vector<std::size_t>({10, 5, 4})[series - 1]);
        // The path names the series, since the back button exists once in each of them.
        Tap("Series " + std::to_string(series) + "/Cards/Back");
    }
    Tap("SeriesCard2");
    Tap("Rival0");
    // Reads the first rival's intro, which ends with his races on show.
    ReadOn(8);
    ASSERT_TRUE(Shown("Series 2/Races"));
    EXPECT_TRUE(Shown("Series 2/Races/RaceButtons/RivalRace1"));
    EXPECT_FALSE(Shown("Series 2/Races/RaceButtons/RivalRace2"));
    EXPECT_EQ(Hub().Require("Series 2/Races/RaceButtons/RivalRace1/RaceName").Get<Label>()->Text(), "Drag\n1/2 mile");
    // The panel has to be filled again to show a changed race. A touge race has no distance, so
    // its label is the bare name.
    Data().rivals_2[0]->raceTypes[1].raceType = Rival::RivalRaceType::Togue;
    Series(2).Get<RivalPannel>()->EnableGameObjectRivalSeriesTwo(Data().rivals_2[0]);
    EXPECT_EQ(Hub().Require("Series 2/Races/RaceButtons/RivalRace1/RaceName").Get<Label>()->Text(), "Togue");
}

TEST_F(StoryTest, ALineIsTypedLiterallyIntoTheBubblesInTurn) {
    Data().nickname = "<color=red>Bo";  // Typed by a player: shown as it stands.
    OpenSeries(2);
    Tap("Rival0");
    Run(0.9f);
    // Nothing is typed yet after 0.9 seconds: the first line waits for the page to come up.
    EXPECT_FALSE(Story(2).IsTyping());
    // Stops a little way into the line, at about 0.02 seconds a letter. The bounds of 5 and 20
    // letters are wide on purpose, as the exact count depends on the frames.
    Run(0.2f + 0.02f * 10);
    const std::string part = Bubble(2);
    EXPECT_GT(part.size(), 5u);
    EXPECT_LT(part.size(), 20u);
    Run(2);
    EXPECT_EQ(Bubble(2), "Hey, new plates! You're the one they call <color=red>Bo?");

    // Rivals' lines go to bubbles 2 and 3 in turn, the player's to 0 and 1.
    Tap("NextLine");
    Run(3);
    EXPECT_EQ(Bubble(0), "That's me. I heard this is where the real racing starts.");
    Tap("NextLine");
    Run(3);
    EXPECT_EQ(Bubble(3), "It is. Pax Rally. I keep an eye on the newcomers down here.");
    Tap("NextLine");
    Run(1.1f);
    // The next tap must meet a line in the middle of typing, so this is asserted before going on.
    ASSERT_TRUE(Story(2).IsTyping());
    Tap("NextLine");  // Completes the line and goes on.
    EXPECT_EQ(Bubble(2), "The harbour crews don't race strangers. You need a name first.");
    EXPECT_FALSE(Story(2).IsTyping());
    Run(3);
    EXPECT_EQ(Bubble(1), "Then give me a race and I'll make one.");
    // The player's second line went to bubble 1, so the earlier one in bubble 0 must still stand.
    EXPECT_EQ(Bubble(0), "That's me. I heard this is where the real racing starts.");
}

TEST_F(StoryTest, APlayedPartWithNothingMoreToSayEndsAtOnce) {
    Rival& pax = *Data().rivals_2[0];
    Play(pax, {0, 1});
    OpenSeries(2);
    // Set by hand because the dialogue is started directly here and not by tapping the rival's
    // card.
    Data().rival = Data().rivals_2[0];
    Story(2).StartDialogue(Data().rivals_2[0], 1, false);
    Run(2);
    EXPECT_TRUE(Shown("Series 2/Races"));
    EXPECT_FALSE(Shown("StoryTwo"));

    Story(2).StartDialogue(Data().rivals_2[0], 7, false);  // Beyond the story: its ending, not a blank screen.
    Run(2);
    EXPECT_TRUE(Shown("Series 2/Races"));
    EXPECT_FALSE(Shown("StoryTwo"));
}

TEST_F(StoryTest, TheTunerRivalOpensAGarageAndSendsOtherCarsAway) {
    // Part 1 of the first rival's story is what unlocks the second rival.
    Play(*Data().rivals_2[0], {0, 1});
    OpenSeries(2);
    // A fast car of a good class, but not a tuner: by the rules it gets part 1 and a notice,
    // however quick it is.
    SelectedCar(CarCategory::Muscle, CarClass::A, 400);
    Tap("Rival1");
    ReadOn(8);
    EXPECT_TRUE(Toasted("New Garage Unlocked"));
    // The offer judges the car at this tap, so the refusal follows here and not when the rival is
    // chosen.
    Tap("NextStory");
    ReadOn(5);
    EXPECT_TRUE(Toasted("Tuner car with 500+ performance points required"));
    EXPECT_TRUE(Shown("StoryTwo/NextStoryOffer/StoryGarage"));
    // After a refusal the same button leads back to the rivals instead of on to another part.
    Tap("NextStory");
    Run(2);
    EXPECT_TRUE(Shown("Series 2/Cards"));
    EXPECT_FALSE(Shown("StoryTwo"));

    // Tuner at the very limit: too slow.
    SelectedCar(CarCategory::Tuner, CarClass::C, 250);
    Tap("Rival1");
    // The intro has been heard above, and this time it is skipped instead of read.
    Run(1.5f);
    Tap("SkipStory");
    Run(2);
    Tap("NextStory");
    Run(3);
    EXPECT_TRUE(Said("A tuner, good. Now open it up. Let me hear it."));
}

// The second series' card settles the locks by the rule: a rival open without the wins before it closes again.
TEST_F(StoryTest, TheSecondSeriesCardSettlesItsLocks) {
    // An open lock without any wins behind it, as a stored game could hold. Opening the series
    // must work the lock out again and not believe the stored value.
    Data().rivals_2[2]->isLocked = false;
    OpenSeries(2);
    EXPECT_TRUE(Data().rivals_2[2]->isLocked);
    EXPECT_TRUE(Shown("Series 2/Cards/CardFrame/CardScroll/CardList/Rival2/Locked"));
    EXPECT_FALSE(Data().rivals_2[0]->isLocked);
}

// Once its story has let the player race, a rival's replayed intro offers the races beside the next part.
TEST_F(StoryTest, AStoryThatOpenedTheRacesOffersThemAgain) {
    // The answer is yes when a part that was played is one that ends with the races. For the
    // second rival of series 2 that is part 3, so having heard parts 0 to 2 is not enough; for the
    // third rival it is part 2. An empty story gives no.
    EXPECT_FALSE(StoryRules::RacesOpenedBefore(2, 1, {true, true, true}));
    EXPECT_TRUE(StoryRules::RacesOpenedBefore(2, 1, {true, false, false, true}));
    EXPECT_TRUE(StoryRules::RacesOpenedBefore(2, 2, {false, false, true}));
    EXPECT_FALSE(StoryRules::RacesOpenedBefore(3, 1, {true, true, true}));  // The choice, not the races.
    EXPECT_FALSE(StoryRules::RacesOpenedBefore(2, 3, {}));

    Play(*Data().rivals_2[0], {0, 1});
    Play(*Data().rivals_2[1], {0});
    OpenSeries(2);
    // Above the limit of 250, so the next story is the accepting one, part 3.
    SelectedCar(CarCategory::Tuner, CarClass::C, 300);
    Tap("Rival1");
    Run(1.5f);
    Tap("SkipStory");
    Run(2);
    EXPECT_TRUE(Shown("StoryTwo/NextStoryOffer/NextStory"));
    // Part 3 has not been played yet, so there are no races to go to from here.
    EXPECT_FALSE(Shown("StoryTwo/NextStoryOffer/StoryRaces"));

    Tap("NextStory");  // Accepted.
    // Reading part 3 to its end is what marks the races as opened for the visit below.
    ReadOn(6);
    ASSERT_TRUE(Shown("Series 2/Races"));
    Tap("Races/Back");
    Run(2);
    Tap("Rival1");
    Run(1.5f);
    Tap("SkipStory");
    Run(2);
    // On the second visit the intro offers the races directly, and they open without the part
    // being heard again.
    Tap("StoryRaces");
    Run(2);
    EXPECT_TRUE(Shown("Series 2/Races"));
    EXPECT_FALSE(Shown("StoryTwo"));
}

TEST_F(StoryTest, TheLastRacesOfTheTunerRivalWaitForTheFirstThree) {
    Play(*Data().rivals_2[0], {0, 1});
    Play(*Data().rivals_2[1], {0});
    OpenSeries(2);
    Data().rival = Data().rivals_2[1];
    // Opens the races without the story, so the test depends on the wins alone.
    Series(2).Get<RivalPannel>()->EnableGameObjectRivalSeriesTwo(Data().rivals_2[1]);
    Run(0.5f);
    // Buttons count from 0, so this is the fourth race, and none of the first three has been won.
    Tap("RivalRace3");
    EXPECT_TRUE(Toasted("Complete first three races"));
    // The refusal must come before any loading begins.
    EXPECT_FALSE(Data().loadingScreen);
}

TEST_F(StoryTest, TheFeeIsTakenOnceAndOnlyWhenItCanBePaid) {
    for (const int position : {0, 1}) Play(*Data().rivals_2[position], {0, 1});
    // The wins over the second rival unlock the third, whose tournament has the fee.
    BeatAll(*Data().rivals_2[1]);
    // Marks the beaten rival's car as already given, so no gift comes into this test.
    Data().rivals_2[1]->carClaimed = true;
    // Enough for one fee of 5000 and not for two: 6000 leaves 1000.
    Data().progress.SetCoins(6000);
    OpenSeries(2);
    SelectedCar(CarCategory::Tuner, CarClass::B, 320);  // The menu works out the specs when it opens.
    Tap("Rival2");
    ReadOn(7);
    Tap("NextStory");
    Run(0.5f);
    ASSERT_TRUE(Shown("StoryTwo/EntryFee"));
    Tap("PayFee");
    EXPECT_EQ(Data().progress.Coins(), 1000);
    EXPECT_FALSE(Shown("StoryTwo/EntryFee"));
    // Calls the payment again behind the closed dialog, as a second tap would. With 1000 coins
    // left it must refuse and take nothing, not go below zero.
    Story(2).TournamentEntryFee();
    EXPECT_EQ(Data().progress.Coins(), 1000);
    EXPECT_TRUE(Toasted("you dont have enough coins for race."));
}

TEST_F(StoryTest, TheThirdSeriesAsksForItsClass) {
    OpenSeries(3);
    // Quick enough, but of class B: the first rival of series 3 looks at the class and not at the
    // speed.
    SelectedCar(CarCategory::Exotic, CarClass::B, 300);
    Tap("Rival0");
    ReadOn(7);
    Tap("NextStory");
    ReadOn(5);
    EXPECT_TRUE(Toasted("You need 'A' Class car to race"));
}

TEST_F(StoryTest, TheVioletRivalPaysOnceForTheCarOrTheMoney) {
    // The two ways exclude each other, so each needs a game of its own, hence the restart and the
    // new player in the loop.
    for (const bool takeCar : {false, true}) {
        SCOPED_TRACE(takeCar ? "car" : "money");
        Restart();
        Scenario::GivePlayer();
        // A bought slot with nothing in it, for the car to be parked in.
        Data().ownedSpace[1] = true;
        RivalPtr violet = Data().rivals_3[1];
        Play(*violet, {0});
        BeatAll(*violet);
        OpenSeries(3);
        Data().rival = violet;
        // Gives access to the story manager that the third series uses. The cast is not checked at
        // run time, so it holds just for series 3.
        auto& story = static_cast<DialogueManagerStoryTwo&>(Story(3));
        // Part 2 is the one that ends under the choice between the car and the money.
        story.StartDialogue(violet, 2, false);
        Run(1.5f);
        ReadOn(6);
        ASSERT_TRUE(Shown("StoryThree/ChooseCar"));
        const int coins = Data().progress.Coins();
        // Counted before the choice, so the expectations below are differences and don't depend on
        // what the player started with.
        const int cars = SeriesRivalSystem::numofownedCars();
        Tap(takeCar ? "TakeCar" : "TakeMoney");
        EXPECT_FALSE(Shown("StoryThree/ChooseCar"));
        ReadOn(5);
        if (!takeCar) Tap("Collect");  // The reward pop-up.
        // Set for the money as well, not just for the car. That is what makes the choice final.
        EXPECT_TRUE(violet->carClaimed);
        EXPECT_EQ(Data().progress.Coins(), coins + (takeCar ? 0 : StoryRules::kMoneyInsteadOfCar));
        EXPECT_EQ(SeriesRivalSystem::numofownedCars(), cars + (takeCar ? 1 : 0));

        // Part 3 goes with the car and part 4 with the money, so each run starts the part of the
        // way not taken.
        story.StartDialogue(violet, takeCar ? 4 : 3, false);  // The other way, later: nothing more.
        ReadOn(5);
        EXPECT_EQ(Data().progress.Coins(), coins + (takeCar ? 0 : StoryRules::kMoneyInsteadOfCar));
        EXPECT_EQ(SeriesRivalSystem::numofownedCars(), cars + (takeCar ? 1 : 0));
    }
}

TEST_F(StoryTest, GiftsParkCopiesInBoughtSlotsCountedAtEachGift) {
    GameData& game = Data();
    game.carNotification = false;  // The player has not opted out of the notice.
    // Starts from no slots and buys two. The player's car is in the first, so one gift finds room
    // and the next does not.
    game.ownedSpace.fill(false);
    game.ownedSpace[0] = game.ownedSpace[1] = true;  // One free bought slot.
    for (const int position : {1, 2}) BeatAll(*game.rivals_2[position]);
    BeatAll(*game.rivals_3[1]);
    OpenSeries(2);
    const CarModel model = game.rivals_2[1]->rivalCar->type;
    // Remembered because the gift gets a name of its own, and the stock car that it is copied from
    // must keep this one.
    const std::string stockName = game.stockCarCondition.Get(model)->carName;

    // Opening a beaten rival's races gives its car: the sub-panel's check meets the rival that it is opened with.
    Series(2).Get<RivalPannel>()->EnableGameObjectRivalSeriesTwo(game.rivals_2[2]);
    SeriesTwoRivalSystem& series = *Series(2).Get<SeriesTwoRivalSystem>();
    series.RivalCarGiving(game.rivals_2[1]);  // In the same visit: no slot is left.
    // This rival's car was given a moment ago, so asking again must not park a second one.
    series.RivalCarGiving(game.rivals_2[2]);
    ASSERT_TRUE(game.garageSpaces[1]);
    EXPECT_EQ(game.garageSpaces[1]->carName, "Oni");
    Run(0.5f);
    EXPECT_TRUE(Shown("StoryNotices/CarGiven"));
    Tap("DontShowCarGiven");
    EXPECT_FALSE(Shown("StoryNotices/CarGiven"));
    // The flag reads the other way round from its name: true means that the notice is no longer
    // wanted.
    EXPECT_TRUE(game.carNotification);
    EXPECT_FALSE(game.garageSpaces[2]);
    EXPECT_TRUE(Toasted("You dont have enough space to park your new car."));
    // A gift that found no room stays due, so it can be given once a slot has been bought.
    EXPECT_FALSE(game.rivals_2[1]->carClaimed);
    EXPECT_EQ(game.stockCarCondition.Get(model)->carName, stockName);
    Series(2).Get<RivalPannel>()->BackToCards();
    const auto waiting = [](int card) {
        return Shown("Series 2/Cards/CardFrame/CardScroll/CardList/Rival" + std::to_string(card) + "/CarWaiting");
    };
    EXPECT_TRUE(waiting(1));  // Still to be given.
    EXPECT_FALSE(waiting(2));

    // The third series' car comes tuned and painted, and leaves the catalogue's parts as they were.
    game.ownedSpace[2] = true;
    const RivalPtr violet = game.rivals_3[1];
    const CarModel violetModel = violet->rivalCar->type;
    // The catalogue's own engine, kept to compare with the one in the gift.
    const PartPtr engine = game.collection.carData2.Get(violetModel).PartAt(CarParts::Engine, 4);
    ASSERT_TRUE(engine);
    const Color catalogueColour = engine->color;
    Series(3).Get<SeriesThreeRivalSystem>()->RivalCarGivingStoryTwo(violet);
    const CarPtr gift = game.garageSpaces[2];
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->carName, "Violet Hour");
    ASSERT_TRUE(gift->Slot(CarParts::Engine));
    // Same part number but another object: the gift carries a copy, so painting or changing it
    // can't alter the catalogue that other cars draw on.
    EXPECT_EQ(gift->Slot(CarParts::Engine)->partnum, engine->partnum);
    EXPECT_NE(gift->Slot(CarParts::Engine), engine);
    // The part also counts as bought for this model.
    EXPECT_TRUE(game.purchased.DoHave(violetModel, engine));
    EXPECT_EQ(gift->body->color, Color(0.69803923f, 0, 0.69803923f, 1));
    EXPECT_EQ(engine->color, catalogueColour);
    EXPECT_TRUE(violet->carClaimed);
    EXPECT_FALSE(Shown("StoryNotices/CarGiven"));  // Asked for no more.
}

TEST_F(StoryTest, ASeriesPlaysItsMusicAndPosesTheCameraAtEveryVisit) {
    OpenSeries(2);
    // The reference stays good throughout, since the test moves between pages and never loads the
    // scene again.
    const Animator& camera = *MainMenu::menu->mainCameraAnimator;
    // Gives the change of music and the camera's move time to finish before they are read.
    Run(3);
    EXPECT_EQ(CurrentTrack(), "NewStoryModeMusic");
    EXPECT_TRUE(camera.GetBool("Rival"));
    Tap("Series 2/Cards/Back");
    Run(3);
    EXPECT_EQ(CurrentTrack(), "MainMenuMusic");
    EXPECT_FALSE(camera.GetBool("Rival"));
    // A second visit, because an effect tied to the first opening alone would pass up to here.
    Tap("SeriesCard2");
    Run(3);
    EXPECT_EQ(CurrentTrack(), "NewStoryModeMusic");
    EXPECT_TRUE(camera.GetBool("Rival"));
}

TEST_F(StoryTest, TheWayToTheRivalsIsMarkedUntilTheNewOneIsAnnounced) {
    Data().newrivalUnlocked = true;
    OpenMenu();
    Data().newrivalUnlocked = true;  // The opening may have announced nothing yet; a rival has just opened.
    Run(0.5f);
    ASSERT_TRUE(Shown("NewRivalMark"));
    // The mark leads to the announcement and is spent by it: the flag is cleared at the tap, not
    // when the notice is dismissed.
    Tap("NewRivalMark");
    Run(0.5f);
    EXPECT_FALSE(Data().newrivalUnlocked);
    EXPECT_FALSE(Shown("NewRivalMark"));
    Tap("DismissNewRival");
    // Without news, the ordinary button leads to the choice of series.
    Tap("Rivals");
    Run(0.5f);
    EXPECT_TRUE(Shown("SeriesChooser"));
}

}  // namespace
}  // namespace zv
