/*
 * Writes a raw id to the console as its text and returns the writer for chaining.
 */
#include "game/stdlib/stdlib_console_raw_id.h"

namespace xEntity::xRaw {

xConsole::eWriter& operator<<(xConsole::eWriter& writer, const eId& id)
{
    writer.Add(id.Text());
    return writer;
}

} // namespace xEntity::xRaw
