// The developers' program: the game in its window with the values editor, the on-screen log and the developer panel in
// the menu, or, with --opponent-data, the opponent data generator alone. Never installed.
#include "app/Components.h"
#include "app/Launch.h"
#include "app/Options.h"
#include "app/Scenario.h"
#include "core/content/GameContent.h"
#include "core/shell/LoadingAndUnloading.h"
#include "devtools/OpponentDataCreator.h"
#include "engine/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolderLock.h"

namespace zv {
namespace {

constexpr char kProgramName[] = "Zorvane-dev";  // Its saves stay apart from the game's.
constexpr char kEditorScene[] = "ValuesEditor";

// From the editor its Menu button leads into the game, with the tuning live for the rest of the run.
void OpenEditor(Game&) {
    AddDevToolOverlays();
    Scenario::StartServices();
    Scenario::ContinueGame();
    Scenes::LoadNow(kEditorScene);
    LoadingAndUnloading::instance->Load();
}

// Writes the files into the data folder, which no copy of the program may use meanwhile.
void MakeOpponentData(const Path& dataFolder) {
    try {
        const DataFolderLock lock(dataFolder);
        const GameContent content = LoadGameContent();
        OpponentDataCreator creator;
        creator.folder = dataFolder;
        creator.CreateData(content.collection, content.stockCarCondition);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("No opponent data was made: {}", error.what()));
    }
    fmt::print("The opponent data is in {}\n", (dataFolder / "All_Data.json").string());
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    using namespace zv;
    GameOptions options;
    bool fullscreen = false, opponentData = false;
    CLI::App command("Zorvane for its developers: the values editor, then the game with the tuning live.", "zorvane-dev");
    AddGameOptions(command, options);
    command.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 switches)");
    command.add_flag_callback(
        "--offline", [&] { options.runtime.online = false; }, "Play as if there were no network");
    command.add_flag("--opponent-data", opponentData,
                     "Write every combination of each model's performance parts with its top speed into the data "
                     "folder (All_Data.json, AllCarStockTopSpeed.txt), without a window, and quit");
    CLI11_PARSE(command, argc, argv);

    try {
        RegisterDevToolComponents();
        AddDevToolAssets();
        if (opponentData) {
            const Path folder =
                options.runtime.dataFolder.empty() ? Platform::UserDataFolder(kProgramName) : options.runtime.dataFolder;
            MakeOpponentData(folder);
        } else {
            RunInWindow(std::move(options), {.title = "Zorvane for developers",
                                             .programName = kProgramName,
                                             .fullscreen = fullscreen,
                                             .firstScene = kEditorScene,
                                             .open = OpenEditor});
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
