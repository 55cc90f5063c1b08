// The unit decoration table.
#include "game/units/units_unit_decour.h"

namespace Game {

std::map<eTag, UnitDecour>& UnitDecour::Table()
{
    static std::map<eTag, UnitDecour> table;
    return table;
}

const UnitDecour* UnitDecour::Find(const eTag& type)
{
    const auto found = Table().find(type);
    return found == Table().end() ? nullptr : &found->second;
}

}  // namespace Game
