/*
 * Turns the baked sheets of the art folder into sprites found by name, and builds others straight
 * from a texture. A lookup goes to one shared library behind a mutex; when the name is absent, it
 * reads the sheet of that name's folder, enters the sprites and looks again. Their page textures
 * hold just a path and a size until pixels are needed.
 */
#include "engine/assets/Sprite.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/Element.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

Vec4 FourNumbers(const Json& list) {
    Vec4 numbers;
    for (int i = 0; i < 4; ++i) numbers[i] = list[static_cast<size_t>(i)].Float();
    return numbers;
}

Sprite ReadSprite(const std::string& name, const Json& entry, const std::vector<TexturePtr>& pages) {
    // A negative page becomes a huge number in the cast, so the one check below refuses it too.
    const auto page = static_cast<size_t>(entry["page"].Int());
    if (page >= pages.size()) entry["page"].Fail("there is no such page");
    const Vec4 fromTop = FourNumbers(entry["rect"]);
    std::vector<Rect> shown;
    if (entry.Has("shown")) {
        for (const Json& part : entry["shown"]) {
            const Vec4 box = FourNumbers(part);
            shown.push_back({box.x, box.y, box.z, box.w});
        }
    }
    // The sheet measures from the top of the page, a texture from the bottom: on a page 256 high,
    // a rect at 10 that is 20 high starts at 256 - 10 - 20 = 226.
    return {
        .name = name,
        .texture = pages[page],
        .rect = {fromTop.x, pages[page]->Size().y - fromTop.y - fromTop.w, fromTop.z, fromTop.w},
        .size = entry["size"].AsVec2(),
        .offset = entry["offset"].AsVec2(),
        .pivot = entry["pivot"].AsVec2(),
        .pixelsPerUnit = entry["ppu"].Float(),
        .density = entry["density"].Float(),
        .border = FourNumbers(entry["border"]),
        .opaque = entry["opaque"].Bool(),
        .shown = std::move(shown),
    };
}

// The baked sprites, read a folder at a time as they are asked for.
class Library {
public:
    SpritePtr Find(std::string_view name) {
        const std::lock_guard lock(mutex);
        if (!sprites.contains(name)) ReadSheet(Path(name).parent_path());
        const auto found = sprites.find(name);
        return found == sprites.end() ? nullptr : found->second;
    }

    void ReadAhead(std::string_view folder) {
        const std::lock_guard lock(mutex);
        ReadSheet(Path(folder));
    }

private:
    // The caller must hold the mutex, as this changes both containers.
    void ReadSheet(const Path& folder) {
        // Names can come from text on screen, so none may lead out of the art folder.
        if (folder.is_absolute() || folder.native().find("..") != std::string::npos || folders.contains(folder)) return;
        const Path file = BakedPath("art" / folder / "sheet.json");
        // Such a folder is not remembered, so the next request for a name in it looks at the disk
        // again.
        if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return;

        const Json sheet = Json::LoadAsset(file);
        std::vector<TexturePtr> pages;
        for (const Json& page : sheet["pages"]) pages.push_back(Texture::FromFile(file.parent_path() / page.String()));
        const Json& entries = sheet["sprites"];
        for (size_t i = 0; i < entries.Size(); ++i) {
            // The parent path of this name must be `folder`, or `Find` would look in another
            // sheet: "icons" and the key "coin" give "icons/coin".
            const std::string name = (folder / Path(entries.Keys()[i]).filename()).generic_string();
            sprites[name] = std::make_shared<Sprite>(ReadSprite(name, entries.begin()[i], pages));
        }
        // Noted last, so that a sheet that throws halfway is not taken for read.
        folders.insert(folder);
    }

    std::mutex mutex;
    std::set<Path> folders;
    std::map<std::string, SpritePtr, std::less<>> sprites;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

}  // namespace

SpritePtr Sprite::Create(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("A sprite needs a texture");
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture),
                                           .rect = rect,
                                           .size = rect.Size(),
                                           .pivot = pivot,
                                           .pixelsPerUnit = pixelsPerUnit});
}

SpritePtr Sprite::Create(TexturePtr texture) {
    // Read before the move empties the pointer; a null texture is left for the other overload to
    // refuse.
    const Vec2 size = texture ? texture->Size() : Vec2();
    return Create(std::move(texture), {0, 0, size.x, size.y});
}

Rect Sprite::Bounds() const {
    // 200 x 100 texels at 100 per unit with a central pivot give {-1, -0.5, 2, 1}.
    const Vec2 extent = size / pixelsPerUnit;
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Bitmap ReadSpritePixels(const Sprite& sprite) {
    const Bitmap page = sprite.texture->GetBitmap();
    Bitmap picture(RoundToInt(sprite.size.x), RoundToInt(sprite.size.y));
    // `shift` leads from the picture to the page: with the rect at (300, 40) and an offset of (5,
    // 3) it is (295, 37), so texel (5, 3) comes from (300, 40).
    const glm::ivec2 offset = sprite.offset, shift = sprite.rect.Min() - sprite.offset;
    const glm::ivec2 first = glm::max(offset, -shift);
    // Clipped to both the picture and the page; texels outside the rect keep the bitmap's default
    // fill.
    const glm::ivec2 end = glm::min(glm::min(offset + glm::ivec2(sprite.rect.Size()), {picture.width, picture.height}),
                                    glm::ivec2(page.width, page.height) - shift);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) picture.At(x, y) = page.At(x + shift.x, y + shift.y);
    }
    return picture;
}

SpritePtr FindSprite(std::string_view name) {
    return TheLibrary().Find(name);
}

void ReadSpriteSheet(std::string_view folder) {
    TheLibrary().ReadAhead(folder);
}

SpritePtr LoadSprite(std::string_view name) {
    if (SpritePtr sprite = FindSprite(name)) return sprite;
    throw AssetError(fmt::format("assets/art/{}.svg: there is no such sprite", name));
}

void ReadValue(const Value& value, SpritePtr& out) {
    const bool none = value.text.empty() || value.text == "none";
    // An unknown name has already set `out` to null when `Fail` is called.
    out = none ? nullptr : FindSprite(value.text);
    if (!out && !none) value.Fail("there is no sprite named '" + value.text + "'");
}

}  // namespace zv
