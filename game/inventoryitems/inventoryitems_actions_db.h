#pragma once
// The unit actions database: the description of every action a unit can
// hold, read at start-up from the rules file and the presentation file and
// kept at fixed addresses for the rest of the game. The application holds it.
//
//     ActionsDB& db = Game::Application::Instance().GetUnitActionsDB();
//     db.Load();                                           // faults reported, the base then unchanged
//     const ActionStaticData* slash = db.Find(eTag("slash"));   // null when not described
//     const ActionStaticData& bolt = db.Get(eTag("bolt"));      // reported and the defaults when not
#include <cstdint>
#include <memory>
#include <vector>

#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "rix/value_info.h"

namespace DXML {
class Node;
}

namespace Game::UnitActions {

class GAME_API ActionsDB {
public:
    static constexpr size_t kCapacity = 500;
    static constexpr const char* kActionsFile = "/gamedata/units/unit_actions.xml";
    static constexpr const char* kEffectsFile = "/gamedata/units/action_effects.xml";
    using Descriptions = StackArray<ActionStaticData, kCapacity>;

    ActionsDB();
    virtual ~ActionsDB();
    ActionsDB(const ActionsDB&) = delete;
    ActionsDB& operator=(const ActionsDB&) = delete;

    // Reads both files anew: the first 500 actions of the rules file sorted
    // by name, then their presentation. A file that does not load or a
    // value missing or of the wrong type is reported and nothing changes; an
    // action of nine logic effects and a presentation of an action not
    // described are reported with the file and the entry and skipped. Whether
    // the base was read.
    bool Load();
    // The same from the roots of the two documents.
    bool Read(const DXML::Node& rules, const DXML::Node& presentation);

    // The first description of the name in sorted order (tags compare by
    // identity), or null.
    const ActionStaticData* Find(const eTag& name) const;
    // As Find; a missing name reports "Action \"<name>\" not found!" and
    // answers a description of the defaults.
    const ActionStaticData& Get(const eTag& name) const;
    // The number of descriptions and the descriptions in sorted order.
    uint32_t Count() const { return count_; }
    const Descriptions& All() const { return *descriptions_; }

    // Drops the descriptions.
    void Clear();

private:
    uint32_t count_ = 0;
    // On the heap: 500 descriptions would crowd the stack of whoever makes one.
    std::unique_ptr<Descriptions> descriptions_;
};

// The editor's browse list of every action's name, in the database's order.
GAME_API void GetAllUnitActions(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

}  // namespace Game::UnitActions
