/*
 * Keeps the script words in two tables, one for commands and one for conditions, and runs a line
 * by looking up its first word. The handler then reads the rest of the line itself.
 */
#include "Commands.h"

#include <ranges>

namespace zv::play {
namespace {

template <class Entry>
std::map<std::string, Entry>& Table() {
    // Made on first use, so objects in any file can register during static initialization,
    // whatever their order.
    static std::map<std::string, Entry> table;
    return table;
}

template <class Entry>
const Entry& Lookup(const std::string& name) {
    const auto found = Table<Entry>().find(name);
    if (found != Table<Entry>().end()) return found->second;
    throw std::runtime_error(fmt::format("'{}' is not one of: {}", name, fmt::join(std::views::keys(Table<Entry>()), " ")));
}

}  // namespace

Command::Command(const std::string& name, Run run) {
    Table<Run>()[name] = std::move(run);
}

Condition::Condition(const std::string& name, Read read) {
    Table<Read>()[name] = std::move(read);
}

void RunCommand(Session& session, Words& words) {
    Lookup<Command::Run>(words.Text())(session, words);
    // Words that the command left unread are an error.
    words.ExpectEnd();
}

Condition::Test ReadCondition(Words& words) {
    const bool wanted = !words.Skip("not");
    const Condition::Read& read = Lookup<Condition::Read>(words.Text());
    // The words are read once, here; the returned test can then be repeated on every frame.
    return [wanted, test = read(words)] { return test() == wanted; };
}

}  // namespace zv::play
