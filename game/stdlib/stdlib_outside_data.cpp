#include "game/stdlib/stdlib_outside_data.h"

#include "game/stdlib/stdlib_report.h"

namespace Game {

void OutsideData::Report(const xDebug::eWhere& where, const char* name, const OutsideDataError& error)
{
    ReportError(where, error.Text(name));
}

} // namespace Game
