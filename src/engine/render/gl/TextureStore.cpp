#include "engine/render/gl/TextureStore.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Prefetch.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace zv {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kBudget = 96 * kMegabyte;       // Beyond this, whatever was drawn longest ago goes.
constexpr std::size_t kAheadBudget = 80 * kMegabyte;  // Leaves room for a page, so that loading ahead evicts nothing.
// Two seconds unlisted, and a copy goes: counted in frames drawn and in time, whichever comes first, so that a
// copy goes in two seconds however seldom frames are drawn.
constexpr std::uint64_t kIdleFrames = 120;
constexpr float kIdleSeconds = 2;
// A page drawn only further off the screen than this, in screens, is neither loaded ahead nor kept for it, such as
// that of a car far down the road: the twenty-odd models of a street race's traffic are seldom all near at once.
constexpr float kFarthestAhead = 1;

// In pixels to a texel.
constexpr float kLargestHalved = 0.53f;   // Up to here the shaders never read the full-size level.
constexpr float kVisiblyBlurred = 0.7f;   // Up to here the halved copy will do while the full one is on its way.
constexpr float kLeastUnreduced = 0.45f;  // From here on, plain filtering skips no texel to speak of.

constexpr int kDecodingThreads = 3;  // Only so many at once, as each holds a whole page in memory.
constexpr int kZerosSent = 1 << 16;  // Texels at once, for the clear rows of a fresh atlas.
// A page at full size is decoded in bands of about this much, and waits while this many are not yet copied.
constexpr std::size_t kBandBytes = 256 << 10;
constexpr std::size_t kBandsWaiting = 4;
// What is loaded ahead is copied at most about this much a frame, so that the copying stays within the time the
// driver takes to fill the frame in.
constexpr std::size_t kCopiedAheadAFrame = 512 << 10;

std::size_t BytesOf(const Texture::Upload& upload) {
    std::size_t bytes = 0;
    for (const Bitmap& level : upload.levels) bytes += sizeof(Color32) * level.pixels.size();
    return bytes;
}

// The rows from `first` to `end` of a picture decoded whole, with their part of each reduced level, into the bound
// texture: `first` is a row that every level halves exactly, and so is `end` unless it is the last.
void CopyRows(const Texture::Upload& whole, int first, int end) {
    const int height = whole.levels[0].height;
    for (int index = 0; const Bitmap& level : whole.levels) {
        const int from = std::min(first >> index, level.height);
        const int to = end >= height ? level.height : std::min(end >> index, level.height);
        glTexSubImage2D(GL_TEXTURE_2D, index++, 0, from, level.width, to - from, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data() + std::ptrdiff_t(from) * level.width);
    }
}

Texture::Upload Decode(const std::filesystem::path& file, bool halved, bool levels) {
    if (halved && levels) return Texture::DecodeHalved(file);
    Texture::Upload upload = Texture::Decode(file, levels);
    if (halved && upload.levels.size() > 1) upload.levels.erase(upload.levels.begin());
    return upload;
}

// The latest store, which takes what is prefetched. Main thread only.
TextureStore* prefetchingStore = nullptr;

// Pictures decoded before there was a store, by texture.
struct EarlyDecodes {
    std::mutex mutex;
    std::map<std::uint64_t, std::future<Texture::Upload>> uploads;
    std::vector<std::pair<glm::ivec2, Filter>> pages;  // The size and filter of each, for its storage.
    std::vector<std::jthread> threads;  // Last, so that they are joined before the rest goes.
};

EarlyDecodes& Early() {
    static EarlyDecodes early;
    return early;
}

std::optional<std::future<Texture::Upload>> TakeEarly(const Texture& texture) {
    EarlyDecodes& early = Early();
    const std::scoped_lock lock(early.mutex);
    auto taken = early.uploads.extract(texture.Id());
    if (!taken) return std::nullopt;
    return std::move(taken.mapped());
}

