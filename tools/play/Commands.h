// The vocabulary of play scripts. A file adds to it by defining `Command` and `Condition` objects.
#pragma once

#include "Script.h"
#include "Session.h"

namespace zv::play {

// A line's first word.
struct Command {
    using Run = std::function<void(Session&, Words&)>;

    Command(const std::string& name, Run run);
};

// What can follow `until`, `expect` and `if`, with or without `not`.
struct Condition {
    using Test = std::function<bool()>;
    using Read = std::function<Test(Words&)>;

    Condition(const std::string& name, Read read);
};

void RunCommand(Session& session, Words& words);
Condition::Test ReadCondition(Words& words);

}  // namespace zv::play
