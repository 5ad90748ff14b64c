// The developers' values editor: tunes the live stock cars and catalogue parts while a test car drives, and keeps the
// tuning as a preset in a local file and in the backend's database under the player's nickname.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/Car.h"
#include "devtools/ValuesEditorData.h"
#include "engine/scene/Component.h"
#include "engine/time/Task.h"
#include "race/RaceTypes.h"
#include "race/hud/HudReadings.h"

namespace zv {

class Animator;
class CameraMovement;
class CarController;
class CarManagement;
class Counter;
class EditorPannel;
class Image;
class Label;
class PlayerInput;
struct CarControllerRequarements;
struct Map;

// The live readout of the test car: six figures, cut to two decimals.
class LogTable : public Component {
public:
    void Bind(Binder& bind) override;
    void UpdateValues(float engineRpm, float kmph, const std::string& gear, float gearTorque, float gearTopSpeed);

    Ref<Label> rpm, speedkmph, speedmph, cGear, torque, topspeed;
};

class ValuesEditor : public Component {
public:
    static constexpr char kPresetsNode[] = "Custamizing values";
    static constexpr char kLoadFromPhone[] = "Load from phone";

    static inline Ref<ValuesEditor> instance;

    void Bind(Binder& bind) override;

    // Presets. `LoadData` without a record reads the local file; false when anything failed, the changes made so far
    // staying. A local file that fails is set aside first, and the log names the copy.
    bool LoadData(const std::optional<ValuesEditorData>& record = std::nullopt);
    void SavePresetData();
    void LoadDataFromFirebase();
    void PopulateSavedPeople();
    void ClickedName(const std::string& name);
    void LoadFromDatabaseEditor();
    void DeleteFromDataBase();
    void LoadValuesInEditor() { CheckInternetConnectivity(); }
    bool CheckInternetConnectivity();
    void UploadNames(const std::string& kindName, const std::vector<std::string>& partNames) const;

    // The test car.
    void BuildCar();
    void UpdateBuildBtn();
    void ChangeScene(const std::string& sceneName);
    void DisplayHUDStats(const HudReadings& readings) { Readings(readings); }
    void NosUpdated(float level) { nosUpdater(level); }

    Event<const HudReadings&> Readings;  // The test car's gauges, every frame.
    Event<float> nosUpdater;             // Its nitrous tank, 0..1.

    SettingsCars settingsCars;
    bool isconnected = false;
    std::optional<std::string> dataSnapshot;  // The raw JSON of every stored preset, as last read.
    std::shared_ptr<Map> currentmap;
    int numOfCarsPos = 0;
    std::vector<Track> track;
    std::shared_ptr<IngameCars> playerCar;
    CarModel buldedcar = CarModel::AMG_GT;
    std::string dataPath = "/ValuesEditor.json", loadInEditorFrom, DeleteValueName;

    Ref<EditorPannel> editorPannel;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Task StartUp();
    Task ReadPresets(bool* answered);
    Task LoadIntoCatalogue();
    void SaveLocally(const std::string& json) const;
    void UploadPreset(const std::string& json);
    bool ApplyLocalFile();
    void SetUpRoad();
    void PlaceAndFillCar();
    Node& AddToCanvas(const Prefab& prefab, int siblingIndex);
    void ShowReadout();

    Ref<Node> canvasTrans;
    Ref<PlayerInput> input;
    std::vector<PrefabPtr> huds;  // By category: tuner, muscle, exotic.
    PrefabPtr carStn, clockPrefab;
    Ref<CameraMovement> cameraMovement;
    Ref<Animator> cameraAnimator;
    float rightRegion = 0, leftRegion = 0, upRegion = 0, downRegion = 0;
    MapNames shipyard = MapNames::ShipYard;
    Ref<Image> buildBtnImage;
    Color carbuldedColor = Color::white, carnotBuldedColor = Color::white;
    Ref<LogTable> logTable;
    Ref<Node> peopleListData, peopleListDataCondent;
    PrefabPtr nameButton;

    std::shared_ptr<CarControllerRequarements> requarements;
    Ref<Node> hudInstance;
    Ref<Counter> clock;
    TaskHandle loadFromDataBaseCorutine, reading;
};

}  // namespace zv