void DropEarly() {
    EarlyDecodes& early = Early();
    const std::scoped_lock lock(early.mutex);
    early.uploads.clear();
    early.pages.clear();
}

bool Near(const TextureUse& use) {
    return use.shown || use.covered || use.away.value_or(0) <= kFarthestAhead;
}

bool IsShownPicture(const Element& element) {
    static constexpr std::string_view kPictures[] = {"image", "sprite", "Image", "SpriteRenderer"};
    return std::ranges::find(kPictures, element.tag) != std::end(kPictures) && element.Find("sprite") &&
           element.Get("enabled") != "false";
}

// Of the pictures on a canvas, a backdrop that fills it is surely shown, and the slowest to decode. A smaller one
// shares its sheet with many others, often on pages that the first frame does not show, so that frame decodes it when
// it shows it.
bool DecodedAhead(const Element& element) {
    return (element.tag != "image" && element.tag != "Image") || element.Get("anchor") == "fill";
}

void FindPictures(const Element& element, std::vector<TexturePtr>& found) {
    if (element.Get("active") == "false") return;
    if (IsShownPicture(element)) {
        const SpritePtr sprite = FindSprite(element.Get("sprite"));  // Its sheet is read meanwhile even so.
        if (sprite && sprite->texture && !sprite->texture->File().empty() && DecodedAhead(element) &&
            std::ranges::find(found, sprite->texture) == found.end()) {
            found.push_back(sprite->texture);
        }
    }
    for (const Element& child : element.children) FindPictures(child, found);
}

}  // namespace

void PrefetchTexture(const TexturePtr& texture) {
    if (prefetchingStore && texture && !texture->File().empty() && prefetchingStore->Prefetching()) {
        prefetchingStore->Prefetch(texture);
    }
}

// As many threads as the store's decoders, each taking the next file, so the first in the scene comes first.
void DecodeScenePicturesAhead(const Element& scene) {
    std::vector<TexturePtr> pictures;
    FindPictures(scene, pictures);
    auto jobs = std::make_shared<std::vector<std::pair<std::filesystem::path, std::promise<Texture::Upload>>>>();
    {
        EarlyDecodes& early = Early();
        const std::scoped_lock lock(early.mutex);
        for (const TexturePtr& picture : pictures) {
            if (early.uploads.contains(picture->Id())) continue;
            std::promise<Texture::Upload> upload;
            early.uploads[picture->Id()] = upload.get_future();
            early.pages.emplace_back(glm::ivec2(picture->Width(), picture->Height()), picture->GetFilter());
            jobs->emplace_back(picture->File(), std::move(upload));
        }
    }
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    EarlyDecodes& early = Early();
    const std::scoped_lock lock(early.mutex);
    for (int i = 0; i < std::min<int>(kDecodingThreads, int(jobs->size())); ++i) {
        early.threads.emplace_back([jobs, next] {
            for (std::size_t job; (job = (*next)++) < jobs->size();) {
                auto& [file, upload] = (*jobs)[job];
                try {
                    upload.set_value(Decode(file, false, false));
                } catch (...) {
                    upload.set_exception(std::current_exception());
                }
            }
        });
    }
}

// The same few threads for every file. The C library gives each new thread a heap of its own and keeps the pages
// freed in it, so a thread for each file made the game a little bigger after every scene, for dozens of scenes.
class TextureStore::Decoders {
public:
    Decoders() {
        for (int i = 0; i < kDecodingThreads; ++i) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
        threads.emplace_back([this](std::stop_token stop) { WorkInBands(stop); });
    }
    // The files still waiting are dropped; their futures report a broken promise, which nobody asks for any more.
    ~Decoders() {
        for (std::jthread& thread : threads) thread.request_stop();
    }

