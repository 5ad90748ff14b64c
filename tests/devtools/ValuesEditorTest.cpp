// The values editor scene: how it starts from each state of its preset file and the database, and what its panels do
// to the test car and the tuned definitions.
#include <gmock/gmock.h>

#include <cmath>
#include <thread>

#include "app/Components.h"
#include "cars/CarController.h"
#include "core/model/PartKinds.h"
#include "devtools/DebugLogScript.h"
#include "devtools/EditorDetails.h"
#include "devtools/EditorPanels.h"
#include "devtools/ValuesEditor.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiProbe.h"
#include "missions/MissionEvents.h"
#include "services/backend/Backend.h"
#include "services/backend/Database.h"
#include "services/backend/local/LocalBackend.h"
#include "support/GameTest.h"

namespace zv {
namespace {

using enum CarModel;

// A model that is not listed gives the array's size, one past the last valid index, so callers may
// index with the result only for a listed model.
std::size_t ModelIndex(CarModel model) {
    return std::size_t(std::ranges::find(Collection::carTypeInArray, model) - Collection::carTypeInArray.begin());
}

// Registers the developer tools' components and assets on top of the game fixture. A test that
// calls Restart() has to repeat those two calls before it opens the editor again.
class ValuesEditorTest : public GameTest {
protected:
    ValuesEditorTest() {
        RegisterDevToolComponents();
        AddDevToolAssets();
        Scenario::GivePlayer();
        Log::KeepLines(Log::Level::Warning);
        // Empties the kept lines, so that a later TakeKept() starts from here.
        Log::TakeKept();
    }

    // The presets this content gives: the stock one, one with the Octavia's last gear at 300 km/h, and that one
    // failing at the last model, after the Octavia's record has been applied.
    struct Presets {
        // One preset is changed step by step and written out after each step, so the texts build
        // on each other: tuned holds the new gear speed, halfway holds that speed and the part
        // that fails. Reordering the steps would change what a text contains.
        Presets() {
            GameContent content = LoadGameContent();
            ValuesEditorData preset = MakePreset(content, {});
            stock = preset.ToJson();
            preset.presetSavedCars[ModelIndex(Octavia)].gears.gears.back().speed = kTuned;
            tuned = preset.ToJson();
            // The failing part sits in the last record. Were the Octavia last too, its record
            // might not be applied before the failure, and the halfway cases could not expect 300.
            EXPECT_LT(ModelIndex(Octavia), preset.presetSavedCars.size() - 1);
            preset.presetSavedCars.back().parts[std::size_t(CarParts::Turbo)].index = 999;
            halfway = preset.ToJson();
        }
        std::string stock, tuned, halfway;
    };
    // A whole number that a float holds exactly, so it survives the way through JSON and can be
    // compared with EXPECT_EQ. It has to differ from the stock speed, or the cases could not tell
    // the two apart.
    static constexpr float kTuned = 300;

    static Path PresetFile() { return Path(Application::DataFolder().string() + "/ValuesEditor.json"); }
    // Worked out at each call, so the path follows the nickname in the current game data, also
    // after a restart.
    static Database::Path Stored() { return {ValuesEditor::kPresetsNode, Data().nickname}; }
    static Database& TheDatabase() { return Backend::Current().GetDatabase(); }

    // The preset under the nickname, as the database reads it back; nothing for none.
    std::optional<std::string> InDatabase() {
        Run(0.5f);  // The editor's writes are not waited for.
        const std::optional<std::string> value = Await(TheDatabase().Read(Stored()));
        // Parsing the value and writing it out again gives it the same layout as the texts in
        // Presets, so a comparison sees differences in content and not in formatting.
        return value ? std::optional(ValuesEditorData::FromJson(*value).ToJson()) : std::nullopt;
    }

    // Loads the scene only when it is not the active one, so a test that loaded it under special
    // conditions can still call this to wait for the end of the start. The test car appears some
    // time after the scene, hence the wait for both.
    ValuesEditor& Open() {
        if (Scenes::ActiveName() != "ValuesEditor") Scenes::LoadNow("ValuesEditor");
        EXPECT_TRUE(RunUntil([] { return ValuesEditor::instance && ValuesEditor::instance->playerCar; }));
        Run(0.5f);
        return *ValuesEditor::instance;
    }

