/*
 * Turns the place a reader has reached into a file index and line, or a default position when no
 * file is being read.
 */
#include "script/internal/token_position.h"

#include "io/sdl_reader.h"
#include "script/source_files.h"

namespace xScript::xInternal {

ePosition TokenPosition(xIo::xSdl::eReader& reader)
{
    ePosition position;
    if (!reader.Opened())
        return position;
    xIo::xSdl::eParser& parser = reader.Parser();
    if (!parser.IsFile())
        return position;
    position.file = SourceFileIndex(parser.DbgName());
    if (position.file >= 0)
        position.line = parser.Line() > 0x7FFF ? int16_t(0x7FFF) : int16_t(parser.Line());
    return position;
}

}  // namespace xScript::xInternal
