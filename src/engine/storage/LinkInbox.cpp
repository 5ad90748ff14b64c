/*
 * Passes a link from one process to another through a Unix socket in the data folder. Send
 * connects, writes the text and closes; the close marks the end of the text. The receiving side
 * listens from construction and collects one text for each call of Take, which returns nothing
 * when none is waiting. If the socket cannot be set up, a warning is logged and the inbox stays
 * empty.
 */
#include "engine/storage/LinkInbox.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/Log.h"

namespace zv {
namespace {

constexpr int kWaitingConnections = 4;
constexpr int kReadMilliseconds = 200;  // A sender writes its text at once; a silent one is dropped.

std::optional<sockaddr_un> AddressOf(const Path& file) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = file.string();
    // The closing zero must fit too: on Linux `sun_path` holds 108 bytes, so 107 is the longest
    // path taken.
    if (text.size() >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return address;
}

// At most `kLongestLink` bytes, then the end of the stream; anything longer is refused.
std::optional<std::string> ReadText(int connection) {
    std::string text;
    char buffer[512];
    while (true) {
        pollfd ready{connection, POLLIN, 0};
        if (::poll(&ready, 1, kReadMilliseconds) <= 0) return std::nullopt;
        const ssize_t got = ::read(connection, buffer, sizeof buffer);
        if (got < 0) return std::nullopt;
        if (got == 0) return text;
        text.append(buffer, std::size_t(got));
        // Checked after each piece, so `text` outgrows the limit by no more than one buffer. A
        // text of exactly `kLongestLink` bytes passes.
        if (text.size() > LinkInbox::kLongestLink) return std::nullopt;
    }
}

}  // namespace

LinkInbox::LinkInbox(const Path& folder) : socketFile(folder / kSocketName) {
    const std::optional<sockaddr_un> address = AddressOf(socketFile);
    if (!address) {
        Log::Warn("Links cannot be handed to this copy: the data folder's path is too long");
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(socketFile, ignored);  // Left by a run that was killed; the lock says none listens.
    listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const mode_t before = ::umask(0077);  // Owner only from the start, not after a moment.
    const bool bound = listening >= 0 && ::bind(listening, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    ::umask(before);
    if (!bound || ::chmod(socketFile.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(listening, kWaitingConnections) != 0) {
        Log::Warn("Links cannot be handed to this copy: {}", std::strerror(errno));
        if (listening >= 0) ::close(listening);
        // Take and the destructor read -1 as an inbox that never opened.
        listening = -1;
    }
}

LinkInbox::~LinkInbox() {
    if (listening < 0) return;
    ::close(listening);
    std::error_code ignored;
    std::filesystem::remove(socketFile, ignored);
}

std::optional<std::string> LinkInbox::Take() {
    if (listening < 0) return std::nullopt;
    while (true) {
        // The listening socket does not block, so this fails at once when nobody waits. The
        // accepted one does block, which is why ReadText polls before it reads.
        const int connection = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return std::nullopt;
        std::optional<std::string> text = ReadText(connection);
        ::close(connection);
        // A refused or empty text does not end the search; the next waiting connection gets its
        // turn.
        if (text && !text->empty()) return text;
    }
}

bool LinkInbox::Send(const Path& folder, const std::string& link) {
    const std::optional<sockaddr_un> address = AddressOf(folder / kSocketName);
    if (!address || link.size() > kLongestLink) return false;
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) return false;
    bool sent = ::connect(connection, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    for (std::size_t done = 0; sent && done < link.size();) {
        // Without MSG_NOSIGNAL, a receiver that hung up would end this process with SIGPIPE. After
        // a partial send the loop goes on from `done`.
        const ssize_t wrote = ::send(connection, link.data() + done, link.size() - done, MSG_NOSIGNAL);
        sent = wrote > 0;
        if (sent) done += std::size_t(wrote);
    }
    ::close(connection);
    // True means that the socket took the whole text, not that Take has returned it.
    return sent;
}

}  // namespace zv