    // Reads the game's own definition and not the editor's copy of the settings, which shows that
    // a loaded preset has reached the data the game uses.
    static float OctaviaTop() { return Data().stockCarCondition.Get(Octavia)->gearSet.gears.back().speed; }
    static EditorPannel& Hub() { return *ValuesEditor::instance->editorPannel; }
    static TextInput& Field(const std::string& path) { return *UiProbe::Find(path)->Get<TextInput>(); }

    // Types into a field by touch and ends the edit with the return key.
    void Type(const std::string& path, const std::string& text) {
        // The tap goes to a place on the screen, so the field has to be scrolled there first, with
        // a frame for the layout to follow.
        UiProbe::ScrollIntoView(*UiProbe::Find(path));
        Frames();
        Tap(path);
        // The field still holds its old text when the edit begins. It is deleted key by key, or
        // the new text would be added to it.
        TextInput& field = Field(path);
        while (!field.Text().empty()) Strike("backspace");
        Input::Push({.kind = InputEvent::Kind::Text, .text = text});
        Frames();
        Strike("return");
    }
};

// Each row prepares the file, the stored preset and the connection, opens the scene, then compares
// the definitions, the file, any copy set aside and the database. The rows fix the priorities: a
// good file wins over the database, the database is used when the file is missing, and stock
// values are stored only after a read has answered that nothing is there.
TEST_F(ValuesEditorTest, StartsFromEachStateOfTheFileAndTheDatabase) {
    const Presets presets;
    enum class Expect { Nothing, Stock, Tuned, Halfway };
    // Rows that end before the last field leave kept empty, and the test then demands that no file
    // was set aside.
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
    // Expect::Nothing becomes an empty optional, which equals what the file and database reads
    // give when there is nothing to read.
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
        // Definitions tuned by one row would otherwise still be tuned in the next, and its stock
        // speed would be wrong.
        Restart();
        RegisterDevToolComponents();
        AddDevToolAssets();
        std::filesystem::remove_all(Application::DataFolder() / "kept");
        for (const auto& entry : std::filesystem::directory_iterator(Application::DataFolder())) {
            // The prefix covers the preset file and the copies set aside by earlier rows, which
            // would be mistaken for this row's copy.
            if (entry.path().filename().string().starts_with("ValuesEditor.json"))
                std::filesystem::remove(entry.path());
        }
        if (c.file) WriteFileAtomically(PresetFile(), *c.file);
        // Writing "null" clears the entry. This happens before the connection and the server are
        // changed below, so that the preparation itself cannot fail.
        Await(TheDatabase().Write(Stored(), c.stored ? *c.stored : "null"));
        // Has to be read before the scene loads, because loading may apply a preset to this same
        // definition.
        const float stockTop = OctaviaTop();
        runtime->SetOnline(c.online);
        // The delay keeps the failing read open while the next frames pass. Clearing the
        // conditions before the editor has sent its read would turn this into the case where the
        // server answers.
        Server().SetConditions({.delaySeconds = c.serverFails ? 0.5f : 0, .failing = c.serverFails});
        // Drops what the preparation logged, so the lines checked below come from the editor's
        // start.
        Log::TakeKept();

        Scenes::LoadNow("ValuesEditor");
        Frames(3);  // The stored presets are being read.
        Server().SetConditions({});
        const ValuesEditor& editor = Open();
        // A preset that fails to load must still leave settings for the full list of models.
        EXPECT_EQ(editor.settingsCars.size(), Collection::carTypeInArray.size());
        // A failed load is not rolled back: in the halfway rows the speed is 300, since the
        // Octavia's record was applied before the last one failed.
        EXPECT_EQ(OctaviaTop(), c.octaviaTop ? c.octaviaTop : stockTop);
        EXPECT_EQ(ReadFile(PresetFile()), text(c.fileAfter));

        std::optional<Path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(Application::DataFolder())) {
            // A copy set aside keeps the preset file's name as its beginning, with something added
            // to it.
            if (entry.path() != PresetFile() && entry.path().filename().string().starts_with("ValuesEditor.json")) {
                kept = entry.path();
            }
        }
        const std::vector<std::string> lines = Log::TakeKept();
        if (c.kept) {
            ASSERT_TRUE(kept);
            // The copy has to match the unreadable input exactly, so that no hand-made tuning is
            // lost when the preset file is written anew.
            EXPECT_EQ(ReadFile(*kept), c.kept);
            // The warning has to name the copy, or nobody would know where the old values went.
            const std::string keptName = kept->filename().string();
            EXPECT_TRUE(std::ranges::any_of(
                lines, [&](const std::string& line) { return line.find(keptName) != std::string::npos; }))
                << "no line names " << keptName;
        } else {
            EXPECT_FALSE(kept);
        }

