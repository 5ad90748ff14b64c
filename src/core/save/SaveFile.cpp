/*
 * Turns a save's JSON into binary digits and back, and replaces the file on a writer queue. Write
 * queues a job that calls Replace; Read and SetAside drain the queue first, so they act after the
 * writes already asked for. Read also tests whether saving the record again would lose something.
 * If so, and no copy can be made, it leaves the raw text in uncopied, and Replace must write that
 * copy before it touches the file. The mutex guards uncopied and setAsideName.
 */
#include "core/save/SaveFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace zv {
namespace {

constexpr int kBitsPerByte = 8;
constexpr char32_t kLastAscii = 0x7f;

char AsAscii(char32_t letter) {
    return letter <= kLastAscii ? static_cast<char>(letter) : '?';
}

// False when playing on would drop something: a key that is garbled or from another version, a car, or the whole game.
bool SurvivesSaving(const GameDataForSaving& record, std::string_view json) {
    if (!record.ownedCars || record.CarCount() != std::ssize(*record.ownedCars)) return false;
    const bool hasHadACar = record.gameinitialsettings && record.gameinitialsettings->dealerShipTutorialPlayed;
    // An empty garage is normal before the dealership tutorial, but means a loss after it.
    if (hasHadACar && record.CarCount() == 0) return false;
    const std::string rewritten = record.ToJson();
    // Equal text settles it without parsing. Otherwise the parsed values are compared, so a
    // difference in spacing alone does not count.
    return rewritten == json || Json::Parse(rewritten) == Json::Parse(json);
}

// Gives false instead of throwing, so that Read can still return the record and leave the copy to
// the next write.
bool KeepOriginal(const Path& file, std::string_view text) {
    try {
        Log::Warn("The save is damaged or from another version; a copy is kept as {}",
                  KeepBeside(file, "original", text).string());
        return true;
    } catch (const std::exception& error) {
        Log::Error("Could not keep a copy of the save: {}", error.what());
        return false;
    }
}

}  // namespace

std::string SaveFile::ToBinary(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * (kBitsPerByte + 1));
    for (const unsigned char byte : bytes) {
        if (!text.empty()) text += ' ';
        // Highest bit first: byte 65 becomes 01000001.
        for (int bit = kBitsPerByte - 1; bit >= 0; --bit) text += (byte >> bit & 1) != 0 ? '1' : '0';
    }
    return text;
}

std::string SaveFile::FromBinary(std::string_view text) {
    std::string bytes;
    for (const std::string& piece : Split(text, " ")) {
        std::uint8_t byte = 0;
        const char* last = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), last, byte, 2);
        // Parsing must reach the end of the piece, or 01012 would pass as 0101. A value above 255
        // comes back as an error.
        if (error != std::errc() || stop != last) {
            throw std::runtime_error(fmt::format("piece {} is not a byte in binary", bytes.size() + 1));
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string SaveFile::ConvertToByteArray(std::string_view text) {
    // A character of several UTF-8 bytes becomes a single "?" here, while ConvertToString works on
    // bytes and gives one for each.
    std::string bytes;
    for (const char32_t letter : DecodeUtf8(text)) bytes += AsAscii(letter);
    return bytes;
}

std::string SaveFile::ConvertToString(std::string bytes) {
    for (char& byte : bytes) byte = AsAscii(static_cast<unsigned char>(byte));
    return bytes;
}

void SaveFile::Write(Path file, std::string json) {
    writer.Run([this, file = std::move(file), json = std::move(json)] {
        try {
            Replace(file, json);
            failing = false;
        } catch (const std::exception& error) {
            Log::Error("Could not write the save: {}", error.what());
            failing = true;
        }
    });
}

// On the writer's thread.
void SaveFile::Replace(const Path& file, const std::string& json) {
    std::optional<std::string> original;
    {
        // The text is copied out under the lock, so that the lock is not held during the disk work
        // below.
        const std::scoped_lock lock(mutex);
        if (const auto pending = uncopied.find(file); pending != uncopied.end()) original = pending->second;
    }
    if (original) {
        // Throwing here leaves the old file and its entry in place, so the next write tries the
        // copy again.
        if (!KeepOriginal(file, *original)) throw std::runtime_error("the old save could not be copied first");
        const std::scoped_lock lock(mutex);
        uncopied.erase(file);
    }
    WriteFileAtomically(file, ToBinary(ConvertToByteArray(json)));
}

std::string SaveFile::TakeSetAsideName() {
    const std::scoped_lock lock(mutex);
    return std::exchange(setAsideName, {});
}

std::optional<GameDataForSaving> SaveFile::Read(const Path& file) {
    writer.Drain();
    try {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) return std::nullopt;
        const std::string json = ConvertToString(FromBinary(*text));
        GameDataForSaving record = GameDataForSaving::Parse(json);
        // The copy gets the file's raw text, not the record, so it also holds what parsing
        // ignored.
        const bool kept = SurvivesSaving(record, json) || KeepOriginal(file, *text);
        const std::scoped_lock lock(mutex);
        if (kept) {
            uncopied.erase(file);
        } else {
            uncopied[file] = *text;
        }
        return record;
    } catch (const std::exception& error) {
        Log::Error("The save {} is unreadable: {}", file.string(), error.what());
        SetAside(file, "unreadable");
    }
    return std::nullopt;
}

bool SaveFile::SetAside(const Path& file, std::string_view reason) {
    writer.Drain();
    try {
        const Path aside = SetFileAside(file, reason);
        Log::Warn("The save is kept as {}", aside.string());
        const std::scoped_lock lock(mutex);
        // The old save has left this path, so later writes owe it no copy.
        uncopied.erase(file);
        // Other reasons rename the file without leaving a name for TakeSetAsideName.
        if (reason == "unreadable") setAsideName = aside.filename().string();
        return true;
    } catch (const std::exception& error) {
        Log::Error("Could not set the save aside: {}", error.what());
        return false;
    }
}

void SaveFile::Delete(const Path& fileOrFolder) {
    WorkQueue::DrainAll();  // Decal images have a writer of their own.
    std::error_code error;
    // With an error code a failure is logged, not thrown, and a path that does not exist is no
    // failure.
    std::filesystem::remove_all(fileOrFolder, error);
    if (error) Log::Error("Could not delete {}: {}", fileOrFolder.string(), error.message());
}

}  // namespace zv
