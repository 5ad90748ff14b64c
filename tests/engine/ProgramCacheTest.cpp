// Programs kept for later launches: taken when whole and meant for these sources and this driver, else compiled again.
#include "engine/render/gl/ProgramCache.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Program.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

TEST(ProgramEntries, AreTakenOnlyWholeAndUndamaged) {
    const std::string binary(300, 'b');
    const std::string packed = PackProgramEntry({0x875f, "driver and sources", binary});
    const std::optional<ProgramEntry> whole = UnpackProgramEntry(packed);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->format, 0x875fu);
    EXPECT_EQ(whole->key, "driver and sources");
    EXPECT_EQ(whole->binary, binary);

    EXPECT_FALSE(UnpackProgramEntry(""));
    EXPECT_FALSE(UnpackProgramEntry(packed + "x"));
    // Taking off 300 bytes removes the whole binary and leaves what comes before it.
    for (const std::size_t length : {std::size_t(5), std::size_t(32), packed.size() - 300, packed.size() - 1}) {
        EXPECT_FALSE(UnpackProgramEntry(std::string_view(packed).substr(0, length))) << "cut to " << length;
    }
    // Anywhere: the mark, the sizes, the key, the binary.
    for (const std::size_t at : {std::size_t(0), std::size_t(12), std::size_t(40), packed.size() - 1}) {
        std::string damaged = packed;
        // One flipped bit leaves every length as it was, so in the key or the binary only a check
        // of the contents can notice it.
        damaged[at] ^= 0x10;
        EXPECT_FALSE(UnpackProgramEntry(damaged)) << "a byte changed at " << at;
    }
}

// Draws the picture plainly, then a box through the picture as a mask, so that one frame needs two
// programs. The number of kept files expected below rests on this.
struct Sketch : Drawable {
    void Draw(Painter& painter) override {
        painter.DrawSprite(*stripes, {-30, -30, 40, 40});
        painter.PushMask(*stripes, {-10, -10, 40, 40});  // A mask that is a picture takes a program with properties.
        painter.DrawBox({-20, -20, 50, 20}, {.fill = Color::green, .radius = 6});
        painter.PopMask();
    }
    bool IsOverlay() const override { return true; }
    SpritePtr stripes;
};

// Each launch opens a window of its own and reads back what it drew: a picture, and a box masked by it.
class KeptPrograms : public EngineTest {
protected:
    static constexpr int kSide = 64;

    KeptPrograms() {
        runtime->SetScreenSize(Vec2(kSide));
        Build("<camera size='32'/>");
        Bitmap stripes(2, 1);
        // One opaque and one translucent texel, so that blending shows in the compared pixels too.
        stripes.pixels = {{255, 0, 0, 255}, {0, 0, 255, 128}};
        Build("<node position='32 32'/>").Add<Sketch>().stripes =
            Sprite::Create(Texture::Create(std::move(stripes), Filter::Point));
        // Drawn without a cache folder, this is the reference for the later launches, so the scene
        // must be complete before it.
        compiled = Launch({});
    }

    // Window and renderer live only for this call, so nothing but the files in the folder can pass
    // from one launch to the next. The window is declared first because the renderer uses it and
    // must be destroyed before it.
    Bitmap Launch(const fs::path& cacheFolder) {
        Window window{{.width = kSide, .height = kSide, .hidden = true}};
        Renderer renderer{window, cacheFolder};
        renderer.Draw();
        return renderer.ReadPixels();
    }

    // By name, what each file holds.
    std::map<fs::path, std::string> Entries() const {
        std::map<fs::path, std::string> entries;
        for (const fs::path& file : ListFiles(programs, ".program")) entries[file.filename()] = *ReadFile(file);
        return entries;
    }

    TemporaryFolder cache;
    // The renderer keeps its entries in this subfolder of the folder it is given. Members are
    // initialised in order of declaration, so this must stay below cache.
    fs::path programs = cache.path / "programs";
    Bitmap compiled;
};

TEST_F(KeptPrograms, TheNextLaunchTakesThemAndDrawsTheSame) {
    EXPECT_EQ(Launch(cache.path).pixels, compiled.pixels);
    const std::map<fs::path, std::string> kept = Entries();
    ASSERT_EQ(kept.size(), 2u);  // The pictures' program, shapes' among them, and the mask's.
    std::map<fs::path, fs::file_time_type> written;
    for (const auto& [name, bytes] : kept) written[name] = fs::last_write_time(programs / name);

    EXPECT_EQ(Launch(cache.path).pixels, compiled.pixels);
    // Unchanged write times show that the second launch took the files and did not compile and
    // store them again; equal pixels alone would not tell.
    for (const auto& [name, time] : written) EXPECT_EQ(fs::last_write_time(programs / name), time) << name;
}

