/*
 * Gives readers and writers a printable name for their messages, and gives writers the check that
 * refuses names holding a NUL byte.
 */
#include "game/xml/xml_io.h"

#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_exceptions.h"

namespace DXML {
namespace {

const char* NameOrUnknown(const char* name)
{
    return name && *name ? name : "<?}";
}

} // namespace

IReader::~IReader() = default;

const char* IReader::GetName() const
{
    return NameOrUnknown(name_);
}

IWriter::~IWriter() = default;

const char* IWriter::GetName() const
{
    return NameOrUnknown(name_);
}

void IWriter::CheckName(const string& name) const
{
    // The string knows its length, so find sees a NUL that c_str() stops at; the message shows
    // just the part before it.
    if (name.find('\0') != string::npos)
        throw ESyntaxError(
            StrUtils::Format("Cannot save %s: a name holds a NUL byte (after '%s')", GetName(), name.c_str()));
}

} // namespace DXML
