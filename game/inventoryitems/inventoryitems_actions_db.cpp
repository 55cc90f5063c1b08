// The unit actions database's look-up by name.
#include "game/inventoryitems/inventoryitems_actions_db.h"

namespace Game::UnitActions {

const ActionRecord* ActionsDB::Find(const eTag& name) const
{
    for (const auto& record : records_)
        if (record->name == name)
            return record.get();
    return nullptr;
}

const ActionRecord* ActionsDB::Add(const ActionRecord& record)
{
    for (auto& held : records_)
        if (held->name == record.name) {
            *held = record;
            return held.get();
        }
    records_.push_back(std::make_unique<ActionRecord>(record));
    return records_.back().get();
}

}  // namespace Game::UnitActions
