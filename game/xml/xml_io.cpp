#include "game/xml/xml_io.h"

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

} // namespace DXML
