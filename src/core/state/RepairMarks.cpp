/*
 * Copies running engine repairs between the preferences and the save record. ReadAll collects them
 * when a record is built, and ReplaceAll puts a loaded record's repairs back; both go through
 * Keys, so the names agree.
 */
#include "core/state/RepairMarks.h"

#include <fmt/format.h>

#include "engine/storage/Preferences.h"

namespace zv::RepairMarks {

Keys::Keys(int slot)
    : start(fmt::format("RepairStartTime_{}", slot)),
      duration(fmt::format("RepairDuration_{}", slot)),
      health(fmt::format("RepairStartHealth_{}", slot)) {}

std::vector<SavedRepair> ReadAll() {
    std::vector<SavedRepair> repairs;
    for (int slot = 0; slot < kGarageSlotCount; ++slot) {
        const Keys keys(slot);
        // The start time alone decides whether a slot has a repair.
        if (!Preferences::HasKey(keys.start)) continue;
        repairs.push_back({slot, Preferences::GetString(keys.start), Preferences::GetFloat(keys.duration),
                           Preferences::GetFloat(keys.health)});
    }
    return repairs;
}

void ReplaceAll(const std::vector<SavedRepair>& repairs) {
    if (ReadAll().empty() && repairs.empty()) return;
    for (int slot = 0; slot < kGarageSlotCount; ++slot) {
        const Keys keys(slot);
        // Clears every slot first, or a repair missing from the list would live on.
        for (const std::string& key : {keys.start, keys.duration, keys.health}) Preferences::DeleteKey(key);
    }
    for (const SavedRepair& repair : repairs) {
        // An edited save may name a slot that does not exist.
        if (repair.GaragePos < 0 || repair.GaragePos >= kGarageSlotCount) continue;
        const Keys keys(repair.GaragePos);
        Preferences::SetString(keys.start, repair.start);
        Preferences::SetFloat(keys.duration, repair.duration);
        Preferences::SetFloat(keys.health, repair.startHealth);
    }
    Preferences::Save();
}

}  // namespace zv::RepairMarks