TEST_F(KeptPrograms, AnEntryThatIsNotForThisDriverAndTheseSourcesIsCompiledAgainAndReplaced) {
    Launch(cache.path);
    const std::map<fs::path, std::string> kept = Entries();
    ASSERT_FALSE(kept.empty());
    // Each function gets an unpacked entry and returns the full contents of the file to put in its
    // place.
    const std::vector<std::pair<std::string, std::function<std::string(const ProgramEntry&)>>> cases = {
        {"damaged where only the driver looks",
         [](const ProgramEntry& entry) {
             // Packed again after the change, the entry passes its own checks, and only the driver
             // can refuse the binary.
             std::string binary(entry.binary);
             binary[binary.size() / 2] ^= 0x55;
             return PackProgramEntry({entry.format, entry.key, binary});
         }},
        {"made by another driver",
         [](const ProgramEntry& entry) {
             // Only the key's first line is exchanged, and the rest stays from the line break on.
             // A key without a line break would make substr throw.
             const std::string key = "Another vendor" + std::string(entry.key.substr(entry.key.find('\n')));
             return PackProgramEntry({entry.format, key, entry.binary});
         }},
        {"in another format",
         [](const ProgramEntry& entry) {
             return PackProgramEntry({entry.format + 1, entry.key, entry.binary});
         }},
        {"for other sources",
         [](const ProgramEntry& entry) {
             // One added space is enough, as the key must match exactly.
             return PackProgramEntry({entry.format, std::string(entry.key) + " ", entry.binary});
         }},
        {"cut short", [](const ProgramEntry& entry) { return PackProgramEntry(entry).substr(0, 100); }},
        {"empty", [](const ProgramEntry&) { return std::string(); }},
    };
    for (const auto& [what, damage] : cases) {
        // Each case starts from the bytes held in memory, not from the files, so the damage of one
        // case does not carry into the next.
        for (const auto& [name, bytes] : kept) WriteFileAtomically(programs / name, damage(*UnpackProgramEntry(bytes)));
        EXPECT_EQ(Launch(cache.path).pixels, compiled.pixels) << what;
        // Names and bytes are both compared, which relies on the driver giving the same binary for
        // the same sources.
        EXPECT_TRUE(Entries() == kept) << what;  // As the first launch kept them.
    }
}

TEST_F(KeptPrograms, AFolderThatCannotBeWrittenKeepsNothingAndSaysSoOnce) {
    // No folder can be made beneath a plain file, whatever rights the tests run with.
    WriteFileAtomically(cache.path / "taken", "a file where the folder would be");
    Log::KeepLines(Log::Level::Warning);
    EXPECT_EQ(Launch(cache.path / "taken").pixels, compiled.pixels);
    // Exactly one line may be kept, though the frame has two programs to store.
    EXPECT_THAT(Log::TakeKept(), testing::ElementsAre(testing::HasSubstr("cannot be written")));
}

TEST_F(KeptPrograms, TheOldestGoOnceTheyAllTakeMoreThanTheLimit) {
    const std::vector<std::string> shaders = {"sprite", "decal", "masked", "blur"};
    // Declared before the programs, so that it is destroyed after them and its context is still
    // there when they go.
    Window window{{.width = kSide, .height = kSide, .hidden = true}};
    std::vector<std::unique_ptr<Program>> made;
    const auto make = [&](ProgramCache& cache) {
        for (const std::string& shader : shaders) {
            made.push_back(std::make_unique<Program>(Shader::Load(shader), cache));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // The file system's clock may be coarse.
        }
    };
    // The first round has no limit of its own and serves to learn each entry's file name and size;
    // the pauses give the files distinct ages.
    ProgramCache unbounded(programs);
    make(unbounded);
    std::vector<std::pair<fs::path, std::uintmax_t>> byAge;
    for (const fs::path& file : ListFiles(programs, ".program")) byAge.emplace_back(file, fs::file_size(file));
    ASSERT_EQ(byAge.size(), shaders.size());
    std::ranges::sort(byAge, {}, [](const auto& entry) { return fs::last_write_time(entry.first); });
    // The second round must start with an empty folder, or its programs would be taken from the
    // first and not stored anew.
    fs::remove_all(programs);

    // Just enough for the two newest, so a total that equals the limit must be allowed. The same
    // shaders get the same file names in both rounds, which lets the last check compare paths.
    const std::uintmax_t limit = byAge[2].second + byAge[3].second;
    ProgramCache bounded(programs, limit);
    make(bounded);
    std::uintmax_t total = 0;
    for (const fs::path& file : ListFiles(programs, ".program")) total += fs::file_size(file);
    EXPECT_LE(total, limit);
    EXPECT_THAT(ListFiles(programs, ".program"), testing::UnorderedElementsAre(byAge[2].first, byAge[3].first));
}

}  // namespace
}  // namespace zv
