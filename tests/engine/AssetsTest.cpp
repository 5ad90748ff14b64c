#include <gmock/gmock.h>
#include <png.h>

#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"
#include "engine/storage/TemporaryFolder.h"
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

// A file is read row by row when it is plain, and converted whole otherwise; both keep every texel. Its picture's
// own checksum goes unchecked, but a flipped byte still fails its chunk's.
TEST(Png, AFileReadsAsItsBytesDecodeAndRefusesDamage) {
    const TemporaryFolder folder;
    Bitmap picture(37, 5);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        picture.pixels[i] = {std::uint8_t(i * 7), std::uint8_t(i * 13), std::uint8_t(i * 29), std::uint8_t(i * 3)};
    }
    const std::string plain = EncodePng(picture);
    png_image grey{.version = PNG_IMAGE_VERSION, .width = 5, .height = 3, .format = PNG_FORMAT_GRAY};
    const std::uint8_t shades[15] = {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 250, 255};
    std::string greyBytes(PNG_IMAGE_PNG_SIZE_MAX(grey), '\0');
    png_alloc_size_t greySize = greyBytes.size();
    ASSERT_TRUE(png_image_write_to_memory(&grey, greyBytes.data(), &greySize, 0, shades, 0, nullptr));
    greyBytes.resize(greySize);
    for (const std::string& bytes : {plain, greyBytes}) {
        const std::filesystem::path file = folder.path / "picture.png";
        WriteFileAtomically(file, bytes);
        const Bitmap decoded = DecodePng(bytes), read = ReadPng(file);
        EXPECT_EQ(read.width, decoded.width);
        EXPECT_EQ(read.pixels, decoded.pixels);
    }
    EXPECT_EQ(ReadPng(folder.path / "picture.png").At(4, 0).r, 255) << "The file's last row is the bitmap's first";
    std::string damaged = plain;
    damaged[damaged.find("IDAT") + 10] ^= 0x40;
    WriteFileAtomically(folder.path / "damaged.png", damaged);
    EXPECT_THROW(ReadPng(folder.path / "damaged.png"), AssetError);
}

// A renderer gets the colours multiplied by their opacity, wherever a translucent texel lies among opaque ones.
TEST(Textures, AnUploadIsPremultipliedAmongOpaqueTexelsToo) {
    Bitmap picture(21, 1, {200, 100, 50, 255});  // Two runs of eight and a few more.
    for (const int x : {3, 8, 20}) picture.At(x, 0) = {200, 100, 50, 128};
    picture.At(12, 0) = {200, 100, 50, 0};
    const Bitmap sent = Texture::Create(picture, Filter::Exact)->TakeUpload(0).levels.at(0);
    for (int x = 0; x < picture.width; ++x) {
        const Color32 expected = picture.At(x, 0).a == 255 ? picture.At(x, 0)
                                 : picture.At(x, 0).a == 0 ? Color32{}
                                                           : Color32{100, 50, 25, 128};
        EXPECT_EQ(sent.At(x, 0), expected) << x;
    }
}

// A painted band goes to a renderer with its reduced levels, and must match what a whole upload would hold there; so
// must one of a texture made blank, which holds no rows above those written, and whose band may reach past them.
TEST(Textures, APaintedBandCarriesTheSameReducedLevelsAsTheWholePicture) {
    for (const auto& [height, blank] : {std::pair{283, false}, {64, false}, {9, false}, {283, true}, {9, true}}) {
        Bitmap picture(50, height);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            picture.pixels[i] = {std::uint8_t(i * 7), std::uint8_t(i * 13), std::uint8_t(i * 29),
                                 std::uint8_t(i * 3 + 40)};
        }
        const TexturePtr texture =
            blank ? Texture::Create(50, height, Filter::Point) : Texture::Create(picture, Filter::Point);
        texture->TakeUpload(0);
        std::uint64_t held = texture->Revision();  // As a renderer keeps it.
        for (const auto& [first, rows] : {std::pair{0, 1}, {5, 3}, {height - 2, 2}}) {
            if (first < 0 || first + rows > height) continue;
            Bitmap band(50, rows, {200, 10, 10, 255});
            texture->SetRegion(0, first, band);
            const Texture::Upload patch = texture->TakeUpload(std::exchange(held, texture->Revision()));
            const Texture::Upload whole = Texture::Create(texture->GetBitmap(), Filter::Point)->TakeUpload(0);
            ASSERT_TRUE(patch.firstRow) << height;
            ASSERT_EQ(patch.levels.size(), whole.levels.size());
            EXPECT_LE(*patch.firstRow, first);
            for (std::size_t level = 0; level < patch.levels.size(); ++level) {
                const Bitmap& part = patch.levels[level];
                const Bitmap& all = whole.levels[level];
                const int offset = *patch.firstRow >> level;
                ASSERT_LE(offset + part.height, all.height);
                for (int y = 0; y < part.height; ++y) {
                    for (int x = 0; x < part.width; ++x) {
                        ASSERT_EQ(part.At(x, y), all.At(x, offset + y)) << height << " level " << level << " row " << y;
                    }
                }
            }
        }
    }
}

