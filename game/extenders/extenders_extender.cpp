// The report of a missing extender.
#include "game/extenders/extenders_extender.h"

#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_describe.h"
#include "io/sdl_iterator.h"
#include "scene/entity/entity_api.h"

namespace Game {

// Helpers shared by the extenders: two for reading stored blocks, and two that report a failed
// check, the missing extender being one fixed case of the general report.
void SkipItem(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem) || item.Matched())
        return;
    item.MarkHandled();
    item.Reader().SkipBlock(true);
}

bool ReadListName(xIo::xSdl::eReader& reader, string& name)
{
    // Test only looks at the kind of the next item, so a caller can loop until this returns false.
    if (reader.Test(xIo::xSdl::lexString))
        reader >> name;
    else if (reader.Test(xIo::xSdl::lexIdent))
        name = reader.GetIdent(true);
    else
        return false;
    return true;
}

void ReportFailedCheck(const xDebug::eWhere& where, const xEntity::eEntity* entity, const char* text,
                       const char* expression)
{
    // For example, "<entity> - <text>: expression failed: extender != NULL".
    ReportError(where, Utility::DescribeEntity(entity) + " - " + text + ": expression failed: " + expression);
}

void ReportMissingExtender(const xDebug::eWhere& where, const xEntity::eEntity* entity, const char* text)
{
    ReportFailedCheck(where, entity, text, "extender != NULL");
}

}  // namespace Game
