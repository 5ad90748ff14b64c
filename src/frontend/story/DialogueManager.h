// The chat-style story of a series: lines of the player and the rivals typed into bubbles over the story backdrop,
// and what each part leads to when it ends. `DialogueManager` runs the second series, `DialogueManagerStoryTwo` the
// third; they differ where the virtual operations say.
#pragma once

#include <array>
#include <string>

#include "core/model/Rival.h"
#include "frontend/story/Dialogue.h"
#include "frontend/story/StoryRules.h"
#include "engine/scene/Component.h"

namespace zv {

class Button;
class Image;
class Label;
class MainMenu;
class RivalPannel;
class ScrollView;

class DialogueManager : public Component {
public:
    void Bind(Binder& bind) override;

    void StartDialogue(RivalPtr rival, int part, bool skip);
    Ref<Node> Background() const { return bgGameObj; }

    Event<> PartEnded;  // Once a part's ending has run and the curtain has closed over the story.

    // Controls.
    void NextLine();
    void SkipStory();
    void SelectNextStory();
    void TournamentEntryFee();
    void enableSubButtons();

    // What a test or a script may look at.
    bool IsTyping() const { return isTyping; }
    int CurrentLineIndex() const { return currentLineIndex; }

protected:
    virtual int Series() const { return StoryRules::kSeriesTwo; }
    virtual std::string ProcessText(std::string text) const;
    virtual void AfterSkippedStart();
    virtual void AnnounceMarked(bool wasPlayed);
    virtual void ShowRequirement();
    virtual void AfterEnding(StoryRules::Ending ending);

    void EndDialogue();
    void ResetUI();
    void CloseStory();  // Behind the curtain, back to what was under it.
    void OpenRaces();
    int Position() const;

    Ref<MainMenu> menu;
    Ref<RivalPannel> rivalPannel;
    RivalPtr rivalSelected;
    int indexStory = 0;
    bool isExit = false, showRequirementsBox = false;
    std::string notificationContent;  // Third series: the key of the requirement toast.
    Ref<Node> storyCanvas;

private:
    void Awake() override;
    void ShowPlayerAvatar();
    void DisplayCurrentLine();
    Task StartTypingWithDelay(DialogueLine line);
    void StartTypingAnimation(Label& label, std::string text);
    Task TypeText(Ref<Label> label, std::u32string text);
    void SkipAnimationText();
    void ChangeTextBoxSize(int bubble, const std::string& text);
    void UpdateStoryPlayedStatus();
    void SetSkipButtonStatus();
    void ClearBubbles();
    bool PartPlayed(int part) const;
    bool UsesMainLines() const;
    const std::vector<DialogueLine>& CurrentLines() const;

    SeriesStory story;
    const Dialogue* dialogue = nullptr;

    // The four bubbles: 0 and 1 the player's, 2 and 3 the rivals'.
    std::array<Ref<Label>, 4> dialogueText;
    Ref<Label> tempText;  // Hidden: fetches a line in the selected language.
    Ref<Node> scrollContentObj;
    Ref<ScrollView> chatScroll;

    Ref<Button> nextButtonDialogues;
    Ref<Node> nextButtonStory, skipButton, garageButton, entryFeeTournament, rivalCanvas, bgGameObj;
    Ref<Node> racesButton;  // Beside the next-story offer, once the rival has let the player race.
    Ref<Image> carImage, userAvatar;
    std::array<Ref<Image>, 2> rivalAvatar;
    Ref<Node> rivalAvtrParentObj;

    int currentLineIndex = 0;
    int userLineIndex = StoryRules::kFirstPlayerBubble, rivalLineIndex = StoryRules::kFirstRivalBubble;
    DialogueLine shownLine;  // The line on show, from the list that it was taken from.
    std::string typedText;
    TaskHandle lineDisplay, typing;
    bool isTyping = false;
};

class DialogueManagerStoryTwo : public DialogueManager {
public:
    void Bind(Binder& bind) override;
    void SetChooseCar(bool car);  // True takes the rival's car, false its money.

protected:
    int Series() const override { return StoryRules::kSeriesThree; }
    std::string ProcessText(std::string text) const override;
    void AfterSkippedStart() override;
    void AnnounceMarked(bool) override {}
    void ShowRequirement() override;
    void AfterEnding(StoryRules::Ending ending) override;

private:
    Ref<Node> chooseCarPopUp;
    bool chooseCar = false;
};

}  // namespace zv
