// The prerequisite base and the bounded record array.
#include "game/buildings/buildings_prerequisite.h"

namespace Game {

Prerequesity::~Prerequesity() = default;

bool PrerequsityDataArray::Append(const PrerequsityData& record)
{
    // The array's room is fixed: what does not fit is said and dropped.
    if (Full()) {
        xDebug::Warning(0, kFullWhere, kFull);
        return false;
    }
    records[count++] = record;
    return true;
}

}  // namespace Game
