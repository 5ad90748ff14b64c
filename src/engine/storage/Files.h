// Where files live, and whole-file reads and writes. Safe on any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

using Path = std::filesystem::path;

inline constexpr char kUnfinishedExtension[] = ".zorvane-tmp";  // Of an atomic write until it is complete.

// share/zorvane beside the program's bin folder; needs no engine.
const Path& ShareFolder();
Path AssetPath(const Path& relative);  // Below assets/, or below an added asset folder that has the file.
Path BakedPath(const Path& relative);  // Below baked/.
// Makes `AssetPath` look in this folder first; for fixtures.
void AddAssetFolder(const Path& folder);
Path FixturesFolder();  // tests/fixtures, as the build folder links it.
// The files directly in a folder with that extension (".json"), sorted; none when there is no such folder.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension);

// Empty when the file does not exist; throws when it exists and cannot be read.
std::optional<std::string> ReadFile(const Path& file);
std::string ReadAsset(const Path& file);  // Throws `AssetError` when it is missing.
// Temporary file, sync, rename; makes the folder. Throws on failure, which leaves the old file.
void WriteFileAtomically(const Path& file, std::string_view bytes);
// The same for a text written in pieces, too big to hold whole. Until `Commit`, the old file stays as it was; a writer
// destroyed uncommitted leaves no trace.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(Path file);
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    void Write(std::string_view bytes);  // Buffered; throws on failure.
    void Commit();                       // Sync and rename; throws on failure.

private:
    void Flush();

    Path file, temporary;
    int handle = -1;
    std::string buffer;
};
// Neither follows a symbolic link in the file's place, and both create files that only their owner may read.
void AppendToFile(const Path& file, std::string_view bytes);
// From now on every write and append fails as on a full disk, or works again; for tests and the play tool.
void SimulateFullDisk(bool full);
// Renames a file to "NAME.REASON" (numbered when that is taken) and gives the new path. Throws on failure.
Path SetFileAside(const Path& file, std::string_view reason);
// Writes the bytes under such a name, unless one of those files has them already, and gives its path.
Path KeepBeside(const Path& file, std::string_view reason, std::string_view bytes);

}  // namespace zv