    std::future<Texture::Upload> Run(std::filesystem::path file, bool halved, bool levels = true) {
        std::packaged_task<Texture::Upload()> job(
            [file = std::move(file), halved, levels] { return Decode(file, halved, levels); });
        std::future<Texture::Upload> upload = job.get_future();
        {
            const std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        queued.notify_one();
        return upload;
    }

    // On a thread of its own, the one that may wait for the main thread: the others never do, so whatever the main
    // thread waits for from them comes.
    std::unique_ptr<Bands> RunInBands(std::filesystem::path file, int width, bool levels);

private:
    void Work(const std::stop_token& stop) {
        while (true) {
            std::packaged_task<Texture::Upload()> job;
            {
                std::unique_lock lock(mutex);
                queued.wait(lock, stop, [this] { return !jobs.empty(); });
                if (stop.stop_requested()) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    void WorkInBands(const std::stop_token& stop) {
        while (true) {
            std::function<void(const std::stop_token&)> job;
            {
                std::unique_lock lock(mutex);
                bandsQueued.wait(lock, stop, [this] { return !bandJobs.empty(); });
                if (stop.stop_requested()) return;
                job = std::move(bandJobs.front());
                bandJobs.pop_front();
            }
            job(stop);
        }
    }

    std::mutex mutex;
    std::condition_variable_any queued, bandsQueued;
    std::deque<std::packaged_task<Texture::Upload()>> jobs;
    std::deque<std::function<void(const std::stop_token&)>> bandJobs;
    std::vector<std::jthread> threads;  // Last, so that they are joined before the queue goes.
};

// A page decoded a band at a time, each copied as it comes, so that the whole page is never in memory beside its copy.
// The decoding waits while a few bands are not yet copied, and stops once nobody wants them.
class TextureStore::Bands {
public:
    struct Shared {
        std::mutex mutex;
        std::condition_variable_any changed;
        std::deque<Texture::Upload> waiting;
        bool finished = false, abandoned = false;
        std::exception_ptr error;
    };

    explicit Bands(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}
    // Of a picture already decoded whole, whose rows are copied a band at a time all the same.
    static std::unique_ptr<Bands> Of(Texture::Upload whole) {
        auto shared = std::make_shared<Shared>();
        shared->finished = true;
        auto made = std::make_unique<Bands>(std::move(shared));
        made->whole = std::move(whole);
        return made;
    }
    Bands(const Bands&) = delete;
    ~Bands() {
        {
            const std::lock_guard lock(shared->mutex);
            shared->abandoned = true;
            shared->waiting.clear();
        }
        shared->changed.notify_all();
    }

    // The bands decoded since the last call, as many as come to `mostBytes` or the first past it; none once
    // `Finished`. Throws what the decoding threw.
    std::deque<Texture::Upload> Take(std::size_t mostBytes) {
        std::deque<Texture::Upload> taken;
        {
            const std::lock_guard lock(shared->mutex);
            if (shared->error) std::rethrow_exception(shared->error);
            for (std::size_t bytes = 0; !shared->waiting.empty() && bytes < mostBytes;) {
                bytes += BytesOf(shared->waiting.front());
                taken.push_back(std::move(shared->waiting.front()));
                shared->waiting.pop_front();
            }
            finished = shared->finished && shared->waiting.empty();
        }
        shared->changed.notify_all();
        return taken;
    }
    bool Finished() const { return finished; }  // As of the last `Take`, which took the last band.

    void Wait() {
        std::unique_lock lock(shared->mutex);
        // Briefly, as what it waits for may be queued behind another page's bands, which the caller copies meanwhile.
        shared->changed.wait_for(lock, std::chrono::milliseconds(1),
                                 [&] { return !shared->waiting.empty() || shared->finished || shared->error; });
    }

    Copy copy;  // Storage for the whole page, made with its first band.
    std::optional<Texture::Upload> whole;  // Of a picture decoded whole, until all its rows are copied,
    int copiedRows = 0;                    // of which these are.

private:
    std::shared_ptr<Shared> shared;
    bool finished = false;
};

std::unique_ptr<TextureStore::Bands> TextureStore::Decoders::RunInBands(std::filesystem::path file, int width,
                                                                        bool levels) {
    auto shared = std::make_shared<Bands::Shared>();
    const int rows = static_cast<int>(kBandBytes / (sizeof(Color32) * std::max(width, 1)));
    std::function<void(const std::stop_token&)> job = [file = std::move(file), rows, levels,
                                                       shared](const std::stop_token& stop) {
        struct Abandoned {};
        try {
            Texture::DecodeInBands(file, levels, rows, [&](Texture::Upload band) {
                std::unique_lock lock(shared->mutex);
                shared->changed.wait(lock, stop,
                                     [&] { return shared->abandoned || shared->waiting.size() < kBandsWaiting; });
                if (shared->abandoned || stop.stop_requested()) throw Abandoned();
                shared->waiting.push_back(std::move(band));
                lock.unlock();
                shared->changed.notify_all();
            });
            const std::lock_guard lock(shared->mutex);
            shared->finished = true;
        } catch (const Abandoned&) {
            return;
        } catch (...) {
            const std::lock_guard lock(shared->mutex);
            shared->error = std::current_exception();
        }
        shared->changed.notify_all();
    };
    {
        const std::lock_guard lock(mutex);
        bandJobs.push_back(std::move(job));
    }
    bandsQueued.notify_one();
    return std::make_unique<Bands>(std::move(shared));
}

namespace {

// The driver frees a deleted texture's memory only when it next draws, which a scene being built would not do until
// its first frame. A draw whose points are all discarded changes no pixel.
void LetDriverFreeDeleted() {
    glEnable(GL_RASTERIZER_DISCARD);
    glDrawArrays(GL_POINTS, 0, 1);
    glDisable(GL_RASTERIZER_DISCARD);
}

}  // namespace

void AllocateTexture(GlTexture& texture, glm::ivec2 size, Filter filter, int levels) {
    texture = GlTexture();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == Filter::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Left to adapt, the C library comes to keep freed pages for reuse, in each decoding thread's own heap: 60 MB or so.
// A thread's own heap gives back the free space at its end only once it passes the trim threshold (malloc_trim
// leaves it be), so each decoding thread keeps up to that much of its last files' smaller levels after every scene.
// The driver takes and frees hundreds of kilobytes at the main heap's end in each frame, so a threshold much below a
// megabyte would give those pages back and fault them in again several times a frame.
// Memory from half a megabyte up, such as a picture's smaller levels or the driver's copy of a small page, is mapped on
// its own, so that freeing it gives its pages back: left in the heap, its holes were split by smaller memory and kept,
// and the menu after each race held more. The driver's memory for each draw stays below that; from a quarter of a
// megabyte it would be mapped and faulted in again at every draw, which slowed the sprites' frame by a tenth.
TextureStore::TextureStore() : decoders(std::make_unique<Decoders>()) {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMegabyte / 2);
    mallopt(M_TRIM_THRESHOLD, kMegabyte);
#endif
    prefetchingStore = this;
}

TextureStore::~TextureStore() {
    if (prefetchingStore == this) prefetchingStore = nullptr;
}

void TextureStore::MakeSpare(glm::ivec2 size, Filter filter) {
    AllocateTexture(spares.emplace_back(Spare{{}, size, filter}).name, size, filter);
}

void TextureStore::MakeSparesForPagesDecodedAhead() {
    std::vector<std::pair<glm::ivec2, Filter>> pages;
    {
        const std::scoped_lock lock(Early().mutex);
        pages = Early().pages;
    }
    for (const auto& [size, filter] : pages) MakeSpare(size, filter);
}

void TextureStore::Allocate(GlTexture& name, glm::ivec2 size, Filter filter, int levels) {
    const auto fits = [&](const Spare& spare) { return spare.size == size && spare.filter == filter && levels == 1; };
    if (const auto spare = std::ranges::find_if(spares, fits); spare != spares.end()) {
        name = std::move(spare->name);
        spares.erase(spare);
        glBindTexture(GL_TEXTURE_2D, name);
        return;
    }
    AllocateTexture(name, size, filter, levels);
}

void TextureStore::BeginFrame(std::span<const TextureUse> uses, bool newScene) {
    if (frame > 0) spares.clear();
    if (Prefetching()) TakePrefetched(uses);
    std::set<std::uint64_t>& listed = listedBy[Scenes::ActiveName()];
    if (Scenes::Generation() != shownGeneration) listed.clear();
    ++frame;
    shownGeneration = Scenes::Generation();
    const bool roomToSpare = Bytes() <= kBudget;
    for (const TextureUse& use : uses) {
        if (!use.texture->File().empty()) listed.insert(use.texture->Id());
        if (!Holds(*use.texture)) continue;
        if (!Near(use) && !use.texture->File().empty()) continue;
        Copy& copy = copies.at(use.texture->Id());
        copy.lastListed = frame;
        copy.lastListedAt = Time::RealNow();
        if (use.shown) copy.lastShown = frame;
        if (use.shown || use.covered || roomToSpare) copy.lastUse = frame;
    }
    Release(newScene);
    Prepare(uses);
}

void TextureStore::Prepare(std::span<const TextureUse> uses) {
    for (const TextureUse& use : uses) {
        if (use.shown || use.covered) Request(use);
    }
    // Those in memory can be copied while the files are decoded.
    for (const auto& [texture, scale, leastScale, shown, covered, away] : uses) {
        if ((shown || covered) && texture->File().empty() && !texture->Drawing()) Bind(texture);
    }
}

GLuint TextureStore::Bind(const TexturePtr& texture, float leastScale) {
    // A blank picture made at run time, such as an unpainted decal layer, reads as one clear texel does, with no copy.
    const bool written = texture->File().empty() && !texture->Drawing();
    if (written && texture != Texture::Transparent() && texture->IsBlank()) return Bind(Texture::Transparent());
    Copy& copy = copies[texture->Id()];
    copy.source = texture;
    copy.lastUse = copy.lastListed = frame;
    copy.lastListedAt = Time::RealNow();
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.revision != texture->Revision()) Update(*texture, copy);

    // Choosing among levels makes software drawing a third slower, so it is left off where it would change nothing.
    const bool reduced = copy.hasLevels && leastScale * (copy.halved ? 2 : 1) < kLeastUnreduced;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reduced ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    return copy.name;
}

void TextureStore::Update(Texture& texture, Copy& copy) {
    if (const auto banded = decodings.find(texture.Id()); banded != decodings.end() && banded->second.bands) {
        TakeBands(banded->second, copy);
        decodings.erase(banded);
    } else if (texture.Drawing()) {
        AllocateTexture(copy.name, texture.Size(), Filter::Exact);
        copy.bytes = sizeof(Color32) * texture.Width() * texture.Height();
    } else {
        Store(TakeUpload(texture, copy), texture.GetFilter(), copy);
    }
    copy.revision = texture.Revision();
}

std::size_t TextureStore::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, copy] : copies) bytes += copy.bytes;
    return bytes;
}

