#pragma once
// The unit actions database: one record per action, found by its name tag.
// The application holds it; LoadDB reads the actions' files at start,
// and code may add records of its own.
//
//     Game::Application::Instance().GetUnitActionsDB().LoadDB();
//     const auto* record = Game::Application::Instance().GetUnitActionsDB().Find(eTag("fireball"));
//     if (record && record->ranged) ...
#include <memory>
#include <vector>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_action_record.h"

namespace Game::UnitActions {

class GAME_API ActionsDB {
public:
    static constexpr size_t kCapacity = 500;
    static constexpr const char* kActionsFile = "/gamedata/units/unit_actions.xml";
    static constexpr const char* kEffectsFile = "/gamedata/units/action_effects.xml";

    // Reads the actions (each child of the actions' root by its "name",
    // added as Add does) once both files have loaded; when either does not
    // load, it is reported and nothing is added. Names past 500 records are
    // reported and skipped. Whether both loaded.
    bool LoadDB();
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
