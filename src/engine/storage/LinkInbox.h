// How a second start of the game hands its link to the copy that already runs on the data folder: a socket there
// that only the folder's owner may use, and one short text per connection.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/Files.h"

namespace zv {

class LinkInbox {
public:
    static constexpr std::size_t kLongestLink = 2048;  // Bytes; a longer text is dropped whole.
    static constexpr char kSocketName[] = "links.socket";

    // Only by the copy that holds the folder's lock. Without a socket (a path too long for one), no link arrives.
    explicit LinkInbox(const Path& folder);
    LinkInbox(const LinkInbox&) = delete;
    LinkInbox& operator=(const LinkInbox&) = delete;
    ~LinkInbox();

    // A link that has arrived since, or nothing. Never waits.
    std::optional<std::string> Take();

    // False when no copy takes it. Writes nothing in the folder.
    static bool Send(const Path& folder, const std::string& link);

private:
    Path socketFile;
    int listening = -1;
};

}  // namespace zv
