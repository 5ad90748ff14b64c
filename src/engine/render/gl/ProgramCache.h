// Linked programs kept on disk as the driver gave them, so that a later launch need not compile them again.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Files.h"

namespace zv {

// What a file of the cache holds. The key names the sources and the driver that the binary was made from and for.
struct ProgramEntry {
    GLenum format = 0;
    std::string_view key, binary;
};

std::string PackProgramEntry(const ProgramEntry& entry);
// Views into `bytes`; none when they are cut short, run on, or damaged anywhere.
std::optional<ProgramEntry> UnpackProgramEntry(std::string_view bytes);

// A kept program counts only for the very sources it was linked from, on the same driver in the same version, in the
// same binary format; anything else found there is passed over and replaced. Needs a current context.
class ProgramCache {
public:
    static constexpr std::size_t kLimit = 8 << 20;  // Bytes in all, of which the oldest entries go first.

    ProgramCache() = default;  // Keeps nothing.
    // A folder that cannot be made or written keeps nothing either, which the log says once.
    explicit ProgramCache(Path folder, std::size_t limit = kLimit);

    bool IsOn() const { return !folder.empty(); }
    // Links `program` from its kept binary, if there is one that the driver takes; else leaves it unlinked.
    bool Load(GLuint program, std::string_view vertex, std::string_view fragment) const;
    // Call before linking a program that is to be stored.
    void PrepareToStore(GLuint program) const;
    // Keeps a linked program, replacing what was kept for its sources. A failure to write turns the cache off.
    void Store(GLuint program, std::string_view vertex, std::string_view fragment);

private:
    std::string Key(std::string_view vertex, std::string_view fragment) const;
    Path EntryFor(std::string_view key) const;
    void Trim(const Path& kept) const;
    void TurnOff(std::string_view why);

    Path folder;
    std::size_t limit = kLimit;
    std::string driver;
    GLenum format = 0;
};

}  // namespace zv