        // The offline rows need the connection back to look at the database. InDatabase() then
        // waits half a second, so a write sent late, after reconnecting, would be noticed too.
        runtime->SetOnline(true);
        EXPECT_EQ(InDatabase(), text(c.storedAfter));
    }
}

// Every model's definition goes out and comes back in a new game the same, its tuning included.
TEST_F(ValuesEditorTest, EveryModelComesBackAfterARestart) {
    ValuesEditor& editor = Open();
    for (const CarModel model : Collection::carTypeInArray) {
        // Moves all models away from their stock values. A model or part left out of the file
        // would come back as stock and show up in the comparison.
        editor.settingsCars.at(model)->gearSet.gears.back().speed += 11;
        for (const PartPtr& part : PresetPartList(Data(), model)) part->weight += 0.5f;
    }
    editor.SavePresetData();
    const std::string saved = *ReadFile(PresetFile());
    // Pins the number of models, so the loops cannot pass by running over an empty or shortened
    // list.
    ASSERT_EQ(Collection::carTypeInArray.size(), 55u);

    Restart();
    RegisterDevToolComponents();
    AddDevToolAssets();
    const ValuesEditor& again = Open();
    // Writing the loaded settings out again has to give the saved text character for character,
    // which also catches a number that loses precision on the way.
    EXPECT_EQ(MakePreset(Data(), again.settingsCars).ToJson(), saved);
    // The editor has to hold the game's own definition of the model. With a separate one, tuning
    // would change the panels and leave the game as it was.
    for (const auto& [model, car] : again.settingsCars)
        EXPECT_EQ(car, ModelDefinition(Data(), model)) << ToString(model);
}

TEST_F(ValuesEditorTest, ANewModelIsBuiltWithItsOwnNitrousAndTyres) {
    ValuesEditor& editor = Open();
    CarController& controller = *editor.playerCar->controller;
    // Taken while the starting car, the AMG_GT, is still built, for comparison after the Camaro
    // has been built on the same controller.
    const float amgTyres = controller.tyreScale;
    // The button's colour while the selected model is the one built. Another colour means that the
    // selection has not been built yet.
    const Color built = UiProbe::Find("Build")->Get<Image>()->GetColor();
    const CarPtr& camaro = editor.settingsCars.at(Camaro);
    camaro->AddPart(Data().collection.carData2.Get(Camaro).GetAllOfType(CarParts::Nos).front());
    // An unusual limit, set on the fitted part, so that finding 3.5 in the controller proves it
    // was read from this car and not left over from the AMG_GT.
    camaro->nos()->nosLimit = 3.5f;

    // Selecting a model changes the panels and the button's colour; the test car changes with the
    // tap on Build.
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
    // Saves the untouched values first, so that the load below has a file in which the brake's
    // speed is 0.
    editor.SavePresetData();
    Run(0.5f);
    Tap("PartTab");
    const PartPtr brake = Hub().partsDetailed->SelectedCustPart();
    ASSERT_TRUE(brake);
    Type("SpeedRow/Field", "7");
    EXPECT_EQ(brake->speed, 7);
    // Goes back to the file: the typed 7 becomes 0 again. The part object stays the same one,
    // which is why the brake pointer taken before the load can still be checked.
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
    // Loading returns the selection to the AMG_GT, which is the car still built, so the button
    // must not go on asking for a build.
    EXPECT_EQ(Hub().selectedType, AMG_GT);
    EXPECT_EQ(UiProbe::Find("Build")->Get<Image>()->GetColor(), built);
}

