// A picture that can be drawn. It needs no window: a renderer makes its own copy on first use and drops it when idle.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Bitmap.h"

namespace zv {

class DrawList;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class Filter {
    Linear,  // Smooth at any size.
    Point,   // Square texels when enlarged, smooth when reduced.
    Exact,   // For pictures drawn at about their own size: keeps no reduced copies.
};

// Edges are clamped and texel (0, 0) is at the bottom left. Main thread only; give workers a `Bitmap`.
class Texture {
public:
    // Use the factories below; these are public for std::make_shared.
    Texture(Bitmap pixels, Filter filter);
    Texture(glm::ivec2 size, Filter filter);  // Fully transparent.
    explicit Texture(std::filesystem::path png);
    explicit Texture(std::shared_ptr<const DrawList> drawing);

    static TexturePtr Create(int width, int height, Filter filter = Filter::Linear);  // Fully transparent.
    static TexturePtr Create(Bitmap pixels, Filter filter = Filter::Linear);
    static TexturePtr FromFile(std::filesystem::path png);  // Decoded when first drawn; no copy stays in memory.
    static TexturePtr FromDrawing(std::shared_ptr<const DrawList> drawing);  // Rendered when first drawn.
    static const TexturePtr& Transparent();                                  // One shared, clear texel.

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vec2 Size() const { return size; }
    Filter GetFilter() const { return filter; }

    // Pixels. Only a texture made by `Create` can be written; one from a drawing cannot be read either.
    Bitmap GetBitmap() const;
    std::vector<Color32> GetPixels() const { return GetBitmap().pixels; }
    void SetBitmap(Bitmap pixels);                       // May change the size.
    void SetPixels(std::span<const Color32> pixels);     // Exactly width x height of them.
    void SetRegion(int x, int y, const Bitmap& region);  // Must lie inside.
    bool IsBlank() const;                                // True when it is known to be fully transparent.

    // What a renderer needs to keep its copy up to date.
    struct Upload {
        std::optional<int> firstRow;  // Set when only a band of rows, starting here, is to be replaced.
        std::vector<Bitmap> levels;   // Premultiplied, each half the size of the one before.
        int height = 0;               // Without `firstRow`: of the new copy, whose rows above `levels` are transparent.
    };
    std::uint64_t Id() const { return id; }
    std::uint64_t Revision() const { return revision; }  // Above 0; grows with each write.
    const DrawList* Drawing() const { return drawing.get(); }
    const std::filesystem::path& File() const { return file; }
    Upload TakeUpload(std::uint64_t heldRevision);  // 0 when the renderer holds nothing yet.
    // The same for a file; safe on any thread. Without `levels`, only the full size, for a picture never seen small.
    static Upload Decode(const std::filesystem::path& png, bool levels = true);
    // As `Decode` with its full size left out, which it never holds whole.
    static Upload DecodeHalved(const std::filesystem::path& png);
    // As `Decode`, a band of some `rows` at a time from the top one down, each with its reduced levels as they lie in
    // those of the whole picture, so that only a band is ever in memory. `take` may throw to stop the decoding.
    static void DecodeInBands(const std::filesystem::path& png, bool levels, int rows,
                              const std::function<void(Upload band)>& take);

private:
    static std::uint64_t NextId();
    void RequireWritable() const;
    void MarkChanged(int firstRow, int endRow);

    std::uint64_t id = NextId();
    glm::ivec2 size;
    Filter filter = Filter::Linear;

    // The source: one of these three. A texture made blank holds only the rows up to the highest written yet, in room
    // taken at the start: the rest is never touched, so that it costs no memory and no time to clear.
    Bitmap bitmap;
    std::filesystem::path file;
    std::shared_ptr<const DrawList> drawing;

    std::uint64_t revision = 1;
    int usedRows = 0;  // Those from here up have been transparent since the texture was created.
    struct {
        std::uint64_t sinceRevision = 0;
        int firstRow = 0, endRow = 0;
    } changed;
    mutable std::optional<bool> blank;
};

}  // namespace zv