// A file decoded at half size, a pair of rows at a time, holds the very texels of its whole decoding's reduced levels,
// at even and odd sizes, one texel high or wide, and for a kind of file that is not read row by row (greyscale).
TEST(Textures, AFileDecodedHalvedHoldsTheReducedLevelsOfItsWholeDecoding) {
    const TemporaryFolder folder;
    const auto expectAlike = [&](const std::filesystem::path& file) {
        Texture::Upload whole = Texture::Decode(file);
        if (whole.levels.size() > 1) whole.levels.erase(whole.levels.begin());
        const Texture::Upload halved = Texture::DecodeHalved(file);
        ASSERT_EQ(halved.levels.size(), whole.levels.size()) << file;
        for (std::size_t level = 0; level < whole.levels.size(); ++level) {
            EXPECT_EQ(halved.levels[level].width, whole.levels[level].width) << file << " level " << level;
            EXPECT_EQ(halved.levels[level].pixels, whole.levels[level].pixels) << file << " level " << level;
        }
    };
    for (const auto& [width, height] : {std::pair{50, 283}, {64, 64}, {7, 1}, {1, 9}, {1, 1}, {3, 2}}) {
        Bitmap picture(width, height);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            picture.pixels[i] = {std::uint8_t(i * 7), std::uint8_t(i * 13), std::uint8_t(i * 29), std::uint8_t(i * 3)};
        }
        const std::filesystem::path file = folder.path / fmt::format("{}x{}.png", width, height);
        WriteFileAtomically(file, EncodePng(picture));
        expectAlike(file);
    }
    png_image grey{.version = PNG_IMAGE_VERSION, .width = 5, .height = 3, .format = PNG_FORMAT_GRAY};
    const std::uint8_t shades[15] = {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 250, 255};
    ASSERT_TRUE(png_image_write_to_file(&grey, (folder.path / "grey.png").c_str(), 0, shades, 0, nullptr));
    expectAlike(folder.path / "grey.png");
    expectAlike(BakedPath("art/icons/0.png"));
}

// Decoded a band at a time, a file's bands tile its whole decoding from the top down, at every level: with bands that
// divide its height, a short top band, no reduced levels, a picture of a single band, and a kind of file that is not
// read row by row (greyscale).
TEST(Textures, AFileDecodedInBandsHoldsTheTexelsOfItsWholeDecodingAtEveryLevel) {
    const TemporaryFolder folder;
    const auto expectAlike = [&](const std::filesystem::path& file, bool levels, int rows) {
        const Texture::Upload whole = Texture::Decode(file, levels);
        int end = whole.levels[0].height;  // The rows above the next band, which are already in.
        Texture::DecodeInBands(file, levels, rows, [&](Texture::Upload band) {
            ASSERT_TRUE(band.firstRow);
            ASSERT_EQ(band.levels.size(), whole.levels.size()) << file << " from row " << *band.firstRow;
            EXPECT_EQ(*band.firstRow + band.levels[0].height, end) << file;
            end = *band.firstRow;
            for (std::size_t level = 0; level < band.levels.size(); ++level) {
                const Bitmap& part = band.levels[level];
                const Bitmap& all = whole.levels[level];
                const int offset = *band.firstRow >> level;
                ASSERT_EQ(part.width, all.width);
                ASSERT_LE(offset + part.height, all.height) << file << " level " << level;
                EXPECT_TRUE(std::equal(part.pixels.begin(), part.pixels.end(), all.pixels.begin() + offset * all.width))
                    << file << " level " << level << " from row " << *band.firstRow;
            }
        });
        EXPECT_EQ(end, 0) << file;
    };
    for (const auto& [width, height] : {std::pair{50, 283}, {64, 64}, {7, 1}, {1, 9}, {3, 2}, {5, 21}, {6, 35}}) {
        Bitmap picture(width, height);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            picture.pixels[i] = {std::uint8_t(i * 7), std::uint8_t(i * 13), std::uint8_t(i * 29), std::uint8_t(i * 3)};
        }
        const std::filesystem::path file = folder.path / fmt::format("{}x{}.png", width, height);
        WriteFileAtomically(file, EncodePng(picture));
        for (const int rows : {8, 16}) {
            expectAlike(file, true, rows);
            expectAlike(file, false, rows);
        }
    }
    png_image grey{.version = PNG_IMAGE_VERSION, .width = 5, .height = 30, .format = PNG_FORMAT_GRAY};
    std::uint8_t shades[150];
    for (int i = 0; i < 150; ++i) shades[i] = std::uint8_t(i * 17);
    ASSERT_TRUE(png_image_write_to_file(&grey, (folder.path / "grey.png").c_str(), 0, shades, 0, nullptr));
    expectAlike(folder.path / "grey.png", true, 8);
    expectAlike(BakedPath("art/icons/0.png"), true, 64);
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
