#include "core/save/SaveFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace zv {
namespace {

constexpr int kBitsPerByte = 8;
constexpr char32_t kLastAscii = 0x7f;

}  // namespace

std::string SaveFile::ToBinary(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * (kBitsPerByte + 1));
    for (const unsigned char byte : bytes) {
        if (!text.empty()) text += ' ';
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
        if (error != std::errc() || stop != last) {
            throw std::runtime_error(fmt::format("piece {} is not a byte in binary", bytes.size() + 1));
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string SaveFile::ToAscii(std::string_view text) {
    std::string ascii;
    for (const char32_t letter : DecodeUtf8(text)) ascii += letter <= kLastAscii ? static_cast<char>(letter) : '?';
    return ascii;
}

void SaveFile::Write(Path file, std::string json) {
    writer.Run([file = std::move(file), json = std::move(json)] {
        try {
            WriteFileAtomically(file, ToBinary(ToAscii(json)));
        } catch (const std::exception& error) {
            Log::Error("Could not write the save: {}", error.what());
        }
    });
}

std::optional<GameDataForSaving> SaveFile::Read(const Path& file) {
    writer.Drain();
    try {
        const std::optional<std::string> text = ReadFile(file);
        if (text) return GameDataForSaving::Parse(ToAscii(FromBinary(*text)));
    } catch (const std::exception& error) {
        Log::Error("The save {} is unreadable: {}", file.string(), error.what());
        SetAside(file, "unreadable");
    }
    return std::nullopt;
}

bool SaveFile::SetAside(const Path& file, std::string_view reason) {
    writer.Drain();
    try {
        Log::Warn("The save is kept as {}", SetFileAside(file, reason).string());
        return true;
    } catch (const std::exception& error) {
        Log::Error("Could not set the save aside: {}", error.what());
        return false;
    }
}

void SaveFile::Delete(const Path& fileOrFolder) {
    WorkQueue::DrainAll();  // Decal images have a writer of their own.
    std::error_code error;
    std::filesystem::remove_all(fileOrFolder, error);
    if (error) Log::Error("Could not delete {}: {}", fileOrFolder.string(), error.message());
}

}  // namespace zv