// Showing a value never changes it: a slider takes what it can show, the value stays until the slider moves.
TEST_F(ValuesEditorTest, ValuesBeyondTheSlidersStayUntilTheSliderMoves) {
    Open();
    Tap("CarTab");
    const CarPtr amg = Hub().SelectedCar();
    // Gear 0 is neutral, so the row Gear1 edits gears[1].
    Type("Gear1/Torque", "99999");
    EXPECT_EQ(amg->gearSet.gears[1].torque, 99999);
    // Going to another car and back fills the rows again. Were the slider's limited value written
    // back while it is being set, the 99999 would be lost here.
    Hub().SelectedType(Camaro);
    Hub().SelectedType(AMG_GT);
    EXPECT_EQ(amg->gearSet.gears[1].torque, 99999);
    EXPECT_EQ(Field("Gear1/Torque").Text(), "99999");
    // Every authored torque fits its slider, and showing its car cuts none back.
    std::map<CarModel, std::vector<float>> torques;
    // The torques are noted for all cars before the first is shown, because showing a car is the
    // step that might change them.
    for (const auto& [model, car] : ValuesEditor::instance->settingsCars) {
        for (const Gears::Gear& gear : car->gearSet.gears) torques[model].push_back(gear.torque);
    }
    CarsDetailed& carEditor = *Hub().carsPannel->carsDetailed;
    for (const auto& [model, car] : ValuesEditor::instance->settingsCars) {
        // Puts the car straight into the editor panel, past the model list, and refreshes it. This
        // runs the same filling of rows for all models.
        carEditor.selectedCar = car;
        carEditor.UpdateAllSettings();
        std::vector<float> shown;
        for (const Gears::Gear& gear : car->gearSet.gears) shown.push_back(gear.torque);
        EXPECT_EQ(shown, torques[model]) << ToString(model);
    }

    Hub().SelectedType(Camaro);
    Hub().SelectedType(AMG_GT);
    Tap("PartTab");
    const PartPtr brake = Hub().partsDetailed->SelectedCustPart();
    Type("SpeedRow/Field", "500");
    EXPECT_EQ(brake->speed, 500);
    // The slider stops at its end, 100, while the part keeps 500. Moving the slider to 50 is an
    // edit, and only then does the part take the slider's value.
    EXPECT_EQ(UiProbe::Find("SpeedRow/Slider")->Get<Slider>()->GetValue(), 100);
    UiProbe::Find("SpeedRow/Slider")->Get<Slider>()->SetValue(50);
    EXPECT_EQ(brake->speed, 50);
}

// A new gear reaches no speed; shifted into it, the test car idles.
TEST_F(ValuesEditorTest, ANewGearLeavesTheEngineIdling) {
    ValuesEditor& editor = Open();
    Tap("CarTab");
    // The neutral gear is not counted. With 7 forward gears the list has 8 entries; typing 8 makes
    // it 9, and the new gear has index 8, which is forward + 1.
    const int forward = int(Hub().SelectedCar()->gearSet.gears.size()) - 1;
    Type("GearCount", std::to_string(forward + 1));
    ASSERT_EQ(Hub().SelectedCar()->gearSet.gears.size(), std::size_t(forward + 2));
    EXPECT_EQ(Hub().SelectedCar()->gearSet.gears.back().speed, 0);
    CarController& controller = *editor.playerCar->controller;
    // Shifts directly, without driving. The new gear's top speed is 0, and a division by it would
    // make the engine speed infinite or not a number.
    controller.currentGear = forward + 1;
    Run(0.5f);
    EXPECT_TRUE(std::isfinite(controller.engineRPM));
    EXPECT_GE(controller.engineRPM, 1000);
}

// The texts that the rows of a list show, in order.
std::vector<std::string> Texts(const std::string& list, const std::string& label) {
    std::vector<std::string> texts;
    for (const Node* row : UiProbe::Find(list)->Children()) {
        // Rows without such a label are skipped, so a list that mixes headings and entries can be
        // asked for its headings alone.
        if (const Node* found = row->Find(label)) texts.push_back(found->Get<Label>()->Text());
    }
    return texts;
}

