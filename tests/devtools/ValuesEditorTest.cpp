// The values editor scene: how it starts from each state of its preset file and the database, and what its panels do
// to the test car and the tuned definitions.
#include <gmock/gmock.h>

#include <cmath>

#include "app/Components.h"
#include "cars/CarController.h"
#include "core/model/PartKinds.h"
#include "devtools/EditorDetails.h"
#include "devtools/EditorPanels.h"
#include "devtools/ValuesEditor.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiProbe.h"
#include "services/backend/Backend.h"
#include "services/backend/Database.h"
#include "services/backend/local/LocalBackend.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using enum CarModel;

std::size_t ModelIndex(CarModel model) {
    return std::size_t(std::ranges::find(Collection::carTypeInArray, model) - Collection::carTypeInArray.begin());
}

class ValuesEditorTest : public GameTest {
protected:
    ValuesEditorTest() {
        RegisterDevToolComponents();
        AddDevToolAssets();
        Scenario::GivePlayer();
        Log::KeepLines(Log::Level::Warning);
        Log::TakeKept();
    }

    // The presets this content gives: the stock one, one with the Octavia's last gear at 300 km/h, and that one
    // failing at the last model, after the Octavia's record has been applied.
    struct Presets {
        Presets() {
            GameContent content = LoadGameContent();
            ValuesEditorData preset = MakePreset(content, {});
            stock = preset.ToJson();
            preset.presetSavedCars[ModelIndex(Octavia)].gears.gears.back().speed = kTuned;
            tuned = preset.ToJson();
            EXPECT_LT(ModelIndex(Octavia), preset.presetSavedCars.size() - 1);
            preset.presetSavedCars.back().parts[std::size_t(CarParts::Turbo)].index = 999;
            halfway = preset.ToJson();
        }
        std::string stock, tuned, halfway;
    };
    static constexpr float kTuned = 300;

    static Path PresetFile() { return Path(Application::DataFolder().string() + "/ValuesEditor.json"); }
    static Database::Path Stored() { return {ValuesEditor::kPresetsNode, Data().nickname}; }
    static Database& TheDatabase() { return Backend::Current().GetDatabase(); }

    // The preset under the nickname, as the database reads it back; nothing for none.
    std::optional<std::string> InDatabase() {
        Run(0.5f);  // The editor's writes are not waited for.
        const std::optional<std::string> value = Await(TheDatabase().Read(Stored()));
        return value ? std::optional(ValuesEditorData::FromJson(*value).ToJson()) : std::nullopt;
    }

    ValuesEditor& Open() {
        if (Scenes::ActiveName() != "ValuesEditor") Scenes::LoadNow("ValuesEditor");
        EXPECT_TRUE(RunUntil([] { return ValuesEditor::instance && ValuesEditor::instance->playerCar; }));
        Run(0.5f);
        return *ValuesEditor::instance;
    }

    static float OctaviaTop() { return Data().stockCarCondition.Get(Octavia)->gearSet.gears.back().speed; }
    static EditorPannel& Hub() { return *ValuesEditor::instance->editorPannel; }
    static TextInput& Field(const std::string& path) { return *UiProbe::Find(path)->Get<TextInput>(); }

    // Types into a field by touch and ends the edit with the return key.
    void Type(const std::string& path, const std::string& text) {
        UiProbe::ScrollIntoView(*UiProbe::Find(path));
        Frames();
        Tap(path);
        TextInput& field = Field(path);
        while (!field.Text().empty()) Strike("backspace");
        Input::Push({.kind = InputEvent::Kind::Text, .text = text});
        Frames();
        Strike("return");
    }
};

