/*
 * Shows one rival as a card and turns a click into that rival's races or the start of its story.
 * SetRival and OnEnable both refresh the card through SetUp, so it follows changes made to the
 * rival meanwhile. RivalMenu also calls ClickSelf, to pick the last rival again after a race.
 */
#include "core/AudioManager.h"
#include "core/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/story/DialogueManager.h"
#include "frontend/story/RivalPannel.h"

namespace zv {
namespace {

// The rivals of the second series who give their car, by position.
bool GivesCar(const RivalPlace& place) {
    return place.series == 2 && place.position >= 1 && place.position <= 4;
}

}  // namespace

void RivalButton::Bind(Binder& bind) {
    bind.Field("carImage", carImage);
    bind.Field("personImage", personImage);
    bind.Field("nameText", nameText);
    bind.Field("lck", lck);
    bind.Field("betenTickmark", betenTickmark);
    bind.Field("carNotification", carNotification);
    bind.Action("ClickSelf", this, &RivalButton::ClickSelf);
    bind.Action("ButtonClickSound", this, &RivalButton::ButtonClickSound);
}

void RivalButton::SetRival(RivalPtr value) {
    rival = std::move(value);
    SetUp();
}

void RivalButton::SetUp() {
    if (!rival) return;
    carImage->SetSprite(rival->rivalImage);
    personImage->SetSprite(rival->personImage);
    nameText->SetPlainText(rival->rivalName);
    lck->SetActive(rival->isLocked);
    carNotification->SetActive(false);
    // Marks a car that is won but not yet claimed: a beaten rival at position 2 of the second
    // series shows it until carClaimed is set.
    if (GivesCar(FindRival(rival)) && rival->haveBeaten && !rival->carClaimed) carNotification->SetActive(true);
    betenTickmark->SetActive(rival->haveBeaten);
}

// The series opens rivals and gives cars while the card is away.
void RivalButton::OnEnable() {
    SetUp();
}

void RivalButton::ClickSelf() {
    if (!rival || rival->isLocked) return;
    GameData& game = *GameData::gameData;
    // Stored before the ways part, so the choice is known whether races or a story follow.
    game.rival = rival;
    if (rivalPannel->menu) rivalPannel->menu->ButtonClickSound();

    const RivalPlace place = FindRival(rival);
    // First-series rivals and beaten ones go straight to their races; the others start at part 0.
    // With dialogueSkip set, that part ends as soon as it starts.
    if (place.series == 1 || rival->haveBeaten) return rivalPannel->ClickAButton(rival);
    const Ref<DialogueManager> dialogue = rivalPannel->GetNode().Get<DialogueManager>();
    if (!dialogue) return rivalPannel->ClickAButton(rival);
    place.series == 3 ? rivalPannel->DisableGameObjectRivalSeriesThree() : rivalPannel->DisableGameObjectRivalSeriesTwo();
    dialogue->StartDialogue(rival, 0, game.dialogueSkip);
}

void RivalButton::ButtonClickSound() {
    PlayClip("ButtonCllick2");
}

}  // namespace zv
