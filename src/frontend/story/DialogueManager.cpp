// Starting a part, and typing its lines into the bubbles.
#include "frontend/story/DialogueManager.h"

#include <algorithm>

#include "core/model/Rival.h"
#include "core/shell/LoadingAndUnloading.h"
#include "core/shell/Notices.h"
#include "core/state/GameData.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/story/RivalPannel.h"

namespace zv {
namespace {

// A line of 50 letters is complete after 1 + 50 * 0.02 = 2 seconds.
constexpr float kSecondsBeforeLine = 1, kSecondsPerLetter = 0.02f;  // Game time.
constexpr Color kListening{0.5f, 0.5f, 0.5f, 1};

const Dialogue kMissingPart;  // A part that the story lacks ends at once, as one that has nothing more to say.

// The search goes on behind the inserted value, so a nickname that itself contains the placeholder
// cannot make the loop endless. With the placeholder at 4 and the value "Bo", it resumes at 6.
void Replace(std::string& text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

void DialogueManager::Bind(Binder& bind) {
    bind.Field("tempText", tempText);
    bind.Field("dialogueText", dialogueText);
    bind.Field("scrollContentObj", scrollContentObj);
    // The controls bound as optional may be absent and are tested before use; those bound with
    // Field are used without a test.
    bind.Optional("chatScroll", chatScroll);
    bind.Field("nextButtonDialogues", nextButtonDialogues);
    bind.Field("nextButtonStory", nextButtonStory);
    bind.Optional("racesButton", racesButton);
    bind.Field("skipButton", skipButton);
    bind.Field("garageButton", garageButton);
    bind.Optional("entryFeeTournament", entryFeeTournament);
    bind.Field("storyCanvas", storyCanvas);
    bind.Field("rivalCanvas", rivalCanvas);
    bind.Field("bgGameObj", bgGameObj);
    bind.Field("carImage", carImage);
    bind.Field("userAvatar", userAvatar);
    bind.Field("rivalAvatar", rivalAvatar);
    bind.Action("NextLine", this, &DialogueManager::NextLine);
    bind.Action("SkipStory", this, &DialogueManager::SkipStory);
    bind.Action("SelectNextStory", this, &DialogueManager::SelectNextStory);
    bind.Action("TournamentEntryFee", this, &DialogueManager::TournamentEntryFee);
    bind.Action("enableSubButtons", this, &DialogueManager::enableSubButtons);
}

void DialogueManager::Awake() {
    // Series() is virtual, so the same code loads the third series for DialogueManagerStoryTwo.
    // The outer index of the result is the rival's position.
    story = LoadSeriesStory(Series(), SeriesRivals(Series()));
    rivalPannel = GetNode().Get<RivalPannel>();
    if (entryFeeTournament) entryFeeTournament->SetActive(false);
    // The portraits' common parent; the order of its children tells StartTypingWithDelay which one
    // is in front.
    rivalAvtrParentObj = rivalAvatar[0]->GetNode().Parent();
    ShowPlayerAvatar();
}

void DialogueManager::ShowPlayerAvatar() {
    const GameData& game = *GameData::gameData;
    // A selection outside the list leaves the picture as it was.
    if (game.selectedAvathar >= 0 && game.selectedAvathar < std::ssize(game.avatarPics)) {
        userAvatar->SetSprite(game.avatarPics[game.selectedAvathar]);
    }
}

int DialogueManager::Position() const {
    return FindRival(rivalSelected).position;
}

// A part outside the rival's list counts as not played. The rival must be set.
bool DialogueManager::PartPlayed(int part) const {
    const std::vector<bool>& played = rivalSelected->storyPlayed;
    return part >= 0 && part < std::ssize(played) && played[part];
}

// The answer can change when UpdateStoryPlayedStatus marks the part, so it must be read before
// marking. A mandatory part keeps its main lines either way.
bool DialogueManager::UsesMainLines() const {
    return !PartPlayed(indexStory) || dialogue->mandatoryStory;
}

const std::vector<DialogueLine>& DialogueManager::CurrentLines() const {
    return UsesMainLines() ? dialogue->lines : dialogue->alternateDialogue;
}

// Resets the whole chat for one part of one rival and shows the first line. The rival comes by
// value because callers pass rivalSelected itself, which is assigned here.
void DialogueManager::StartDialogue(RivalPtr rival, int part, bool skip) {
    menu = MainMenu::menu;
    nextButtonDialogues->SetInteractable(false);
    if (part == 0) isExit = false;

    rivalSelected = std::move(rival);
    const int position = Position();
    // Both indexes are checked before use. An unknown rival or part gets kMissingPart, whose empty
    // lists make DisplayCurrentLine end it.
    const bool known = position >= 0 && position < std::ssize(story) && part >= 0 && part < std::ssize(story[position]);
    dialogue = known ? &story[position][part] : &kMissingPart;

    carImage->GetNode().SetActive(!dialogue->carSprite.name.empty());
    if (!dialogue->carSprite.name.empty()) {
        carImage->SetSprite(dialogue->carSprite);
        carImage->SizeToSprite();
    }
    // A loaded part has portrait 0, and portrait 1 only if it names a second rival, so a size of 1
    // means that the second place stays hidden.
    rivalAvatar[1]->GetNode().SetActive(dialogue->NoOfRivals.size() != 1);
    for (int i = 0; i < 2; ++i) {
        const auto portrait = dialogue->NoOfRivals.find(i);
        rivalAvatar[i]->SetSprite(portrait != dialogue->NoOfRivals.end() ? portrait->second.Load() : nullptr);
    }

    indexStory = part;
    currentLineIndex = 0;
    // Tasks left from the part before would otherwise type into the bubbles that are cleared next.
    lineDisplay.Stop();
    typing.Stop();
    isTyping = false;
    ClearBubbles();
    // The label sits in a frame and the frame in a container; hiding the container hides the
    // speaker's name as well.
    for (const Ref<Label>& bubble : dialogueText) bubble->GetNode().Parent()->Parent()->SetActive(false);
    if (entryFeeTournament) entryFeeTournament->SetActive(false);

    skipButton->SetActive(false);
    nextButtonStory->SetActive(false);
    if (racesButton) racesButton->SetActive(false);
    storyCanvas->SetActive(true);
    rivalCanvas->SetActive(true);
    bgGameObj->SetActive(true);
    nextButtonDialogues->GetNode().SetActive(true);
    ShowPlayerAvatar();  // The profile may have changed it since.
    if (menu) menu->ChangeEngineHealthPosition(false);

    // Comes after the canvases are shown: a part without lines ends inside this call, and its
    // ending may hide the story canvas again.
    DisplayCurrentLine();
    SetSkipButtonStatus();
    if (skip) AfterSkippedStart();
}

// Ends the part just started in the way SkipStory does, without marking it as played for being
// skipped.
void DialogueManager::AfterSkippedStart() {
    EndDialogue();
    GameData::gameData->dialogueSkip = false;
}

// The first telling offers no skip button; it appears once the part is marked in storyPlayed.
void DialogueManager::SetSkipButtonStatus() {
    skipButton->SetActive(PartPlayed(indexStory));
}

// Shows the line at currentLineIndex or, past the last one, ends the part: with three lines, index
// 3 ends it. Only the main lines mark the part, since the alternate ones are chosen when it is
// already marked. Marking comes before EndDialogue, which reads storyPlayed to decide on the races
// button.
void DialogueManager::DisplayCurrentLine() {
    const bool main = UsesMainLines();
    const std::vector<DialogueLine>& lines = CurrentLines();
    if (currentLineIndex >= std::ssize(lines)) {
        if (main) UpdateStoryPlayedStatus();
        EndDialogue();
        return;
    }
    // A copy, so the text in the selected language never enters the loaded story and a later
    // showing fetches it anew.
    DialogueLine line = lines[currentLineIndex];
    tempText->SetKey(line.localizeString);
    line.text = ProcessText(tempText->Text());
    // Kept because the lists may change over: once the last main line has marked the part,
    // CurrentLines gives the alternate lines.
    shownLine = line;
    RestartTask(lineDisplay, StartTypingWithDelay(std::move(line)));
}

std::string DialogueManager::ProcessText(std::string text) const {
    // The bubbles show their text literally, so a typed name cannot restyle the chat.
    Replace(text, "{nickname}", GameData::gameData->nickname);
    return text;
}

// Third-series lines may use either placeholder, and both become the nickname.
std::string DialogueManagerStoryTwo::ProcessText(std::string text) const {
    text = DialogueManager::ProcessText(std::move(text));
    Replace(text, "{playername}", GameData::gameData->nickname);
    return text;
}

// Sizes the bubble for the whole line before typing, so it does not grow letter by letter. The
// text must be set first because PreferredWidth measures it; the caller empties the label
// afterwards.
void DialogueManager::ChangeTextBoxSize(int bubble, const std::string& text) {
    Label& label = *dialogueText[bubble];
    label.SetPlainText(text);
    const StoryRules::BubbleSize size = StoryRules::BubbleFor(label.PreferredWidth());
    Node& frame = *label.GetNode().Parent();
    frame.Get<RectTransform>()->SetWidth(size.frameWidth);
    frame.Parent()->Get<RectTransform>()->SetSize(size.container);
}

// Prepares the hidden bubble, waits, then shows it and starts the typing. The line is taken by
// value so that it outlives the wait.
Task DialogueManager::StartTypingWithDelay(DialogueLine line) {
    const int bubble = line.isUser ? userLineIndex : rivalLineIndex;
    Label& label = *dialogueText[bubble];
    Node& container = *label.GetNode().Parent()->Parent();
    container.SetActive(false);
    label.GetNode().SetActive(false);
    ChangeTextBoxSize(bubble, line.text);
    label.SetPlainText("");
    // Child 1 of the container is the speaker's name, which is empty for the player.
    container.Child(1).Get<Label>()->SetPlainText(line.speaker);

    co_await Seconds(kSecondsBeforeLine);

    if (!line.isUser) {
        // The speaking rival stands in front, and bright.
        const int speaker = std::clamp(line.rivalNumber, 0, 1);
        // Moving the speaker to index 1 pushes the other portrait to 0, so the next two lines can
        // dim child 0 and brighten child 1 whoever speaks. The player's lines leave the portraits
        // as they are.
        rivalAvatar[speaker]->GetNode().SetSiblingIndex(1);
        rivalAvtrParentObj->Child(0).Get<Image>()->SetColor(kListening);
        rivalAvtrParentObj->Child(1).Get<Image>()->SetColor(Color::white);
    }
    // The four bubbles are used over and over, so the current one must move behind the others to
    // be the newest in the chat.
    container.SetAsLastSibling();
    container.SetActive(true);
    label.GetNode().SetActive(true);
    if (chatScroll) chatScroll->SetNormalizedPosition(0);
    StartTypingAnimation(label, line.text);
}

void DialogueManager::StartTypingAnimation(Label& label, std::string text) {
    typedText = std::move(text);
    // Set before the task starts, because an empty text types nothing and clears the flag straight
    // away.
    isTyping = true;
    // Decoded so that each step adds a whole character: "é" takes two bytes in UTF-8 but is typed
    // as one letter.
    RestartTask(typing, TypeText(&label, DecodeUtf8(typedText)));
}

Task DialogueManager::TypeText(Ref<Label> label, std::u32string text) {
    label->SetPlainText("");
    // NextLine disables the button, and it works again from here, so a press cannot fall into the
    // wait before a line.
    nextButtonDialogues->SetInteractable(true);
    for (std::size_t letters = 1; letters <= text.size(); ++letters) {
        co_await Seconds(kSecondsPerLetter);
        const std::string shown = EncodeUtf8(std::u32string_view(text).substr(0, letters));
        label->SetPlainText(shown);
        if (chatScroll) chatScroll->SetNormalizedPosition(0);
    }
    isTyping = false;
}

// Completes the line from typedText, which holds it whole while the label has only its beginning.
void DialogueManager::SkipAnimationText() {
    typing.Stop();
    isTyping = false;
    dialogueText[shownLine.isUser ? userLineIndex : rivalLineIndex]->SetPlainText(typedText);
}

void DialogueManager::NextLine() {
    nextButtonDialogues->SetInteractable(false);
    // Must come before the bubble index moves on, or the full text would land in the wrong bubble.
    // The same press then goes on to the next line.
    if (isTyping) SkipAnimationText();
    // A reference, so the new index is stored for the side that spoke; the other side keeps its
    // place.
    int& bubble = shownLine.isUser ? userLineIndex : rivalLineIndex;
    bubble = StoryRules::NextBubble(bubble);
    ++currentLineIndex;
    DisplayCurrentLine();
}

void DialogueManager::SkipStory() {
    lineDisplay.Stop();
    typing.Stop();
    isTyping = false;
    EndDialogue();
}

void DialogueManager::UpdateStoryPlayedStatus() {
    std::vector<bool>& played = rivalSelected->storyPlayed;
    if (indexStory < 0 || indexStory >= std::ssize(played)) return;
    // Read before the flag is set, so the announcement can tell a first playing from a repeat.
    const bool wasPlayed = played[indexStory];
    played[indexStory] = true;
    AnnounceMarked(wasPlayed);
}

// Announces the garage when the first part of the rival at position 1 is first marked. A mandatory
// part played again comes here with wasPlayed true and stays silent.
void DialogueManager::AnnounceMarked(bool wasPlayed) {
    constexpr int kGarageRival = 1;
    if (!wasPlayed && indexStory == 0 && Position() == kGarageRival) Notices::Show("what", "story.new-garage");
}

void DialogueManager::ClearBubbles() {
    for (const Ref<Label>& bubble : dialogueText) {
        bubble->SetPlainText("");
        bubble->GetNode().Parent()->Parent()->Child(1).Get<Label>()->SetPlainText("");
    }
}

// Leaves the story canvas alone, since a next-story offer still needs it; callers that close the
// story hide it themselves.
void DialogueManager::ResetUI() {
    rivalCanvas->SetActive(false);
    bgGameObj->SetActive(false);
    nextButtonDialogues->SetInteractable(true);
    nextButtonDialogues->GetNode().SetActive(false);
    GameData::gameData->SaveData();  // The story's flags.
}

}  // namespace zv