TEST_F(ValuesEditorTest, StartsFromEachStateOfTheFileAndTheDatabase) {
    const Presets presets;
    enum class Expect { Nothing, Stock, Tuned, Halfway };
    const struct Case {
        const char* name;
        std::optional<std::string> file, stored;
        bool online, serverFails;
        float octaviaTop;  // 0: the stock value.
        Expect fileAfter, storedAfter;
        std::optional<std::string> kept;  // The file set aside.
    } cases[]{
        {"file good", presets.tuned, presets.stock, true, false, kTuned, Expect::Tuned, Expect::Stock},
        {"missing, a preset stored", {}, presets.tuned, true, false, kTuned, Expect::Tuned, Expect::Tuned},
        {"missing, nothing stored", {}, {}, true, false, 0, Expect::Stock, Expect::Stock},
        {"missing, offline", {}, {}, false, false, 0, Expect::Stock, Expect::Nothing},
        // A read that does not answer is no proof that nothing is stored: the stored preset stays, also when the
        // server answers again right after.
        {"missing, server failing", {}, presets.tuned, true, true, 0, Expect::Stock, Expect::Tuned},
        // Neither does a stored preset that fails to load: it stays as it is, the local file takes what applied.
        {"missing, stored one fails", {}, presets.halfway, true, false, kTuned, Expect::Tuned, Expect::Halfway},
        {"broken",
         "{\"presetSavedCars\": [",
         {},
         false,
         false,
         0,
         Expect::Stock,
         Expect::Nothing,
         "{\"presetSavedCars\": ["},
        {"failing halfway", presets.halfway, {}, false, false, kTuned, Expect::Tuned, Expect::Nothing, presets.halfway},
    };
    const auto text = [&](Expect what) -> std::optional<std::string> {
        switch (what) {
            case Expect::Stock: return presets.stock;
            case Expect::Tuned: return presets.tuned;
            case Expect::Halfway: return presets.halfway;
            default: return std::nullopt;
        }
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        RegisterDevToolComponents();
        AddDevToolAssets();
        std::filesystem::remove_all(Application::DataFolder() / "kept");
        for (const auto& entry : std::filesystem::directory_iterator(Application::DataFolder())) {
            if (entry.path().filename().string().starts_with("ValuesEditor.json"))
                std::filesystem::remove(entry.path());
        }
        if (c.file) WriteFileAtomically(PresetFile(), *c.file);
        Await(TheDatabase().Write(Stored(), c.stored ? *c.stored : "null"));
        const float stockTop = OctaviaTop();
        runtime->SetOnline(c.online);
        Server().SetConditions({.delaySeconds = c.serverFails ? 0.5f : 0, .failing = c.serverFails});
        Log::TakeKept();

        Scenes::LoadNow("ValuesEditor");
        Frames(3);  // The stored presets are being read.
        Server().SetConditions({});
        const ValuesEditor& editor = Open();
        EXPECT_EQ(editor.settingsCars.size(), Collection::carTypeInArray.size());
        EXPECT_EQ(OctaviaTop(), c.octaviaTop ? c.octaviaTop : stockTop);
        EXPECT_EQ(ReadFile(PresetFile()), text(c.fileAfter));

        std::optional<Path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(Application::DataFolder())) {
            if (entry.path() != PresetFile() && entry.path().filename().string().starts_with("ValuesEditor.json")) {
                kept = entry.path();
            }
        }
        const std::vector<std::string> lines = Log::TakeKept();
        if (c.kept) {
            ASSERT_TRUE(kept);
            EXPECT_EQ(ReadFile(*kept), c.kept);
            const std::string keptName = kept->filename().string();
            EXPECT_TRUE(std::ranges::any_of(
                lines, [&](const std::string& line) { return line.find(keptName) != std::string::npos; }))
                << "no line names " << keptName;
        } else {
            EXPECT_FALSE(kept);
        }

        runtime->SetOnline(true);
        EXPECT_EQ(InDatabase(), text(c.storedAfter));
    }
}

// Every model's definition goes out and comes back in a new game the same, its tuning included.
TEST_F(ValuesEditorTest, EveryModelComesBackAfterARestart) {
    ValuesEditor& editor = Open();
    for (const CarModel model : Collection::carTypeInArray) {
        editor.settingsCars.at(model)->gearSet.gears.back().speed += 11;
        for (const PartPtr& part : PresetPartList(Data(), model)) part->weight += 0.5f;
    }
    editor.SavePresetData();
    const std::string saved = *ReadFile(PresetFile());
    ASSERT_EQ(Collection::carTypeInArray.size(), 55u);

    Restart();
    RegisterDevToolComponents();
    AddDevToolAssets();
    const ValuesEditor& again = Open();
    EXPECT_EQ(MakePreset(Data(), again.settingsCars).ToJson(), saved);
    for (const auto& [model, car] : again.settingsCars)
        EXPECT_EQ(car, ModelDefinition(Data(), model)) << ToString(model);
}

TEST_F(ValuesEditorTest, ANewModelIsBuiltWithItsOwnNitrousAndTyres) {
    ValuesEditor& editor = Open();
    CarController& controller = *editor.playerCar->controller;
    const float amgTyres = controller.tyreScale;
    const Color built = UiProbe::Find("Build")->Get<Image>()->GetColor();
    const CarPtr& camaro = editor.settingsCars.at(Camaro);
    camaro->AddPart(Data().collection.carData2.Get(Camaro).GetAllOfType(CarParts::Nos).front());
    camaro->nos()->nosLimit = 3.5f;

    Hub().SelectedType(Camaro);
    EXPECT_NE(UiProbe::Find("Build")->Get<Image>()->GetColor(), built);
    Tap("Build");
    Frames();
    EXPECT_EQ(UiProbe::Find("Build")->Get<Image>()->GetColor(), built);
    EXPECT_EQ(controller.car, camaro);
    EXPECT_EQ(controller.noslimit, 3.5f);
    EXPECT_NE(controller.tyreScale, amgTyres);
}

