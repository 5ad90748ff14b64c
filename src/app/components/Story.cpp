/*
 * Registers the rival and dialogue component types with Registry, each under its class name.
 */
#include "app/Components.h"
#include "engine/scene/Registry.h"
#include "frontend/story/DialogueManager.h"
#include "frontend/story/RivalMenu.h"
#include "frontend/story/RivalPannel.h"
#include "frontend/story/SeriesRivalSystem.h"

namespace zv {

void RegisterStoryComponents() {
    Registry::Add<RivalMenu>("RivalMenu");
    Registry::Add<NewRivalMark>("NewRivalMark");
    Registry::Add<RivalPannel>("RivalPannel");
    Registry::Add<RivalButton>("RivalButton");
    Registry::Add<RivalSButtonP>("RivalSButtonP");
    // The series two and series three systems are separate classes, so registering one does not
    // cover the other; the same holds for the two dialogue managers.
    Registry::Add<SeriesTwoRivalSystem>("SeriesTwoRivalSystem");
    Registry::Add<SeriesThreeRivalSystem>("SeriesThreeRivalSystem");
    Registry::Add<DialogueManager>("DialogueManager");
    Registry::Add<DialogueManagerStoryTwo>("DialogueManagerStoryTwo");
}

}  // namespace zv
