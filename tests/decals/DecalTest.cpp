/*
 * Saves a painted decal, restarts the engine, restores the decal by name and binds it to a
 * material, then checks what the material shows. The fixture's helpers share one folder and one
 * image name, so a picture saved through one decal can be loaded through another. Loading goes on
 * after binding, so the tests run frames until the material is shown or the task has failed. The
 * other cases cover missing, badly named and damaged images and a write that cannot succeed.
 */
#include "decals/Decal.h"

#include "engine/base/Random.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

constexpr Color32 kPaint{200, 30, 60, 255};

class DecalTest : public EngineTest {
protected:
    Path Folder() const { return dataFolder / "decals"; }
    Path ImageFile() const { return Folder() / (image + ".png"); }

    // As a save describes it: layer 2 of the body is `name`, and the others are empty.
    DecalPtr Restored(const std::string& name) const {
        auto decal = std::make_shared<Decal>("decal", CarModel::Supra, Folder());
        decal->RestoreLayer(CarParts::Body, {"none", name, "none", "none", "none"});
        return decal;
    }
    DecalPtr Painted(const std::string& name) const {
        DecalPtr decal = Restored("none");
        decal->decalLayers[0].layers[1].SetTex(Texture::Create(Bitmap(4, 2, kPaint)), name);
        return decal;
    }
    MaterialPtr Bound(Decal& decal, CarParts part = CarParts::Body) const {
        MaterialPtr material = Material::Create("decal");
        // Starts hidden, so a material that is shown later must have been switched on by the
        // binding.
        material->SetFloat("_LoadDecal", Decal::kHidden);
        // The sprite takes 512 x 256 of a 1024 x 512 texture, which gives the scale of 2 in both
        // directions and the x offset of -256 / 512 = -0.5 that a test expects.
        decal.SetDecalTexture(Sprite::Create(Texture::Create(1024, 512), {256, 0, 512, 256}), material, part);
        return material;
    }
    static bool Shown(const MaterialPtr& material) { return material->GetFloat("_LoadDecal") == Decal::kShown; }

    const std::string image = Random::NewGuid();
};

TEST_F(DecalTest, PaintSavedJustBeforeQuittingIsLoadedOnceAndBoundAfterARestart) {
    Painted(image)->Save();
    // Nothing waits for the save, so the restart must let the pending write finish.
    RestartEngine();
    ASSERT_EQ(ListFiles(Folder(), ".png"), std::vector{ImageFile()});

    const DecalPtr decal = Restored(image);
    const MaterialPtr first = Bound(*decal), second = Bound(*decal), hood = Bound(*decal, CarParts::Hood);
    ASSERT_TRUE(RunUntil([&] { return Shown(first) && Shown(second); }));

    EXPECT_EQ(first->GetTexture("_DLayer2")->GetBitmap().At(3, 1), kPaint);
    EXPECT_EQ(first->GetTexture("_DLayer2"), second->GetTexture("_DLayer2"));
    EXPECT_EQ(first->GetTexture("_DLayer1"), Texture::Transparent());
    EXPECT_EQ(first->GetVector("_Offset"), Vec4(-0.5f, 0, 0, 0));
    EXPECT_EQ(Vec2(first->GetFloat("_ScaleX"), first->GetFloat("_ScaleY")), Vec2(2, 2));
    EXPECT_FALSE(Shown(hood));
}

TEST_F(DecalTest, AMissingFileOrANameThatIsNoGuidCorruptsTheDecalAndTouchesNoFile) {
    std::filesystem::create_directories(Folder());
    const Path outside = dataFolder / "secret.png";
    const std::string secret = EncodePng(Bitmap(1, 1));
    WriteFileAtomically(outside, secret);

    // In order: a proper name without a file, a path that climbs out of the folder, an absolute
    // path and an empty name.
    for (const std::string& name : {image, std::string("../secret"), (dataFolder / "secret").string(), std::string()}) {
        const DecalPtr decal = Restored(name);
        const MaterialPtr material = Bound(*decal);
        Frames(3);
        EXPECT_TRUE(decal->correpted) << name;
        EXPECT_FALSE(Shown(material)) << name;
    }
    Painted("../secret")->Save();
    // Gives a pending write the chance to land before the outside file is compared.
    RestartEngine();
    EXPECT_EQ(ReadFile(outside), secret);
}

TEST_F(DecalTest, ADamagedImageBindsNothingNowOrLater) {
    WriteFileAtomically(ImageFile(), "not a picture");
    const DecalPtr decal = Restored(image);
    const MaterialPtr early = Bound(*decal);
    ASSERT_TRUE(RunUntil([&] { return decal->loadingTask->Failed(); }));
    const MaterialPtr late = Bound(*decal);
    Frames(3);

    EXPECT_FALSE(decal->isImagesLoaded || Shown(early) || Shown(late));
}

TEST_F(DecalTest, AFailedWriteIsReported) {
    // A plain file stands where the folder should be, so the image cannot be written inside it.
    WriteFileAtomically(Folder(), "a file in the folder's place");
    const Future<> saved = Painted(image)->Save();
    ASSERT_TRUE(RunUntil([&] { return saved.IsReady(); }));
    EXPECT_TRUE(saved.Failed());
}

}  // namespace
}  // namespace zv
