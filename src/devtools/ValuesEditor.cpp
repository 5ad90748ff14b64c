// The values editor's presets: the local file, the copies in the database, and start-up.
#include "devtools/ValuesEditor.h"

#include <fmt/format.h>

#include "core/state/GameData.h"
#include "devtools/EditorPanels.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/PlayerInput.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/camera/CameraMovement.h"
#include "race/start/Counter.h"
#include "services/backend/Backend.h"
#include "services/backend/Database.h"

namespace zv {
namespace {

// Database keys may not hold these, nor begin or end with a space.
bool IsValidKey(const std::string& key) {
    constexpr std::size_t kLongestKey = 256;
    // The length is counted in bytes, so a name in a non-Latin script reaches the limit with fewer
    // characters.
    if (key.empty() || key.size() > kLongestKey || key.front() == ' ' || key.back() == ' ') return false;
    return std::ranges::none_of(key, [](char c) {
        // Where `char` is signed, the bytes of non-ASCII letters are negative; without `c >= 0`
        // they would be taken for control characters and refused.
        return (c >= 0 && c < ' ') || std::string_view(".$#[]/").find(c) != std::string_view::npos;
    });
}

Database& TheDatabase() {
    return Backend::Current().GetDatabase();
}

// Writes and removals are not waited for, but a failure still reaches the log.
Task WarnOnFailure(Future<> done, std::string what) {
    // Both arguments are taken by value, because the coroutine can still be waiting after its
    // caller has returned and its temporaries are gone.
    try {
        co_await done;
    } catch (const std::exception& error) {
        Log::Warn("[ValuesEditor] {}: {}", what, error.what());
    }
}

// The data folder's path with the name appended as text: "/x" stays inside the folder.
Path InDataFolder(const std::string& name) {
    return Path(Application::DataFolder().string() + name);
}

}  // namespace

void LogTable::Bind(Binder& bind) {
    bind.Field("rpm", rpm);
    bind.Field("speedkmph", speedkmph);
    bind.Field("speedmph", speedmph);
    bind.Field("cGear", cGear);
    bind.Field("torque", torque);
    bind.Field("topspeed", topspeed);
}

void LogTable::UpdateValues(float engineRpm, float kmph, const std::string& gear, float gearTorque,
                            float gearTopSpeed) {
    constexpr float kMilesPerKilometre = 0.621371f;
    // The speed comes in as km/h and is converted here for the second label: 100 km/h gives
    // 62.1371 mph before it is shortened.
    rpm->SetText(TwoDecimals(engineRpm));
    speedkmph->SetText(TwoDecimals(kmph));
    speedmph->SetText(TwoDecimals(kmph * kMilesPerKilometre));
    cGear->SetPlainText(gear);
    torque->SetText(TwoDecimals(gearTorque));
    topspeed->SetText(TwoDecimals(gearTopSpeed));
}

void ValuesEditor::Bind(Binder& bind) {
    bind.Optional("dataPath", dataPath);
    bind.Optional("loadInEditorFrom", loadInEditorFrom);
    bind.Optional("DeleteValueName", DeleteValueName);
    bind.Field("canvasTrans", canvasTrans);
    bind.Field("input", input);
    bind.Field("huds", huds);
    bind.Field("carStn", carStn);
    bind.Field("clockPrefab", clockPrefab);
    bind.Field("cameraMovement", cameraMovement);
    bind.Field("cameraAnimator", cameraAnimator);
    bind.Field("editorPannel", editorPannel);
    bind.Optional("rightRegion", rightRegion);
    bind.Optional("leftRegion", leftRegion);
    bind.Optional("upRegion", upRegion);
    bind.Optional("downRegion", downRegion);
    bind.Field("buildBtnImage", buildBtnImage);
    bind.Optional("carbuldedColor", carbuldedColor);
    bind.Optional("carnotBuldedColor", carnotBuldedColor);
    bind.Field("logTable", logTable);
    bind.Field("peopleListData", peopleListData);
    bind.Field("peopleListDataCondent", peopleListDataCondent);
    bind.Field("nameButton", nameButton);
    bind.Action("SavePresetData", this, &ValuesEditor::SavePresetData);
    bind.Action("LoadDataFromFirebase", this, &ValuesEditor::LoadDataFromFirebase);
    bind.Action("BuildCar", this, &ValuesEditor::BuildCar);
    bind.Action<std::string>("ChangeScene", [this](const std::string& name) { ChangeScene(name); });
    bind.Action("LoadFromDatabaseEditor", this, &ValuesEditor::LoadFromDatabaseEditor);
    bind.Action("DeleteFromDataBase", this, &ValuesEditor::DeleteFromDataBase);
    bind.Action("LoadValuesInEditor", this, &ValuesEditor::LoadValuesInEditor);
}

void ValuesEditor::Awake() {
    instance = this;
    GameData::gameData->currentScene = GameScene::ValuesEditor;
}

void ValuesEditor::Start() {
    settingsCars.clear();
    // Start-up may wait for the database, so frames can pass before the car exists. `BuildCar` and
    // `ShowReadout` check `playerCar` for that reason.
    StartTask(StartUp());
}

void ValuesEditor::OnDestroy() {
    // An editor that has since taken over `instance` keeps it when this one goes away.
    if (instance.Get() == this) instance = nullptr;
}

// A stored preset is taken only from a read that answered; one that fails to apply, or a read that did not answer,
// leaves the database alone, so that a designer's stored work is never replaced by stock values.
Task ValuesEditor::StartUp() {
    // The sources are tried in order: the local file, then the preset stored under the nickname,
    // then the values the game holds now. The first one that works ends the search.
    if (!LoadData()) {
        if (CheckInternetConnectivity()) {
            bool answered = false;
            peopleListData->SetActive(true);
            // `answered` lives in this coroutine's frame, which stays alive while it waits, so
            // `ReadPresets` can write through the pointer.
            co_await ReadPresets(&answered);
            const std::string nickname = GameData::gameData->nickname;
            std::optional<std::string> stored;
            // An answer can also be that nothing is stored; `dataSnapshot` is then empty, `stored`
            // stays empty, and the current values are uploaded below as a first preset.
            if (answered && dataSnapshot) {
                const Json all = Json::Parse(*dataSnapshot);
                if (const Json* mine = all.IsObject() ? all.Find(nickname) : nullptr) stored = mine->Dump();
            }
            if (stored) {
                std::optional<ValuesEditorData> record;
                try {
                    record = ValuesEditorData::FromJson(*stored);
                } catch (const std::exception& error) {
                    Log::Warn("[ValuesEditor] The preset stored for {} is unreadable: {}", nickname, error.what());
                }
                // `record` is empty when parsing failed, so unreadable and inapplicable presets
                // take the same branch, which writes the local file alone.
                if (record && LoadData(record)) {
                    SavePresetData();
                } else {
                    SaveLocally(MakePreset(*GameData::gameData, settingsCars).ToJson());
                }
            } else {
                const std::string json = MakePreset(*GameData::gameData, settingsCars).ToJson();
                SaveLocally(json);
                if (answered) UploadPreset(json);
                // Reads back the file just written, so these values go through the same
                // `ApplyPreset` path as any local preset.
                LoadData();
            }
        } else {
            SavePresetData();
            LoadData();
        }
    }
    // The road comes first: `PlaceAndFillCar` fills the `playerCar` and uses the `track` that
    // `SetUpRoad` creates.
    SetUpRoad();
    PlaceAndFillCar();
    editorPannel->Load();
}

bool ValuesEditor::LoadData(const std::optional<ValuesEditorData>& record) {
    // A given record is applied without touching the local file, and its failure sets nothing
    // aside.
    if (record) {
        try {
            ApplyPreset(*record, *GameData::gameData, settingsCars);
            return true;
        } catch (const std::exception& error) {
            Log::Warn("[ValuesEditor] The preset could not be applied: {}", error.what());
            return false;
        }
    }
    return ApplyLocalFile();
}

bool ValuesEditor::ApplyLocalFile() {
    const Path file = InDataFolder(dataPath);
    std::optional<std::string> text;
    try {
        text = ReadFile(file);
    } catch (const std::exception& error) {
        Log::Warn("[ValuesEditor] {}", error.what());
    }
    // Without text there is nothing to judge, so the file stays where it is. Just a file that was
    // read but could not be used is moved.
    if (!text) return false;
    try {
        ApplyPreset(ValuesEditorData::FromJson(*text), *GameData::gameData, settingsCars);
        return true;
    } catch (const std::exception& error) {
        try {
            // Moving the file frees its path: `StartUp` goes on to save a preset under the same
            // name, which would otherwise overwrite the broken one.
            const Path kept = SetFileAside(file, "broken");
            // The kept copy first: the on-screen log cuts long lines.
            Log::Error("[ValuesEditor] The preset is kept as {}: it could not be loaded ({})", kept.filename().string(),
                       error.what());
        } catch (const std::exception& aside) {
            Log::Error("[ValuesEditor] The preset could not be loaded ({}) nor set aside ({})", error.what(),
                       aside.what());
        }
        return false;
    }
}

void ValuesEditor::SavePresetData() {
    // Refreshes `isconnected`, which decides below whether the same JSON also goes to the
    // database.
    CheckInternetConnectivity();
    const std::string json = MakePreset(*GameData::gameData, settingsCars).ToJson();
    SaveLocally(json);
    if (isconnected) UploadPreset(json);
}

void ValuesEditor::SaveLocally(const std::string& json) const {
    try {
        WriteFileAtomically(InDataFolder(dataPath), json);
    } catch (const std::exception& error) {
        // The failure ends here as a warning, so a caller still goes on to its upload.
        Log::Warn("[ValuesEditor] The preset could not be saved: {}", error.what());
    }
}

void ValuesEditor::UploadPreset(const std::string& json) {
    const std::string nickname = GameData::gameData->nickname;
    // The nickname becomes one key of the path. A name such as "a/b" or "a.b" is refused here,
    // after the local save has been tried.
    if (!IsValidKey(nickname)) {
        Log::Warn("[ValuesEditor] \"{}\" cannot name a stored preset; it was saved on this device only", nickname);
        return;
    }
    StartTask(WarnOnFailure(TheDatabase().Write({kPresetsNode, nickname}, json), "The preset could not be uploaded"));
}

bool ValuesEditor::CheckInternetConnectivity() {
    // Stores the state and returns it in one step; callers use either the result or the field.
    return isconnected = Application::IsOnline();
}

void ValuesEditor::LoadDataFromFirebase() {
    CheckInternetConnectivity();
    if (isconnected) {
        peopleListData->SetActive(true);
        RestartTask(reading, ReadPresets(nullptr));
    } else if (dataSnapshot) {
        peopleListData->SetActive(true);
        PopulateSavedPeople();
    }
}

// Separates "no answer" from "an answer with nothing stored": both leave `value` empty, but `ok`
// is true for the second. The button passes null because it has no use for the difference.
Task ValuesEditor::ReadPresets(bool* answered) {
    Future<std::optional<std::string>> read = TheDatabase().Read({kPresetsNode});
    std::optional<std::string> value;
    bool ok = false;
    try {
        value = co_await read;
        ok = true;
    } catch (const std::exception& error) {
        Log::Warn("[ValuesEditor] The stored presets could not be read: {}", error.what());
    }
    if (answered) *answered = ok;
    // A failed or empty read keeps the earlier snapshot and the buttons made from it.
    if (ok && value) {
        dataSnapshot = std::move(value);
        PopulateSavedPeople();
    }
}

void ValuesEditor::PopulateSavedPeople() {
    Json all;
    try {
        // `dataSnapshot` must hold a value here; both callers see to that. Parsing comes before
        // the old buttons are destroyed, so unreadable text leaves the list as it was.
        all = Json::Parse(*dataSnapshot);
    } catch (const JsonError& error) {
        Log::Warn("[ValuesEditor] The stored presets are unreadable: {}", error.what());
        return;
    }
    if (!all.IsObject()) return;
    peopleListDataCondent->DestroyChildren();
    const auto add = [this](const std::string& name) {
        nameButton->Instantiate(&*peopleListDataCondent).Get<EditorNameButton>()->SetUp(name, *this);
    };
    for (const std::string& key : all.Keys()) add(key);
    // The entry for the local file comes after the stored names: presets "a" and "b" give three
    // buttons.
    add(kLoadFromPhone);
}

void ValuesEditor::ClickedName(const std::string& name) {
    // The button's text is all that tells the two sources apart, so the label must be the same
    // constant that `PopulateSavedPeople` adds.
    if (name == kLoadFromPhone) {
        LoadData();
    } else if (dataSnapshot) {
        try {
            LoadData(ValuesEditorData::FromJson(Json::Parse(*dataSnapshot)[name].Dump()));
        } catch (const std::exception& error) {
            Log::Warn("[ValuesEditor] The preset of {} is unreadable: {}", name, error.what());
        }
    }
    // Runs after a failure too, since a preset that stopped halfway may already have changed some
    // of the values on show.
    editorPannel->Load();
    peopleListData->SetActive(false);
}

void ValuesEditor::LoadFromDatabaseEditor() {
    RestartTask(loadFromDataBaseCorutine, LoadIntoCatalogue());
}

// Designers keep a catalogue's names in "/carParss.txt", one heading for each run of parts of one kind.
Task ValuesEditor::LoadIntoCatalogue() {
    if (!IsValidKey(loadInEditorFrom)) {
        Log::Warn("[ValuesEditor] \"{}\" names no stored preset", loadInEditorFrom);
        co_return;
    }
    Future<std::optional<std::string>> read = TheDatabase().Read({kPresetsNode, loadInEditorFrom});
    std::optional<std::string> value;
    try {
        value = co_await read;
    } catch (const std::exception& error) {
        Log::Warn("[ValuesEditor] The preset of {} could not be read: {}", loadInEditorFrom, error.what());
    }
    // A failed read and a missing preset both end here, before the names file is touched.
    if (!value) co_return;
    try {
        const ValuesEditorData preset = ValuesEditorData::FromJson(*value);
        const GameContent& content = *GameData::gameData;
        // Comes before the removal below, so that an exception here leaves the old names file in
        // place.
        FitPresetCars(preset, content, nullptr);
        const Path names = InDataFolder("/carParss.txt");
        // The names are written by appending, so the old file has to go first or the new list
        // would follow it.
        std::filesystem::remove(names);
        // Cars are matched by position: entry i of the preset belongs to entry i of
        // `carTypeInArray`, and the shorter list sets the end.
        for (std::size_t i = 0; i < preset.cars.size() && i < Collection::carTypeInArray.size(); ++i) {
            const CarModel model = Collection::carTypeInArray[i];
            AppendToFile(names, fmt::format("\n{}", ToString(model)));
            const PartList parts = PresetPartList(content, model);
            int kind = int(CarParts::Body);
            std::vector<std::string> run;
            const std::vector<PerformanceValues>& values = preset.cars[i].custparts;
            for (std::size_t j = 0; j < values.size(); ++j) {
                // A change of kind closes the run. For Body, Body, Brake the third part writes the
                // Body heading with its two names and starts a new run, which the call after the
                // loop writes.
                if (values[j].partType != kind) {
                    UploadNames(std::string(ToString(CarParts(kind))), run);
                    kind = values[j].partType;
                    run.clear();
                }
                run.push_back(values[j].name);
                // Guards the index below, as values and catalogue parts are paired by position.
                // The parts already set keep their new values, and the run in hand is not written.
                if (j >= parts.size()) throw PresetError(fmt::format("{} has fewer parts", ToString(model)));
                ApplyPartValue(values[j], *parts[j]);
            }
            // No change of kind follows the last run, so it is written here.
            UploadNames(std::string(ToString(CarParts(kind))), run);
        }
    } catch (const std::exception& error) {
        Log::Warn("[ValuesEditor] Loading {} into the catalogue stopped: {}", loadInEditorFrom, error.what());
    }
}

void ValuesEditor::UploadNames(const std::string& kindName, const std::vector<std::string>& partNames) const {
    // Adds to the local text file; nothing is sent to the database. Each piece begins with its
    // line break instead of ending with one, so headings at one tab and names at two follow on
    // from the model's line.
    std::string text = "\n\t" + kindName;
    for (const std::string& name : partNames) text += "\n\t\t" + name;
    AppendToFile(InDataFolder("/carParss.txt"), text);
}

void ValuesEditor::DeleteFromDataBase() {
    std::vector<std::string> path;
    // The path is taken from the database's root and `kPresetsNode` is not added, so a preset "x"
    // is given as "Custamizing values/x", which splits into two keys.
    for (const std::string& key : Split(DeleteValueName, "/")) path.push_back(key);
    if (path.empty()) return;
    StartTask(WarnOnFailure(TheDatabase().Remove(path), DeleteValueName + " could not be removed"));
}

}  // namespace zv
