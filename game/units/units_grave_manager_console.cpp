// The grave manager's console commands: its records, and its own size.
#include "base/console.h"
#include "scene/entity/entity_api.h"
#include "game/units/internal/units_grave_kingdom.h"
#include "game/units/units_grave_manager.h"
#include "rix/value_pack.h"
#include "script/atom.h"

namespace Game {
namespace {

// Two console atoms that report on the grave manager: one prints a line per listed hero through
// GraveManager::Dump, the other prints the size of the manager object. Both pack 0 into the result
// when the caller gives one, and return null.
constexpr xConsole::eMode kDump = 0;

class DumpAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (result)
            xRix::Pack(int32_t(0), result);
        // Without a manager the command prints nothing.
        if (const GraveManager* graves = GraveManager::SE_Find())
            graves->Dump();
        return nullptr;
    }
};

class DumpSizeAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (result)
            xRix::Pack(int32_t(0), result);
        // sizeof covers the object itself; the nodes that the price map allocates are not counted.
        xConsole::eWriter(kDump) << "Grave manager size == " << int(sizeof(GraveManager)) << " bytes "
                                 << xConsole::endl;
        return nullptr;
    }
};

}  // namespace

void GraveManager::Dump() const
{
    for (const KingdomDeadUnits& record : records_) {
        for (const auto& link : record.units) {
            const xEntity::eEntity* unit = link.Get();
            // The kingdom is read from the unit, not from the record that holds it. An entry whose
            // entity is gone therefore prints NULL for both name and nationality.
            const KingdomDescriptor* kingdom = unit ? GraveKingdomOf(unit) : nullptr;
            xConsole::eWriter(kDump) << "Unit {name = " << (unit ? xEntity::Name(unit) : string("NULL"))
                                     << ", nationality = " << (kingdom ? kingdom->Name() : string("NULL")) << "}"
                                     << xConsole::endl;
        }
    }
}

xScript::eAtom* GraveManager::MakeDumpCommand() { return new DumpAtom; }
xScript::eAtom* GraveManager::MakeDumpSizeCommand() { return new DumpSizeAtom; }

}  // namespace Game
