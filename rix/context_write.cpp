// How a store writes the blocks of properties and levels.
#include "base/text.h"
#include "io/sdl_writer.h"
#include "rix/context.h"
#include "rix/request.h"

namespace xRix {

using namespace xIo::xSdl;

namespace {

// A name that is not an identifier is written as a string even when quoting was not asked for.
void WriteName(eWriter& writer, const char* name, bool quoted)
{
    if (!quoted && IsIdent(name))
        writer << ident(name);
    else
        writer << name;
}

}  // namespace

void eContext::WriteNL(eWriter& writer)
{
    if (flags & eLinePending) {
        writer << endl;
        flags &= uint8_t(~eLinePending);
    }
}

void eContext::WriteBlock(eWriter& writer, const char* name)
{
    WriteNL(writer);
    writer << begb;
    WriteName(writer, name, false);
}

void eContext::WriteLevels(eWriter& writer)
{
    // The request is not null here: the caller got its writer from it.
    const eName& path = request->path;
    size_t common = 0;
    while (common < levels.size() && common < path.Size() && levels[common] == path[common].name)
        ++common;
    // With levels a, b open and path a, c, the common part is 1: b is ended, then c is opened
    // inside a.
    for (; levels.size() > common; levels.pop_back())
        writer << endbl;
    for (size_t i = common; i < path.Size(); ++i) {
        flags |= eLinePending;
        WriteBlock(writer, path[i].name.c_str());
        levels.push_back(path[i].name);
        // WriteBlock used up the pending line break; setting it again puts the level's first
        // content on its own line.
        flags |= eLinePending;
    }
}

void eContext::WriteParamBegin(const char* name, uint32_t blockFlags)
{
    eWriter* writer = Writer();
    if (!writer)
        return;
    WriteLevels(*writer);
    if (!(flags & eNoBlock)) {
        WriteNL(*writer);
        *writer << begb;
        string marks;
        // The marks go before the name, and both flags together give "#+".
        if (blockFlags & eTurnedOff)
            marks += '#';
        if (blockFlags & eMinimized)
            marks += '+';
        *writer << grate(marks.c_str());
        WriteName(*writer, name ? name : "", (blockFlags & eQuoted) != 0);
    }
    // The block now counts as a level, so the next WriteLevels ends it unless the path has the
    // same name at that depth.
    if (blockFlags & eLevel) {
        flags |= eLinePending;
        levels.push_back(name ? name : "");
    }
}

void eContext::WriteParamEnd(bool pop)
{
    eWriter* writer = Writer();
    if (writer && !(flags & eNoBlock))
        *writer << endbl;
    // Just the name is dropped, because the block end was written above; if it stayed, WriteLevels
    // or Pop would end the block a second time.
    if (pop && !levels.empty())
        levels.pop_back();
}

}  // namespace xRix