TEST_F(ValuesEditorTest, TheListsShowEveryModelKindAndSlotWithTheBrakeSelected) {
    Open();
    EXPECT_EQ(UiProbe::Find("ModelList")->ChildCount(), 55);
    EXPECT_EQ(Texts("ModelList", "Name").front(), "AMG_GT");
    // The colour of the model selected at the start, used as the reference for a row that is not
    // selected.
    const Color selected = UiProbe::Find("ModelList/AMG_GT")->Get<Image>()->GetColor();
    EXPECT_NE(UiProbe::Find("ModelList/Camaro")->Get<Image>()->GetColor(), selected);

    const std::vector<std::string> headers = Texts("PartList", "Title");
    EXPECT_EQ(headers.size(), 24u);
    EXPECT_EQ(headers.front(), "Brake");
    EXPECT_THAT(headers, testing::IsSupersetOf({"Inter Coolers", "RearBumber", "RearFender", "FlameThrower"}));
    EXPECT_EQ(headers.back(), "Wheels");
    const std::vector<std::string> slots = Texts("SlotList", "Slot");
    ASSERT_EQ(slots.size(), 24u);
    // The slots have an order of their own: they end with Fuel, while the part list ends with
    // Wheels.
    EXPECT_THAT(std::vector(slots.end() - 3, slots.end()), testing::ElementsAre("Radiator", "Camshaft", "Fuel"));
    EXPECT_EQ(slots.front(), "Brake");

    ASSERT_TRUE(Hub().selectedEquiped);
    EXPECT_EQ(Hub().selectedEquiped->type, CarParts::Brake);
    ASSERT_TRUE(Hub().selectedCustPartBtn);
    // The selected entry in the part list is the very part that sits in the car's brake slot, so
    // both lists point at one object.
    EXPECT_EQ(Hub().selectedCustPartBtn->CustPart(), Hub().SelectedCar()->Slot(CarParts::Brake));
    // A car must have a brake: the fitted one can be swapped, never removed.
    EXPECT_FALSE(UiProbe::IsShown(*UiProbe::Find("Remove")));
    EXPECT_FALSE(UiProbe::IsShown(*UiProbe::Find("Equip")));
    // Looks for the first slot that is filled and whose kind a car can do without, so the test
    // does not depend on a particular part being fitted.
    const auto removable = std::ranges::find_if(EditorPartsPannel::kSlotOrder, [](CarParts kind) {
        return Hub().SelectedCar()->Slot(kind) && !Data().collection.IsMustPart(kind);
    });
    ASSERT_NE(removable, EditorPartsPannel::kSlotOrder.end());
    Hub().SelectedEquiped(&*Hub().equipedPannel->equipedParts.at(*removable));
    EXPECT_TRUE(UiProbe::IsShown(*UiProbe::Find("Remove")));
    EXPECT_FALSE(UiProbe::IsShown(*UiProbe::Find("Equip")));

    // Another brake is not fitted: it offers Equip.
    const std::vector<Ref<PartsBtn>>& brakes = Hub().partsPannel->allHavingParts.at(CarParts::Brake);
    ASSERT_GE(brakes.size(), 2u);
    Hub().SelectedCustPartBtn(&*brakes[1]);
    // Choosing a part that is not fitted clears the selected slot, and the two buttons swap.
    EXPECT_FALSE(Hub().selectedEquiped);
    EXPECT_TRUE(UiProbe::IsShown(*UiProbe::Find("Equip")));
    EXPECT_FALSE(UiProbe::IsShown(*UiProbe::Find("Remove")));
}

