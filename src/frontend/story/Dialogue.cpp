/*
 * Reads one series from story.json into parts and lines, checking it against the series' rivals on
 * the way. LoadSeriesStory pairs each entry with the rival at the same position and passes its
 * parts to ReadPart, which passes their lines to ReadLine. Names and portraits are taken from the
 * rivals, so the data only refers to them.
 */
#include "frontend/story/Dialogue.h"

#include "core/content/Fields.h"
#include "core/model/Rival.h"
#include "engine/locale/Locale.h"

namespace zv {
namespace {

// A line is one field: who says it, and its key.
DialogueLine ReadLine(const Json& entry, const Rival& rival, const std::string& secondName) {
    Fields fields(entry);
    DialogueLine line;
    if (const Json* key = fields.Find("player")) {
        line.isUser = true;
        line.localizeString = key->String();
    } else if (const Json* second = fields.Find("second")) {
        line.rivalNumber = 1;
        line.speaker = secondName;
        line.localizeString = second->String();
    } else {
        line.speaker = rival.rivalName;
        line.localizeString = fields["rival"].String();
    }
    fields.RefuseOthers();
    // Checked while loading, so a mistyped key is reported with its entry and not when a player
    // reaches the line.
    if (!Locale::Has(line.localizeString)) entry.Fail("no string table has \"" + line.localizeString + "\"");
    return line;
}

Dialogue ReadPart(const Json& entry, const Rival& rival, const std::vector<std::shared_ptr<Rival>>& series) {
    Fields fields(entry);
    Dialogue part;
    part.mandatoryStory = fields.Flag("mandatory");
    if (fields.Flag("car")) part.carSprite = rival.rivalImage;
    part.NoOfRivals[0] = rival.personImage;
    std::string secondName;
    if (const Json* second = fields.Find("with")) {
        const int position = second->Int();
        // Positions count from 0: in a series of five rivals, 4 is the last one accepted.
        if (position < 0 || position >= std::ssize(series)) second->Fail("is not a rival of this series");
        part.NoOfRivals[1] = series[position]->personImage;
        secondName = series[position]->rivalName;
    }
    for (const Json& line : fields["lines"]) part.lines.push_back(ReadLine(line, rival, secondName));
    if (const Json* alternate = fields.Find("alternate")) {
        for (const Json& line : *alternate) part.alternateDialogue.push_back(ReadLine(line, rival, secondName));
    }
    fields.RefuseOthers();
    return part;
}

}  // namespace

SeriesStory LoadSeriesStory(int series, const std::vector<std::shared_ptr<Rival>>& rivals) {
    const Json file = LoadDataFile("story.json");
    const Json& entries = file["series" + std::to_string(series)];
    SeriesStory story;
    for (const Json& parts : entries) {
        // The size before the new element is added is this entry's position: the third entry finds
        // 2 and belongs to rivals[2].
        const std::size_t position = story.size();
        if (position >= rivals.size()) parts.Fail("the series has no rival at this place");
        const Rival& rival = *rivals[position];
        auto& rivalParts = story.emplace_back();
        for (const Json& part : parts) rivalParts.push_back(ReadPart(part, rival, rivals));
        // The manager uses one part number for both this list and storyPlayed, so the two must be
        // equally long.
        if (rivalParts.size() != rival.storyPlayed.size()) parts.Fail("needs one part for each of the rival's story parts");
    }
    return story;
}

}  // namespace zv
