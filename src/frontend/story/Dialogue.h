// The story as authored in assets/data/story.json: each story rival's parts, each part's lines.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/Picture.h"

namespace zv {

class Rival;

struct DialogueLine {
    std::string speaker;     // Empty for the player: the side and the avatar say who.
    bool isUser = false;
    int rivalNumber = 0;     // Which portrait speaks: 0 the rival, 1 the part's second rival.
    std::string localizeString;  // The key of the line in the string tables.
    std::string text;        // Filled with the line in the selected language when it is shown.
};

// One part of a rival's story.
struct Dialogue {
    bool mandatoryStory = false;  // Plays its main lines again whenever it is started.
    Picture carSprite;            // May be empty.
    std::map<int, Picture> NoOfRivals;  // The portraits, by number.
    std::vector<DialogueLine> lines;
    std::vector<DialogueLine> alternateDialogue;  // Played instead once the part was played, unless mandatory.
};

// The parts of every rival of one series, by the rival's position. The rivals give their names and portraits.
using SeriesStory = std::vector<std::vector<Dialogue>>;
SeriesStory LoadSeriesStory(int series, const std::vector<std::shared_ptr<Rival>>& rivals);

}  // namespace zv
