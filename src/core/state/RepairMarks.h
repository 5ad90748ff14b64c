// The preferences in which a timed engine repair lives while it runs, one set of keys per garage slot.
#pragma once

#include <string>
#include <vector>

#include "core/save/SaveRecord.h"

namespace zv::RepairMarks {

struct Keys {
    explicit Keys(int slot);

    std::string start, duration, health;
};

std::vector<SavedRepair> ReadAll();
// Makes the preferences hold exactly these repairs, and saves them.
void ReplaceAll(const std::vector<SavedRepair>& repairs);

}  // namespace zv::RepairMarks