// The readout cuts toward zero, miles per hour included: 12.875 km/h are 8.0001 mph.
TEST_F(ValuesEditorTest, TheReadoutShowsNeutralAndCutsToTwoDecimals) {
    Open();
    // The car stands in neutral after the start; the readout is filled as the scene runs, hence
    // the wait.
    EXPECT_TRUE(RunUntil([] { return UiProbe::Find("Readout/Gear/Value")->Get<Label>()->Text() == "N"; }));
    LogTable& table = *UiProbe::Find("Readout")->Get<LogTable>();
    // Chosen so that rounding would give other texts: 12.875 would become 12.88 and 7.999 would
    // become 8. The negative value tells cutting from rounding down, which would give -8. Zeros at
    // the end are dropped, so 8.00 shows as 8. No frame runs before the checks, so the scene
    // cannot overwrite these values.
    table.UpdateValues(1000.005f, 12.875f, "3", 7.999f, -7.999f);
    EXPECT_EQ(table.rpm->Text(), "1000");
    EXPECT_EQ(table.speedkmph->Text(), "12.87");
    EXPECT_EQ(table.speedmph->Text(), "8");
    EXPECT_EQ(table.cGear->Text(), "3");
    EXPECT_EQ(table.torque->Text(), "7.99");
    EXPECT_EQ(table.topspeed->Text(), "-7.99");
}

