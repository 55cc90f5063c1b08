/*
 * Defines the base stream's destructor and its default end test.
 */
#include "game/stdlib/stdlib_stream.h"

namespace StdLib {

IBaseStream::~IBaseStream() = default;

bool IBaseStream::IsEOF() const
{
    // A file position may lie beyond the size, hence not plain equality.
    return GetPos() >= GetSize();
}

} // namespace StdLib
