// The commands that let a script begin in any scene with any game, and check the game's figures.
#include "StateCommands.h"

#include <algorithm>
#include <cstdio>

#include "app/Scenario.h"
#include "core/shell/LoadingAndUnloading.h"
#include "engine/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"

namespace zv::play {
namespace {

constexpr char kGivenPrefix[] = "given:";

// Before any scene has run, the game continues from the data folder's save.
GameData& State() {
    if (!GameData::gameData) {
        Scenario::StartServices();
        Scenario::ContinueGame();
    }
    return *GameData::gameData;
}

// A whole number of the game state: `given NAME N` sets it, and `NAME N` is a condition.
struct Figure {
    Figure(const std::string& name, int (*get)(const GameData&), void (*set)(GameData&, int)) {
        Given(name, [set](GameData& game, Words& words) { set(game, words.Int()); });
        Condition(name, [get](Words& words) { return [get, value = words.Int()] { return get(State()) == value; }; });
    }
};

const Figure coins(
    "coins", [](const GameData& game) { return game.progress.Coins(); },
    [](GameData& game, int value) { game.progress.SetCoins(game.cointemp = value); });
const Figure diamonds(
    "diamonds", [](const GameData& game) { return game.progress.Diamonds(); },
    [](GameData& game, int value) { game.progress.SetDiamonds(game.diamondtemp = value); });
const Figure level(
    "level", [](const GameData& game) { return game.progress.xp; },
    [](GameData& game, int value) {
        game.progress.xp = value;
        game.SetLevelSpeeds();
    });
const Figure score(
    "score", [](const GameData& game) { return game.progress.onlineScore; },
    [](GameData& game, int value) {
        game.progress.onlineScore = game.tempScore = value;
        game.currentRank = game.GetRank();
    });

const Given player("player", [](GameData&, Words&) { Scenario::GivePlayer(); });
// The save file is replaced by something that is no save, as a damaged disk would leave it; the next read finds it.
// Unlike the other givens, it saves nothing afterwards.
const Command unreadableSave(kGivenPrefix + std::string("unreadable-save"), [](Session&, Words&) {
    WorkQueue::DrainAll();
    WriteFileAtomically(State().SaveFilePath(), "01101110 01101111 not a save");
});
// A file of the data folder, by its name there; a script may not reach outside the folder.
Path DataFile(const std::string& name) {
    const Path relative = Path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw std::runtime_error("'" + name + "' is no file of the data folder");
    }
    return Application::DataFolder() / relative;
}

// given file ValuesEditor.json "not a preset": the file holds exactly this text from now on.
const Command file(kGivenPrefix + std::string("file"), [](Session&, Words& words) {
    const Path path = DataFile(words.Text());
    State();
    WorkQueue::DrainAll();
    WriteFileAtomically(path, words.Text());
});
// file ValuesEditor.json.broken "not a preset": the file is there and holds exactly this text.
const Condition fileHolds("file", [](Words& words) {
    return [path = DataFile(words.Text()), wanted = words.Text()] { return ReadFile(path) == wanted; };
});

const Given car("car", [](GameData&, Words& words) { Scenario::GiveCar(ReadEnum<CarModel>(words, kCarModelCount)); });
const Given fullGarage("full-garage", [](GameData&, Words&) { Scenario::FillGarage(); });
const Given units("units", [](GameData& game, Words& words) {
    game.kmphMph = words.Text() == "mph" ? Kmph_Mph::mph : Kmph_Mph::kmph;
});
const Given map("map", [](GameData& game, Words& words) { game.selectedMap = ReadEnum<MapNames>(words, kMapCount); });

// given player, given coins 100, ...
const Command given("given", [](Session& session, Words& words) {
    std::vector<std::string> line{kGivenPrefix + words.Text()};
    while (!words.AtEnd()) line.push_back(words.Text());
    Words rest(line);
    RunCommand(session, rest);
});

// As if the curtain had just opened on that scene.
const Command open("open", [](Session& session, Words& words) {
    State();
    Time::SetScale(1);
    Scenes::LoadNow(words.Text());
    session.Frame();
    LoadingAndUnloading::instance->Load();
    session.Frame();
});

const Condition selectedCar("car", [](Words& words) {
    return [model = ReadEnum<CarModel>(words, kCarModelCount)] {
        const CarPtr selected = State().SelectedCar();
        return selected && selected->type == model;
    };
});

// One line of the figures that a save must keep together, at once on stdout: the kill test compares them with the save
// that a kill leaves behind.
const Command state("state", [](Session&, Words&) {
    const GameData& game = State();
    const CarPtr car = game.SelectedCar();
    const Color paint = car && car->body ? car->body->color : Color::clear;
    const auto cars = std::ranges::count_if(game.garageSpaces, [](const CarPtr& slot) { return slot != nullptr; });
    fmt::print(
        "state coins={} diamonds={} wins={} losses={} level={} cars={} health={:.1f} paint={:.3f},{:.3f},{:.3f} "
        "owner={}\n",
        game.progress.Coins(), game.progress.Diamonds(), game.progress.playerWins, game.progress.playerLosses,
        game.progress.xp, cars, car ? car->engineHealth : 0.0f, paint.r, paint.g, paint.b,
        game.loginType == LoginType::google ? "account" : "guest");
    std::fflush(stdout);
});

}  // namespace

Given::Given(const std::string& name, std::function<void(GameData&, Words&)> apply) {
    Command(kGivenPrefix + name, [apply = std::move(apply)](Session&, Words& words) {
        apply(State(), words);
        State().SaveData();
    });
}

}  // namespace zv::play