TextureCensus TextureStore::Census(const Texture& atlas) const {
    TextureCensus census;
    for (const auto& [id, copy] : copies) {
        const TexturePtr source = copy.source.lock();
        if (!source) continue;
        const auto count = [&](TextureCensus::Share& share) {
            ++share.count;
            share.bytes += copy.bytes;
        };
        if (copy.lastShown == frame) count(census.shown);
        if (source->Drawing()) {
            count(census.drawings);
        } else if (source->File().empty()) {
            count(census.written);
            if (id == atlas.Id()) count(census.atlas);
        } else {
            count(copy.halved ? census.halved : census.pages);
            census.largestPages.emplace_back(source->File(), copy.bytes);
        }
    }
    std::ranges::sort(census.largestPages, std::greater{}, &std::pair<std::filesystem::path, std::size_t>::second);
    return census;
}

void TextureStore::Request(const TextureUse& use) {
    const Texture& texture = *use.texture;
    if (texture.File().empty()) return;
    const bool halved = use.scale <= kLargestHalved, urgent = (use.shown || use.covered) && use.scale > kVisiblyBlurred;
    const auto dropIfTooCoarse = [&](auto& entries) {
        const auto found = entries.find(texture.Id());
        if (found != entries.end() && found->second.halved && urgent) entries.erase(found);
    };
    dropIfTooCoarse(copies);
    dropIfTooCoarse(decodings);
    if (decodings.contains(texture.Id())) return;
    // Reduced levels take a third more memory, so a page that is drawn nowhere small enough to read them has none. A
    // copy without them is replaced once they would be read.
    const bool needsLevels = halved || use.leastScale < kLeastUnreduced;
    const bool lacksLevels =
        Holds(texture) && !copies.at(texture.Id()).hasLevels && needsLevels && texture.Width() * texture.Height() > 1;
    if (Holds(texture) && (halved || !copies.at(texture.Id()).halved) && !lacksLevels) return;
    Decoding& decoding = decodings[texture.Id()] = {.texture = use.texture, .halved = halved, .reduced = needsLevels};
    if (halved) {
        decoding.upload = decoders->Run(texture.File(), halved, needsLevels);
    } else {
        decoding.bands = decoders->RunInBands(texture.File(), texture.Width(), needsLevels);
    }
}

