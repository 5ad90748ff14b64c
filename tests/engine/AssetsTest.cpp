#include <gmock/gmock.h>

#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"
#include "support/EngineTest.h"

namespace zv {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Assets = EngineTest;

TEST(Png, KeepsEveryTexelAndRefusesDamage) {
    Bitmap picture(3, 2, {1, 2, 3, 4});
    picture.At(2, 0) = {255, 0, 128, 0};
    const std::string bytes = EncodePng(picture);
    EXPECT_EQ(DecodePng(bytes).width, 3);
    EXPECT_EQ(DecodePng(bytes).pixels, picture.pixels);
    EXPECT_THROW(DecodePng(bytes.substr(0, bytes.size() / 2)), std::runtime_error);
    EXPECT_THROW(DecodePng(""), std::runtime_error);
}

TEST_F(Assets, ABakedSpriteIsCutOutOfItsSheet) {
    const Bitmap coin = ReadSpritePixels(*LoadSprite("icons/coin"));
    const Color32 middle = coin.At(coin.width / 2, coin.height / 2);
    EXPECT_EQ(coin.At(0, 0).a, 0);
    EXPECT_EQ(middle.a, 255);
    EXPECT_GT(middle.r, middle.b + 30) << "It should be golden";
}

TEST_F(Assets, ErrorsNameWhatIsMissing) {
    EXPECT_THAT([] { LoadSprite("icons/nope"); }, ThrowsMessage<AssetError>(HasSubstr("icons/nope")));
    EXPECT_THAT([] { ReadPng("gone.png"); }, ThrowsMessage<AssetError>(HasSubstr("gone.png")));
    EXPECT_THAT([] { Material::Create("decal")->SetFloat("_Lihgt", 1); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("_Lihgt")));
    for (const std::string field : {"sprite", "layer", "material"}) {
        EXPECT_THAT([&] { Build("<sprite " + field + "='nope'/>"); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr(field), HasSubstr("nope"))));
    }
}

}  // namespace
}  // namespace zv
