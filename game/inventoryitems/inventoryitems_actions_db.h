#pragma once
// The unit actions database: one record per action, found by its name tag.
// The application holds it; the records are filled in code until the data
// files are read.
//
//     const auto* record = Game::Application::Instance().GetUnitActionsDB().Find(eTag("fireball"));
//     if (record && record->ranged) ...
#include <memory>
#include <vector>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_action_record.h"

namespace Game::UnitActions {

class GAME_API ActionsDB {
public:
    // The record of that name (tags compare by identity), or null.
    const ActionRecord* Find(const eTag& name) const;
    // Adds the record, or replaces the one of the same name; records keep
    // their address while the database holds them.
    const ActionRecord* Add(const ActionRecord& record);
    void Clear() { records_.clear(); }
    size_t Size() const { return records_.size(); }

private:
    std::vector<std::unique_ptr<ActionRecord>> records_;
};

}  // namespace Game::UnitActions