TEST_F(ValuesEditorTest, TheBarsShowAPercentAndAChange) {
    Open();
    DoubleSlider& bar = *UiProbe::Find("CarEditor/SpeedBar")->Get<DoubleSlider>();
    bar.SetValue(0);
    EXPECT_EQ(bar.percentage->Text(), "0% +");
    EXPECT_EQ(bar.backSlider->GetValue(), 0);
    bar.SetValue(-5);
    EXPECT_EQ(bar.percentage->Text(), "-5% +");
    EXPECT_EQ(bar.frontSlider->GetValue(), -5);
    // The arguments are the old value, the change and the new value: 120.9 + 12.3 = 133.2. Each is
    // cut to a whole number by itself, so the texts read 120, 12 and 133. A rise is green and a
    // fall, below, is red.
    bar.SetValue2(120.9f, 12.3f, 133.2f);
    EXPECT_EQ(bar.oldValue->Text(), "120");
    EXPECT_EQ(bar.increasingValue->Text(), "12");
    EXPECT_EQ(bar.newValue->Text(), "133");
    EXPECT_EQ(bar.increasingValue->GetColor(), (Color{0, 1, 0, 1}));
    bar.SetValue2(133.2f, -12.3f, 120.9f);
    EXPECT_EQ(bar.increasingValue->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(ValuesEditorTest, ThePartEditorReadsNumbersLenientlyAndCutsWhatItShows) {
    Open();
    const PartPtr brake = Hub().partsDetailed->SelectedCustPart();
    ASSERT_TRUE(brake && brake->As<Brake>());
    // An exponent is accepted: 2e1 is 20. The bar on the part's button follows the edit at once.
    Type("SpeedRow/Field", "2e1");
    EXPECT_EQ(brake->speed, 20);
    EXPECT_EQ(Hub().selectedCustPartBtn->bars.speed->percentage->Text(), "20% +");
    // Some number parsers accept "nan" and "Infinity", so these are tried besides plain text. A
    // refused entry leaves the part alone and the field returns to the value in force.
    for (const char* refused : {"fast", "nan", "Infinity"}) {
        Type("SpeedRow/Field", refused);
        EXPECT_EQ(brake->speed, 20) << refused;
        EXPECT_EQ(Field("SpeedRow/Field").Text(), "20") << refused;
    }

    // A brake stronger than its slider shows the slider's end, and keeps its own force until it is edited.
    std::dynamic_pointer_cast<Brake>(brake)->BrakeForce = 12;
    brake->speed = 12.349f;
    // Cut toward zero, -0.019 shows as -0.01, and the speed of 12.349 shows as 12.34 where
    // rounding would give 12.35.
    brake->weight = -0.019f;
    // The values were written straight to the part, past the panel, so the selection is dropped
    // and made again to have them read anew.
    Hub().partsDetailed->Reset();
    Hub().partsDetailed->SelectedCustPart(brake);
    EXPECT_EQ(UiProbe::Find("ExtraRow/Title")->Get<Label>()->Text(), "Brake power");
    EXPECT_EQ(UiProbe::Find("ExtraRow/Slider")->Get<Slider>()->GetValue(), 10);
    EXPECT_EQ(Field("ExtraRow/Field").Text(), "10");
    EXPECT_EQ(brake->As<Brake>()->BrakeForce, 12);
    EXPECT_EQ(Field("SpeedRow/Field").Text(), "12.34");
    EXPECT_EQ(Field("WeightRow/Field").Text(), "-0.01");

    Hub().SelectedEquiped(&*Hub().equipedPannel->equipedParts.at(CarParts::Engine));
    // The extra row depends on the kind of part: its title and its slider's range change from
    // brake power to the engine's maximum revs.
    EXPECT_EQ(UiProbe::Find("ExtraRow/Title")->Get<Label>()->Text(), "Max RPM");
    const Slider& rpm = *UiProbe::Find("ExtraRow/Slider")->Get<Slider>();
    EXPECT_EQ(std::pair(rpm.MinValue(), rpm.MaxValue()), std::pair(5000.f, 11000.f));
}

TEST_F(ValuesEditorTest, TheGearCountStaysBetweenThreeAndElevenForwardGears) {
    Open();
    Tap("CarTab");
    Type("GearCount", "2");
    // The number typed counts forward gears, while the list includes neutral: 2 is raised to 3,
    // which makes 4 entries, and 20 is lowered to 11, which makes 12. Text that is no number
    // leaves the count as it was.
    EXPECT_THAT(Texts("GearList", "Number"), testing::ElementsAre("N", "1", "2", "3"));
    EXPECT_EQ(Hub().SelectedCar()->gearSet.gears.size(), 4u);
    Type("GearCount", "20");
    EXPECT_EQ(Texts("GearList", "Number").size(), 12u);
    EXPECT_EQ(Hub().SelectedCar()->gearSet.gears.size(), 12u);
    EXPECT_EQ(Hub().SelectedCar()->gearSet.gears.back().torque, 0);
    Type("GearCount", "many");
    EXPECT_EQ(Field("GearCount").Text(), "11");
}

// Only a better part of a performance kind is an upgrade, and an empty slot is beaten by any part.
TEST_F(ValuesEditorTest, FittingABetterPerformancePartIsAnUpgrade) {
    Open();
    int upgrades = 0;
    Node& listener = Build("<node name=\"Listener\"/>");
    MissionEvents::OnVehicleUpgrade.Add(&listener, [&] { ++upgrades; });
    const CarPtr car = Hub().SelectedCar();
    // Fits a part the way a user does, by selecting it in the list and tapping Equip, then checks
    // that the slot holds that same part.
    const auto equip = [&](CarParts kind, std::size_t index) {
        Hub().SelectedCustPartBtn(&*Hub().partsPannel->allHavingParts.at(kind).at(index));
        Tap("Equip");
        Frames();
        EXPECT_EQ(car->Slot(kind), Hub().partsPannel->allHavingParts.at(kind).at(index)->CustPart());
    };

    // The first step needs an empty slot, where the nitrous counts as an upgrade with nothing to
    // compare it to.
    ASSERT_FALSE(car->Slot(CarParts::Nos));
    equip(CarParts::Nos, 0);
    EXPECT_EQ(upgrades, 1);

    const std::vector<Ref<PartsBtn>>& brakes = Hub().partsPannel->allHavingParts.at(CarParts::Brake);
    // Equal force is not better, so the count stays at 1. The next brake is compared with this
    // one, now fitted, and its extra 1 makes it an upgrade.
    std::dynamic_pointer_cast<Brake>(brakes[1]->CustPart())->BrakeForce = car->brake()->BrakeForce;
    equip(CarParts::Brake, 1);
    EXPECT_EQ(upgrades, 1);
    std::dynamic_pointer_cast<Brake>(brakes[2]->CustPart())->BrakeForce = car->brake()->BrakeForce + 1;
    equip(CarParts::Brake, 2);
    EXPECT_EQ(upgrades, 2);

    car->ClearSlot(CarParts::Spoiler);
    // The slot was cleared on the car itself, so the panel has to be filled again to show it
    // empty. The spoiler then fills an empty slot and still does not count, because its kind is
    // not a performance one.
    Hub().equipedPannel->FillAllParts(*car);
    equip(CarParts::Spoiler, 0);
    EXPECT_EQ(upgrades, 2);
}

TEST_F(ValuesEditorTest, TheSavedNamesEndWithLoadFromPhoneAndAnEmptyReadLeavesThem) {
    ValuesEditor& editor = Open();
    // Stores a second preset under another name, next to the player's own.
    Await(TheDatabase().Write({ValuesEditor::kPresetsNode, "Designer"}, *ReadFile(PresetFile())));
    Tap("Presets");
    Run(0.5f);
    EXPECT_THAT(Texts("SavedNames/List/Names", "Name"), testing::ElementsAre("Designer", "Tester", "Load from phone"));
    Tap("CloseNames");

    // Clears the whole node with all names in it. The next read finds nothing, and the list and
    // the snapshot from the read before have to stay.
    Await(TheDatabase().Write({ValuesEditor::kPresetsNode}, "null"));
    Tap("Presets");
    Run(0.5f);
    EXPECT_THAT(Texts("SavedNames/List/Names", "Name"), testing::ElementsAre("Designer", "Tester", "Load from phone"));
    EXPECT_TRUE(editor.dataSnapshot);
}

// A catalogue's names, one heading for each run of one kind: the brakes together, the ECUs under the next.
TEST_F(ValuesEditorTest, LoadingIntoTheCatalogueListsItsNamesByKind) {
    ValuesEditor& editor = Open();
    ValuesEditorData preset = MakePreset(Data(), editor.settingsCars);
    preset.cars.resize(1);  // The first model's parts only.
    Await(TheDatabase().Write({ValuesEditor::kPresetsNode, "Designer"}, preset.ToJson()));
    editor.loadInEditorFrom = "Designer";
    Tap("LoadCatalogue");
    const Path names = Path(Application::DataFolder().string() + "/carParss.txt");
    // The catalogue is loaded from the database after the tap, so the names file turns up some
    // frames later.
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(names); }));
    Run(0.5f);

    const Collection::CarData& amg = Data().collection.carData2.Get(AMG_GT);
    // Headings are indented by one tab and part names by two. The expected text runs from the
    // Brake heading through all brakes to the first ECU, so a second heading between two brakes
    // would break the match.
    std::string brakesThenEcus = "\n\tBrake";
    for (const PartPtr& part : amg.GetAllOfType(CarParts::Brake)) brakesThenEcus += "\n\t\t" + part->partname;
    brakesThenEcus += "\n\tECU";
    // With a single brake, one heading per part would look the same as one heading per run.
    ASSERT_GE(amg.GetAllOfType(CarParts::Brake).size(), 2u);
    const std::string text = *ReadFile(names);
    EXPECT_THAT(text, testing::StartsWith("\nAMG_GT\n\tBody\n\t"));
    EXPECT_THAT(text,
                testing::HasSubstr(brakesThenEcus + "\n\t\t" + amg.GetAllOfType(CarParts::ECU).front()->partname));
}

