// The save on disk. One thread writes, in the order asked, and finishes before anything is read or the game exits.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/SaveRecord.h"
#include "engine/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/time/Future.h"

namespace zv {

class SaveFile : public System {
public:
    // The file holds the record's ASCII text, each byte as eight binary digits, joined by spaces.
    static std::string ToBinary(std::string_view bytes);
    static std::string FromBinary(std::string_view text);  // Throws when a piece is no byte.
    // Text to ASCII and back, with "?" for any other character; records escape theirs.
    static std::string ConvertToByteArray(std::string_view text);
    static std::string ConvertToString(std::string bytes);

    // Replaces the file whole. A failure is logged and leaves the old one.
    void Write(Path file, std::string json);
    // Nothing when there is no file. An unreadable one is logged, set aside, and counts as none.
    // Of one that would lose something by being restored and saved again, a copy is kept; until that copy has been
    // written, no save replaces the file.
    std::optional<GameDataForSaving> Read(const Path& file);
    // Renames the file out of the way; false, and logged, when that failed.
    bool SetAside(const Path& file, std::string_view reason);
    void Delete(const Path& fileOrFolder);

    // Whether the last write that has finished failed. Any thread; a later write that works clears it.
    bool IsFailing() const { return failing; }
    // Where the last unreadable save read was set aside, once; empty when none was.
    std::string TakeSetAsideName();

private:
    void Replace(const Path& file, const std::string& json);

    std::mutex mutex;
    std::map<Path, std::string> uncopied;  // Files whose original must be kept before they are replaced.
    std::string setAsideName;
    std::atomic<bool> failing = false;
    WorkQueue writer;
};

}  // namespace zv
