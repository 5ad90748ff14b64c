/*
 * Reads the game's web addresses from links.json and checks that each is https and that no unknown
 * entry is present.
 */
#include "core/content/Links.h"

#include "core/content/Fields.h"

namespace zv {
namespace {

std::string Address(Fields& fields, std::string_view key) {
    const Json& entry = fields[key];
    std::string address = entry.String();
    if (!address.starts_with("https://")) entry.Fail("expected an https address");
    return address;
}

GameLinks ReadLinks() {
    const Json file = LoadDataFile("links.json");
    Fields fields(file);
    // Given by position, in the member order of `GameLinks`.
    GameLinks links{Address(fields, "photos"), Address(fields, "web"), Address(fields, "community"),
                    Address(fields, "store"), Address(fields, "privacy")};
    fields.RefuseOthers();
    return links;
}

}  // namespace

const GameLinks& Links() {
    // Initialised once, even with several threads calling. If reading throws, the next call tries
    // again.
    static const GameLinks links = ReadLinks();
    return links;
}

}  // namespace zv
