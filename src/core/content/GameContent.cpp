/*
 * Gathers all authored content into one `GameContent`, either directly or on a worker thread
 * started ahead of time. A preload leaves its result in a shared future, which the next
 * `TakeGameContent` moves out and waits for; with no future to take, it loads on the calling
 * thread. A mutex guards that future, as both functions change it.
 */
#include "core/content/GameContent.h"

#include <future>
#include <mutex>

#include "core/content/CarContent.h"
#include "core/content/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

// Takes its own copy of the reader, so the keys asked for are tracked for each level alone. The
// values are given by position and must follow the member order of `XPData`.
GamePlayProgress::XPData ReadLevel(Fields fields) {
    const GamePlayProgress::XPData row{fields.Positive("range"), fields.Positive("quartermile"),
                                       fields.Positive("halfmile"), fields.Positive("oneMile"),
                                       fields.Positive("togue")};
    fields.RefuseOthers();
    return row;
}

void LoadProgression(GameContent& content) {
    const Json file = LoadDataFile("progression.json");
    for (const Json& level : file["levels"]) content.XPDatas.push_back(ReadLevel(Fields(level)));
    content.opponentSpeedSettingCurve = Curve::FromJson(file["opponentSpeedSettingCurve"]);
}

// {"folder": "ranks", "count": 14} stands for "ranks/0" to "ranks/13".
std::vector<Picture> ReadNumberedPictures(const Json& set) {
    std::vector<Picture> pictures;
    for (int i = 0; i < set["count"].Int(); ++i) pictures.push_back({set["folder"].String() + "/" + std::to_string(i)});
    return pictures;
}

std::vector<std::string> ReadNames() {
    constexpr std::size_t kOnlineOnly = 300;  // Offline opponents leave out as many.
    const Path file = AssetPath("data/namesDataset.txt");
    std::vector<std::string> names = Split(ReadAsset(file), "\n");
    // Exactly 300 names are refused too, since offline opponents would have none left.
    if (names.size() <= kOnlineOnly) {
        throw AssetError(fmt::format("{}: expected more than {} names, one a line", file.string(), kOnlineOnly));
    }
    return names;
}

void LoadPresentation(GameContent& content) {
    const Json file = LoadDataFile("presentation.json");
    // Goes through the enum and not the file, so each class needs a colour there and the list
    // follows the enum's order.
    for (int i = 0; i < kCarClassCount; ++i) {
        const auto carClass = static_cast<CarClass>(i);
        content.calssColors.push_back({file["classColors"][ToString(carClass)].AsColor(), carClass});
    }
    for (const Json& color : file["stageColors"]) content.carPartsStageCol.push_back(color.AsColor());
    content.rankSprites = ReadNumberedPictures(file["ranks"]);
    content.avatarPics = ReadNumberedPictures(file["avatars"]);
    for (int i = 0; i < kMapCount; ++i) {
        const auto map = static_cast<MapNames>(i);
        content.mapButtonSprites.Add(map, {Replace(file["mapButtons"].String(), "{map}", ToString(map))});
    }
    for (const Json& layer : file["carSortingLayers"]) content.carSortingLayers.push_back(layer.String());
    content.avatarNames = ReadNames();
}

std::mutex preloadMutex;
std::future<GameContent> preloaded;

}  // namespace

GameContent LoadGameContent() {
    GameContent content;
    LoadCars(content);
    LoadRivals(content);
    LoadProgression(content);
    LoadPresentation(content);
    return content;
}

void PreloadGameContent() {
    const std::scoped_lock lock(preloadMutex);
    // While a copy is waiting, a second call does nothing. After it is taken, the future is no
    // longer valid and a new load may start. A copy that nobody takes is waited for at exit,
    // because a future from `std::async` blocks when destroyed.
    if (!preloaded.valid()) preloaded = std::async(std::launch::async, LoadGameContent);
}

GameContent TakeGameContent() {
    std::future<GameContent> taken;
    {
        const std::scoped_lock lock(preloadMutex);
        // Only the move happens under the lock. Waiting for the result inside it would hold up
        // every other caller until the load ends.
        taken = std::move(preloaded);
    }
    return taken.valid() ? taken.get() : LoadGameContent();
}

}  // namespace zv
