/*
 * Finds the program's folders and reads and writes whole files, reporting system failures as
 * exceptions that name the path. Reads and appends go through OpenFile; replacing a file goes
 * through AtomicFileWriter, which fills a temporary file beside the target and renames it over the
 * target in Commit. Two pieces of state are shared between threads: the list of added asset
 * folders, under its mutex, and the switch that makes writes fail as on a full disk.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>

#include "engine/base/Log.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Guards `addedAssetFolders`.
std::mutex foldersMutex;
std::atomic<bool> diskIsFull = false;

void CheckSpace(const Path& file) {
    if (diskIsFull) throw std::system_error(ENOSPC, std::generic_category(), file.string());
}
std::vector<Path> addedAssetFolders;

constexpr mode_t kOwnerOnly = 0600;  // The data folder holds saves and accounts: no other user reads them.

// An open file whose failures throw, naming it.
class OpenFile {
public:
    // `path` is declared before `handle`, so it is ready for the call and for the message. The
    // mode counts only when the flags create a file.
    OpenFile(Path file, int flags) : path(std::move(file)), handle(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {
        if (handle < 0) Fail();
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(handle); }

    std::string ReadAll() const {
        std::string bytes;
        char block[1 << 16];
        // A count of zero is the end of the file and ends the loop.
        while (const std::size_t count = Retry([&] { return ::read(handle, block, sizeof block); })) {
            bytes.append(block, count);
        }
        return bytes;
    }
    void Write(std::string_view bytes) const {
        while (!bytes.empty()) bytes.remove_prefix(Retry([&] { return ::write(handle, bytes.data(), bytes.size()); }));
    }
    void Sync() const {
        if (::fsync(handle) != 0 && errno != EINVAL) Fail();  // Some file systems cannot sync a folder.
    }

private:
    template <class F>
    std::size_t Retry(F transfer) const {
        ssize_t count = 0;
        // A call that a signal interrupted before it moved anything is made again. A short
        // transfer is returned as it is, and the callers' loops go on with the rest.
        while ((count = transfer()) < 0) {
            if (errno != EINTR) Fail();
        }
        return std::size_t(count);
    }
    [[noreturn]] void Fail() const { throw std::system_error(errno, std::generic_category(), path.string()); }

    Path path;
    int handle;
};

Path MakeFolderOf(const Path& file) {
    // Made absolute first, since a bare "log.txt" has an empty parent path.
    Path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    return folder;
}

// "NAME.REASON", then "NAME.REASON2" and so on: the first that is free or that `suits`.
template <class Suits>
Path NameBeside(const Path& file, std::string_view reason, Suits suits) {
    Path name = fmt::format("{}.{}", file.string(), reason);
    for (int number = 2; fs::exists(name) && !suits(name); ++number) {
        name = fmt::format("{}.{}{}", file.string(), reason, number);
    }
    return name;
}

}  // namespace

const Path& ShareFolder() {
    // A program at /opt/game/bin/zorvane gives /opt/game/share/zorvane. The link is read once, on
    // the first call.
    static const Path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "zorvane";
    return folder;
}

Path AssetPath(const Path& relative) {
    const std::scoped_lock lock(foldersMutex);
    for (const Path& folder : addedAssetFolders) {
        if (fs::is_regular_file(folder / relative)) return folder / relative;
    }
    // Given even when there is no such file; the failure then comes on opening it.
    return ShareFolder() / "assets" / relative;
}

Path BakedPath(const Path& relative) {
    return ShareFolder() / "baked" / relative;
}

void AddAssetFolder(const Path& folder) {
    const std::scoped_lock lock(foldersMutex);
    // Adding a folder again moves it to the front instead of listing it twice.
    std::erase(addedAssetFolders, folder);
    addedAssetFolders.insert(addedAssetFolders.begin(), folder);
}

Path FixturesFolder() {
    return ShareFolder().parent_path().parent_path() / "fixtures";
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> ReadFile(const Path& file) {
    if (!fs::exists(file)) return std::nullopt;
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::string ReadAsset(const Path& file) {
    try {
        return OpenFile(file, O_RDONLY).ReadAll();
    } catch (const std::system_error& error) {
        throw AssetError(error.what());
    }
}

void WriteFileAtomically(const Path& file, std::string_view bytes) {
    AtomicFileWriter out(file);
    out.Write(bytes);
    out.Commit();
}

// The thread's id keeps two threads that write the same file out of each other's temporary: thread
// 4120 writes "save.json" as "save.json.4120.zorvane-tmp". It lies in the target's own folder,
// because a rename cannot cross file systems.
AtomicFileWriter::AtomicFileWriter(Path target)
    : file(std::move(target)), temporary(fmt::format("{}.{}{}", file.string(), ::gettid(), kUnfinishedExtension)) {
    CheckSpace(file);
    MakeFolderOf(file);
    handle = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (handle < 0) throw std::system_error(errno, std::generic_category(), temporary.string());
}

AtomicFileWriter::~AtomicFileWriter() {
    // Commit sets the handle to -1 once the file is synced, so a finished writer has nothing left
    // to close or remove.
    if (handle < 0) return;
    ::close(handle);
    ::unlink(temporary.c_str());
}

void AtomicFileWriter::Write(std::string_view bytes) {
    constexpr std::size_t kBuffered = 1 << 16;
    buffer.append(bytes);
    if (buffer.size() >= kBuffered) Flush();
}

void AtomicFileWriter::Flush() {
    CheckSpace(file);
    std::string_view rest = buffer;
    while (!rest.empty()) {
        const ssize_t written = ::write(handle, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw std::system_error(errno, std::generic_category(), temporary.string());
        rest.remove_prefix(std::size_t(written));
    }
    buffer.clear();
}

void AtomicFileWriter::Commit() {
    Flush();
    // The bytes must reach the disk before the rename does, or a crash could leave the new name on
    // a partial file. A throw here keeps the handle, so the destructor still removes the
    // temporary.
    if (::fsync(handle) != 0 && errno != EINVAL) throw std::system_error(errno, std::generic_category(), temporary.string());
    ::close(std::exchange(handle, -1));
    try {
        fs::rename(temporary, file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();  // Makes the rename itself last.
}

void AppendToFile(const Path& file, std::string_view bytes) {
    CheckSpace(file);
    MakeFolderOf(file);
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW).Write(bytes);  // A planted link leads nowhere.
}

void SimulateFullDisk(bool full) {
    diskIsFull = full;
}

Path SetFileAside(const Path& file, std::string_view reason) {
    // No taken name suits, so the search goes on to a free one; the rename would silently replace
    // an existing file.
    Path aside = NameBeside(file, reason, [](const Path&) { return false; });
    fs::rename(file, aside);
    return aside;
}

Path KeepBeside(const Path& file, std::string_view reason, std::string_view bytes) {
    Path copy = NameBeside(file, reason, [bytes](const Path& earlier) { return ReadFile(earlier) == bytes; });
    // A file already at this name holds the same bytes, or the search would have passed it by.
    if (!fs::exists(copy)) WriteFileAtomically(copy, bytes);
    return copy;
}

}  // namespace zv