// The on-screen log keeps the last 20 lines, over scene changes, and takes lines from any thread.
TEST_F(ValuesEditorTest, TheOnScreenLogKeepsTheLastTwentyLines) {
    // Created before the editor scene is loaded, so opening the editor is already a scene change
    // that the log has to survive.
    LoadPrefab("editor/debug-log")->Instantiate();
    Open();
    Frames();
    for (int line = 1; line <= 21; ++line) Log::Warn("line {}", line);
    Frames();
    const auto lines = [] {
        std::vector<std::string> all;
        for (const Ref<Node>& line : DebugLogScript::instance->textsQueue)
            all.push_back(line->GetInChildren<Label>()->Text());
        return all;
    };
    // Stops the test on a wrong count, since front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(lines().size(), 20u);
    EXPECT_EQ(lines().front(), "line 2");
    EXPECT_EQ(lines().back(), "line 21");

    Scenes::LoadNow("Menu");
    Run(1);
    EXPECT_EQ(lines().back(), "line 21");
    // The join makes sure the line has been logged before the next frame is run, so the check does
    // not depend on thread timing. The list is full, so the new line pushes out the oldest and the
    // count stays at 20.
    std::thread([] { Log::Error("from a worker"); }).join();
    Frames();
    EXPECT_EQ(lines().back(), "from a worker");
    EXPECT_EQ(lines().size(), 20u);
    EXPECT_TRUE(UiProbe::ShowsText("from a worker"));
}
}  // namespace
}  // namespace zv
