/*
 * Keeps linked programs as files, each named by a digest of its key: the driver's strings, the
 * binary format and both sources. `Load` takes a file only if it is whole and its format and full
 * key match, and then the driver may still refuse it; on a miss the caller compiles, calls
 * `PrepareToStore`, links and calls `Store`. An empty `folder` means that the cache is off, and
 * these three methods then do nothing.
 */
#include "engine/render/gl/ProgramCache.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'Z', 'V', 'P', 'R', 'O', 'G', '1', '\n'};

// An entry is this, then the key, then the binary.
struct Header {
    // The file holds these bytes as they lie in memory: 8 + 4 + 4 + 8 + 8 = 32, with no padding. A
    // new layout needs a new magic, or older files would be read by the wrong fields.
    char magic[8];
    std::uint32_t format;
    std::uint32_t keySize;
    std::uint64_t binarySize;
    std::uint64_t digest;  // Of the key and the binary together.
};

// Catches damage, not design: eight bytes a step, each mixed in by a multiply.
std::uint64_t Digest(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x9e3779b97f4a7c15;
    // Starting from the length tells apart inputs that differ only by zeros at the end, which may
    // pad to the same last word.
    std::uint64_t digest = bytes.size() * kPrime;
    const auto mix = [&](std::uint64_t word) {
        digest = (digest ^ word) * kPrime;
        digest ^= digest >> 29;
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        mix(word);
    }
    // The rest, such as the last 4 bytes of 20, is padded with zeros to a word. With nothing left
    // over, a zero word is mixed in all the same.
    std::uint64_t last = 0;
    std::memcpy(&last, bytes.data() + at, bytes.size() - at);
    mix(last);
    return digest;
}

std::string_view DriverString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

}  // namespace

std::string PackProgramEntry(const ProgramEntry& entry) {
    std::string bytes(sizeof(Header), '\0');
    bytes.append(entry.key).append(entry.binary);
    // The digest covers all that follows the header, so the key and the binary must be in place
    // before it is taken.
    Header header{.format = entry.format,
                  .keySize = static_cast<std::uint32_t>(entry.key.size()),
                  .binarySize = entry.binary.size(),
                  .digest = Digest(std::string_view(bytes).substr(sizeof(Header)))};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

std::optional<ProgramEntry> UnpackProgramEntry(std::string_view bytes) {
    Header header;
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::string_view body = bytes.substr(sizeof header);
    // The order matters: a key larger than the body is ruled out before the subtraction, which
    // would wrap round for a key of 12 bytes in a body of 10.
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.keySize > body.size() ||
        header.binarySize != body.size() - header.keySize || header.digest != Digest(body)) {
        return std::nullopt;
    }
    return ProgramEntry{header.format, body.substr(0, header.keySize), body.substr(header.keySize)};
}

ProgramCache::ProgramCache(Path where, std::size_t limit) : limit(limit) {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats < 1) {
        Log::Info("The graphics driver gives no programs to keep; shaders are compiled at each launch");
        return;
    }
    std::vector<GLint> list(formats);
    glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, list.data());
    format = static_cast<GLenum>(list.front());
    driver = fmt::format("{}\n{}\n{}", DriverString(GL_VENDOR), DriverString(GL_RENDERER), DriverString(GL_VERSION));

    std::error_code error;
    fs::create_directories(where, error);
    // Making a folder that already exists succeeds even if it is read-only, so the right to create
    // files in it is asked for separately.
    if (!error && ::access(where.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        Log::Warn("Shaders are compiled at each launch, as {} cannot be written: {}", where.string(), error.message());
        return;
    }
    // Set last, so that each early return above leaves the cache off.
    folder = std::move(where);
}

bool ProgramCache::Load(GLuint program, std::string_view vertex, std::string_view fragment) const {
    if (!IsOn()) return false;
    const std::string key = Key(vertex, fragment);
    std::optional<std::string> bytes;
    try {
        bytes = ReadFile(EntryFor(key));
    } catch (const std::exception&) {
        return false;  // Unreadable is as good as missing; storing replaces it.
    }
    if (!bytes) return false;
    const std::optional<ProgramEntry> entry = UnpackProgramEntry(*bytes);
    // Two keys may share a digest and so a file name; comparing the whole key turns that into a
    // miss instead of the wrong program.
    if (!entry || entry->format != format || entry->key != key) return false;

    glProgramBinary(program, format, entry->binary.data(), static_cast<GLsizei>(entry->binary.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

void ProgramCache::PrepareToStore(GLuint program) const {
    if (IsOn()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void ProgramCache::Store(GLuint program, std::string_view vertex, std::string_view fragment) {
    if (!IsOn()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::string binary(std::size_t(length), '\0');
    GLsizei written = 0;
    GLenum given = 0;
    glGetProgramBinary(program, length, &written, &given, binary.data());
    if (written != length || given != format) return;

    const std::string key = Key(vertex, fragment);
    const std::string bytes = PackProgramEntry({format, key, binary});
    // `Trim` spares the file just written whatever its size, so one that alone exceeds the limit
    // must not be written.
    if (bytes.size() > limit) return;
    const Path file = EntryFor(key);
    try {
        WriteFileAtomically(file, bytes);
    } catch (const std::exception& error) {
        TurnOff(error.what());
        return;
    }
    Trim(file);
}

std::string ProgramCache::Key(std::string_view vertex, std::string_view fragment) const {
    std::string key = fmt::format("{}\nformat {:#x}\n", driver, format);
    // The zero byte marks where the vertex source ends, so text moved from one source to the other
    // changes the key.
    key.append(vertex).append(1, '\0').append(fragment);
    return key;
}

Path ProgramCache::EntryFor(std::string_view key) const {
    return folder / fmt::format("{:016x}.program", Digest(key));
}

// The oldest go until the rest fit, never the one just kept.
void ProgramCache::Trim(const Path& kept) const {
    struct Entry {
        fs::file_time_type written;
        std::uintmax_t size;
        Path path;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    for (fs::directory_iterator item(folder, error), end; !error && item != end; item.increment(error)) {
        std::error_code unknown;
        const Entry entry{item->last_write_time(unknown), item->file_size(unknown), item->path()};
        if (unknown) continue;  // Gone meanwhile, or not a file.
        entries.push_back(entry);
        total += entry.size;
    }
    std::ranges::sort(entries, {}, &Entry::written);
    for (const Entry& entry : entries) {
        // With a limit of 8 MB and three files of 3 MB, the total of 9 loses the oldest and stops
        // at 6. A file that cannot be removed still counts, so the next oldest is tried.
        if (total <= limit) break;
        if (entry.path != kept && fs::remove(entry.path, error)) total -= entry.size;
    }
}

void ProgramCache::TurnOff(std::string_view why) {
    Log::Warn("Shaders are compiled at each launch from now on, as one could not be kept: {}", why);
    // From here `IsOn` is false, so one failed write is not followed by another for each later
    // shader.
    folder.clear();
}

}  // namespace zv