// After a preset loads, the part editor shows the part's numbers from it and the build button says what is built.
TEST_F(ValuesEditorTest, LoadingAPresetRefreshesThePartEditorAndTheBuildButton) {
    ValuesEditor& editor = Open();
    editor.SavePresetData();
    Run(0.5f);
    Tap("PartTab");
    const PartPtr brake = Hub().partsDetailed->SelectedCustPart();
    ASSERT_TRUE(brake);
    Type("SpeedRow/Field", "7");
    EXPECT_EQ(brake->speed, 7);
    editor.ClickedName(ValuesEditor::kLoadFromPhone);
    Frames();
    EXPECT_EQ(brake->speed, 0);
    EXPECT_EQ(Hub().partsDetailed->SelectedCustPart(), brake);
    EXPECT_EQ(Field("SpeedRow/Field").Text(), "0");

    const Color built = UiProbe::Find("Build")->Get<Image>()->GetColor();
    Hub().SelectedType(Camaro);
    EXPECT_NE(UiProbe::Find("Build")->Get<Image>()->GetColor(), built);
    editor.ClickedName(ValuesEditor::kLoadFromPhone);
    Frames();
    EXPECT_EQ(Hub().selectedType, AMG_GT);
    EXPECT_EQ(UiProbe::Find("Build")->Get<Image>()->GetColor(), built);
}

// Showing a value never changes it: a slider takes what it can show, the value stays until the slider moves.
TEST_F(ValuesEditorTest, ValuesBeyondTheSlidersStayUntilTheSliderMoves) {
    Open();
    Tap("CarTab");
    const CarPtr amg = Hub().SelectedCar();
    Type("Gear1/Torque", "99999");
    EXPECT_EQ(amg->gearSet.gears[1].torque, 99999);
    Hub().SelectedType(Camaro);
    Hub().SelectedType(AMG_GT);
    EXPECT_EQ(amg->gearSet.gears[1].torque, 99999);
    EXPECT_EQ(Field("Gear1/Torque").Text(), "99999");
    // Every authored torque fits its slider, and showing its car cuts none back.
    std::map<CarModel, std::vector<float>> torques;
    for (const auto& [model, car] : ValuesEditor::instance->settingsCars) {
        for (const Gears::Gear& gear : car->gearSet.gears) torques[model].push_back(gear.torque);
    }
    for (const auto& [model, car] : ValuesEditor::instance->settingsCars) {
        Hub().SelectedType(model);
        std::vector<float> shown;
        for (const Gears::Gear& gear : car->gearSet.gears) shown.push_back(gear.torque);
        EXPECT_EQ(shown, torques[model]) << ToString(model);
    }

    Hub().SelectedType(AMG_GT);
    Tap("PartTab");
    const PartPtr brake = Hub().partsDetailed->SelectedCustPart();
    Type("SpeedRow/Field", "500");
    EXPECT_EQ(brake->speed, 500);
    EXPECT_EQ(UiProbe::Find("SpeedRow/Slider")->Get<Slider>()->GetValue(), 100);
    UiProbe::Find("SpeedRow/Slider")->Get<Slider>()->SetValue(50);
    EXPECT_EQ(brake->speed, 50);
}

// A new gear reaches no speed; shifted into it, the test car idles.
TEST_F(ValuesEditorTest, ANewGearLeavesTheEngineIdling) {
    ValuesEditor& editor = Open();
    Tap("CarTab");
    const int forward = int(Hub().SelectedCar()->gearSet.gears.size()) - 1;
    Type("GearCount", std::to_string(forward + 1));
    ASSERT_EQ(Hub().SelectedCar()->gearSet.gears.size(), std::size_t(forward + 2));
    EXPECT_EQ(Hub().SelectedCar()->gearSet.gears.back().speed, 0);
    CarController& controller = *editor.playerCar->controller;
    controller.currentGear = forward + 1;
    Run(0.5f);
    EXPECT_TRUE(std::isfinite(controller.engineRPM));
    EXPECT_GE(controller.engineRPM, 1000);
}

}  // namespace
}  // namespace zv