// One file at a time, and a few bands of it a frame, so that it takes little from the frames being drawn meanwhile.
// The first frame takes none, as the first picture matters more than what is shown later, and nor does a scene's
// first, which had to build it.
void TextureStore::LoadAhead(std::span<const TextureUse> uses, bool newScene) {
    if (frame > 1 && !newScene) {
        const auto ready = std::ranges::find_if(decodings, [](const auto& entry) {
            const std::future<Texture::Upload>& upload = entry.second.upload;
            return upload.valid() && upload.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        if (ready != decodings.end()) {
            Decoding& decoding = ready->second;
            Texture::Upload upload = decoding.upload.get();
            if (decoding.prefetched) Fit(upload, decoding);
            decoding.bands = Bands::Of(std::move(upload));
        }
        // A page in bands has them copied as they come, and replaces what is shown once they are all in.
        std::size_t budget = kCopiedAheadAFrame;
        const auto banded = std::ranges::find_if(
            decodings, [&](auto& entry) { return entry.second.bands && CopyBands(entry.second, budget); });
        if (banded != decodings.end()) {
            // A copy being replaced, such as a halved page now seen larger, is let go before the new one is stored.
            if (copies.erase(banded->first) > 0) LetDriverFreeDeleted();
            Bind(TexturePtr(banded->second.texture));
        }
    }
    if (Bytes() > kAheadBudget) return;
    for (const TextureUse& use : uses) {
        if (decodings.empty() && Near(use)) Request(use);
    }
}

void TextureStore::Release(bool newScene) {
    std::erase_if(copies, [&](const auto& entry) {
        const Copy& copy = entry.second;
        const bool idle = copy.lastListed < frame &&
                          (copy.lastListed + kIdleFrames < frame || Time::RealNow() - copy.lastListedAt > kIdleSeconds);
        return copy.source.expired() || (newScene && copy.lastUse < frame) || idle;
    });
    while (Bytes() > kBudget) {
        const auto oldest =
            std::ranges::min_element(copies, {}, [](const auto& entry) { return entry.second.lastUse; });
        if (oldest->second.lastUse == frame) break;
        copies.erase(oldest);
    }
#ifdef __GLIBC__
    if (newScene) malloc_trim(0);  // The old scene's nodes leave holes all over the heap.
#endif
}

// What a scene change prefetched is decoded with its reduced levels, so that the first frame can take it whatever size
// it shows it at: the full size drops those levels, and a picture seen small drops the full size instead.
void TextureStore::Fit(Texture::Upload& upload, const Decoding& decoding) {
    if (upload.levels.size() <= 1) return;
    if (decoding.halved) {
        upload.levels.erase(upload.levels.begin());
    } else if (!decoding.reduced) {
        upload.levels.resize(1);
    }
}

bool TextureStore::Prefetching() const {
    return frame == 0 || Scenes::Generation() != shownGeneration;
}

// Coming back to a scene, once the old one is gone, the pages that its last visit did not list go before the new ones
// are decoded, so that the two scenes' pictures are not held at once. On a first visit nothing tells which of the old
// pages it shares, so they wait for its first frame.
void TextureStore::ReleaseLastScene() {
    const auto visited = listedBy.find(Scenes::ActiveName());
    if (visited == listedBy.end()) return;
    const std::size_t released = std::erase_if(copies, [&](const auto& entry) {
        const TexturePtr source = entry.second.source.lock();
        return source && !source->File().empty() && !visited->second.contains(entry.first);
    });
    if (released == 0) return;
    LetDriverFreeDeleted();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void TextureStore::Prefetch(const TexturePtr& texture) {
    if (frame > 0 && std::exchange(builtGeneration, Scenes::Generation()) != Scenes::Generation()) ReleaseLastScene();
    if (Holds(*texture) || decodings.contains(texture->Id())) return;
    if (std::optional<std::future<Texture::Upload>> early = TakeEarly(*texture)) {
        decodings[texture->Id()] = {.texture = texture, .upload = std::move(*early), .prefetched = true};
        return;
    }
    // At launch, what was not decoded ahead is most often on a page or behind a fade that the first frame does not
    // show, such as a dialog's icons: decoding it would only slow that frame, which decodes what it shows itself.
    if (frame == 0) return;
    decodings[texture->Id()] = {
        .texture = texture, .upload = decoders->Run(texture->File(), false), .prefetched = true, .reduced = true};
}

// A file decoded ahead of the launch is at full size alone, which suits a backdrop. One that the first frame shows
// small is decoded again, halved and with its reduced levels, unless its prefetch already made them; what is not shown
// is loaded ahead.
void TextureStore::TakePrefetched(std::span<const TextureUse> uses) {
    DropEarly();
    for (const TextureUse& use : uses) {
        const auto found = decodings.find(use.texture->Id());
        if (found == decodings.end() || !found->second.prefetched) continue;
        Decoding& decoding = found->second;
        if (!Near(use)) {
            decodings.erase(found);
            continue;
        }
        if (!decoding.reduced) {
            if (use.scale < kLeastUnreduced) decodings.erase(found);
            continue;
        }
        decoding.halved = use.scale <= kLargestHalved;
        decoding.reduced = decoding.halved || use.leastScale < kLeastUnreduced;  // As a request would have it.
    }
}

bool TextureStore::CopyBands(Decoding& decoding, std::size_t& budget) {
    Bands& bands = *decoding.bands;
    const Texture& texture = *decoding.texture;
    Copy& copy = bands.copy;
    if (bands.whole) {
        const std::vector<Bitmap>& levels = bands.whole->levels;
        const int height = levels[0].height, alignment = 1 << (levels.size() - 1);
        const std::size_t rowBytes = sizeof(Color32) * std::max(levels[0].width, 1);
        const int rows = std::max(static_cast<int>(kBandBytes / rowBytes) / alignment, 1) * alignment;
        if (copy.bytes == 0) StartCopy(copy, {levels[0].width, height}, texture.GetFilter(), std::ssize(levels));
        glBindTexture(GL_TEXTURE_2D, copy.name);
        for (int& first = bands.copiedRows; budget > 0 && first < height;) {
            const int end = std::min(first + rows, height);
            CopyRows(*bands.whole, first, end);
            budget -= std::min(budget, rowBytes * (end - first));
            first = end;
        }
        if (bands.copiedRows < height) return false;
        bands.whole.reset();
    }
    for (const Texture::Upload& band : bands.Take(budget)) {
        budget -= std::min(budget, BytesOf(band));
        if (copy.bytes == 0) {
            StartCopy(copy, {texture.Width(), texture.Height()}, texture.GetFilter(), std::ssize(band.levels));
        }
        glBindTexture(GL_TEXTURE_2D, copy.name);
        Store(band, texture.GetFilter(), copy);
    }
    return bands.Finished();
}

void TextureStore::StartCopy(Copy& copy, glm::ivec2 size, Filter filter, int levels) {
    AllocateTexture(copy.name, size, filter, levels);
    copy.hasLevels = levels > 1;
    for (int level = 0; level < levels; ++level) {
        copy.bytes += sizeof(Color32) * size.x * size.y;
        size = glm::max(size / 2, glm::ivec2(1));
    }
}

// The page may be queued behind another's bands, which are copied meanwhile so that their decoding goes on.
void TextureStore::WaitForBands(Decoding& decoding) {
    std::size_t unlimited = SIZE_MAX;
    while (!CopyBands(decoding, unlimited)) {
        for (auto& [id, other] : decodings) {
            if (other.bands && &other != &decoding) CopyBands(other, unlimited);
        }
        decoding.bands->Wait();
    }
}

void TextureStore::TakeBands(Decoding& decoding, Copy& copy) {
    WaitForBands(decoding);
    Copy& whole = decoding.bands->copy;
    copy.name = std::move(whole.name);
    copy.bytes = whole.bytes;
    copy.hasLevels = whole.hasLevels;
    copy.halved = decoding.halved;
    glBindTexture(GL_TEXTURE_2D, copy.name);
}

Texture::Upload TextureStore::TakeUpload(Texture& texture, Copy& copy) {
    auto decoding = decodings.extract(texture.Id());
    if (!decoding) return texture.TakeUpload(copy.revision);
    Decoding& taken = decoding.mapped();
    copy.halved = taken.halved;
    Texture::Upload upload = taken.upload.get();
    if (taken.prefetched) Fit(upload, taken);
    return upload;
}

void TextureStore::Store(const Texture::Upload& upload, Filter filter, Copy& copy) {
    const std::vector<Bitmap>& levels = upload.levels;
    const glm::ivec2 size(levels[0].width, std::max(levels[0].height, upload.height));
    if (!upload.firstRow) {
        Allocate(copy.name, size, filter, static_cast<int>(levels.size()));
        copy.hasLevels = levels.size() > 1;
        copy.bytes = sizeof(Color32) * size.x * (size.y - levels[0].height);
        for (const Bitmap& level : levels) copy.bytes += sizeof(Color32) * level.pixels.size();
    }
    for (GLint index = 0; const Bitmap& level : levels) {
        const int row = upload.firstRow.value_or(0) >> index;  // A band's reduced levels are reduced bands.
        glTexSubImage2D(GL_TEXTURE_2D, index++, 0, row, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.pixels.data());
    }
    if (const int clear = size.y - levels[0].height; clear > 0) {
        // Fresh storage holds anything, so the transparent rows are sent too, a few at a time from one small block:
        // zeros for all of them would be fresh memory, and reading each of its pages costs the system a fault.
        const int rowsAtOnce = std::clamp(kZerosSent / size.x, 1, clear);
        const std::vector<Color32> zeros(std::size_t(size.x) * rowsAtOnce);
        for (int row = levels[0].height; row < size.y; row += rowsAtOnce) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, size.x, std::min(rowsAtOnce, size.y - row), GL_RGBA,
                            GL_UNSIGNED_BYTE, zeros.data());
        }
    }
}

}  // namespace zv
